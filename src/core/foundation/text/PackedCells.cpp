/*
 * Keeps a row's cells end to end in one text, with the end offset of each closed cell beside it.
 * Appending lengthens the open cell and EndCell records where it stops; text not yet closed is
 * neither counted nor returned by At.
 */
#include "PackedCells.h"

PackedCells::PackedCells(const QStringList &cells)
{
    qsizetype characters = 0;
    for (const QString &cell : cells)
        characters += cell.size();
    Reserve(characters);
    for (const QString &cell : cells)
        Add(cell);
}

PackedCells &PackedCells::Append(QStringView text)
{
    m_text.append(text);
    return *this;
}

PackedCells &PackedCells::Append(QChar c)
{
    m_text.append(c);
    return *this;
}

PackedCells &PackedCells::AppendWithout(QStringView text, QChar left)
{
    for (qsizetype from = 0;;) {
        const qsizetype at = text.indexOf(left, from);
        // A length of -1 takes the rest of the text once no further match is found.
        m_text.append(text.mid(from, at < 0 ? -1 : at - from));
        if (at < 0)
            return *this;
        from = at + 1;
    }
}

void PackedCells::Add(QStringView text)
{
    Append(text);
    EndCell();
}

QStringView PackedCells::At(qsizetype cell) const
{
    if (cell < 0 || cell >= m_ends.size())
        return {};
    // A cell starts where the one before it ends: "ab", "" and "c" give ends 2, 2 and 3, so cell 1
    // starts at 2 with length 0.
    const qsizetype start = cell == 0 ? 0 : m_ends[cell - 1];
    return QStringView(m_text).mid(start, m_ends[cell] - start);
}

QStringList PackedCells::ToList() const
{
    QStringList cells;
    cells.reserve(Count());
    for (qsizetype cell = 0; cell < Count(); ++cell)
        cells.append(At(cell).toString());
    return cells;
}
