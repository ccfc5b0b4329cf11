#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

// The cell texts of one row of a list, packed into one text: a list of a hundred thousand
// rows then holds one piece of memory per row instead of one per cell, which is what makes
// a long list quick to build and to throw away. A cell is built by appending to it and
// closing it.
class PackedCells
{
public:
    PackedCells() = default;
    PackedCells(const QStringList &cells);   // implicit, so a row can be written as a list

    // Room for this many characters in all, so that building the row does not grow it.
    void Reserve(qsizetype characters) { m_text.reserve(characters); }
    // Appends to the cell being built.
    PackedCells &Append(QStringView text);
    PackedCells &Append(QChar c);
    // Appends text without any of the character left.
    PackedCells &AppendWithout(QStringView text, QChar left);
    // Closes the cell being built; the next Append starts a new one.
    void EndCell() { m_ends.append(static_cast<qint32>(m_text.size())); }
    void Add(QStringView text);

    qsizetype Count() const { return m_ends.size(); }
    // The text of a cell; empty past the last one.
    QStringView At(qsizetype cell) const;
    QStringList ToList() const;

private:
    QString m_text;
    QVarLengthArray<qint32, 10> m_ends;   // where each cell ends in m_text
};
