/*
 * Serves rows of packed cell texts to Qt views and tells the views of every change. Sorting builds
 * one key per row, lets SortedPositions work out an order of row numbers, and has ApplyOrder move
 * the rows and the persistent indexes together. Rows keep their names untranslated and data
 * translates them on display, so a new language needs fresh painting but no new rows. Derived
 * models pass in the captions and describe their columns through the virtual methods.
 */
#include "ListModel.h"

#include "l10n/EgcCodeNames.h"
#include "l10n/Localisation.h"
#include "l10n/ShownNames.h"

#include <QColor>
#include <QFont>
#include <algorithm>
#include <numeric>

namespace
{
// Made anew on each call from the application's default font at that moment, so a later change of
// that font is followed.
QFont BoldFont()
{
    QFont font;
    font.setBold(true);
    return font;
}
}

ListModel::ListModel(const Localisation &texts, QList<int> captionIds, QObject *parent)
    : QAbstractTableModel(parent), m_texts(texts), m_captionIds(std::move(captionIds))
{
}

int ListModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children: a valid parent must give 0, or views that walk the model
    // as a tree would find the rows again under each cell.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_captionIds.size());
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const ListRow &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole: {
        const QString text = row.cells.At(index.column()).toString();
        // Only the display is translated; callers that use Row still see the stored name.
        return IsNameColumn(index.column()) ? ShownNames::Shown(text, m_texts) : text;
    }
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    case Qt::ForegroundRole: return row.red ? QColor(Qt::red) : QColor(Qt::black);
    // An empty variant leaves the view's own font in use.
    case Qt::FontRole: return row.bold ? QVariant(BoldFont()) : QVariant();
    default: return {};
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_captionIds.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_texts.LoadResString(m_captionIds.at(section));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

void ListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= m_captionIds.size())
        return;
    // Each cell turned into its key once: comparing folded texts is several times quicker over
    // a long list than comparing without regard to case.
    if (IsNumberColumn(column)) {
        // A cell that holds no whole number gives the key 0 and sorts among the zeros.
        QList<int> keys;
        keys.reserve(m_rows.size());
        for (const ListRow &row : std::as_const(m_rows))
            keys.append(row.cells.At(column).toInt());
        SortByKeys(keys, order);
        return;
    }
    SortByKeys(TextKeys(m_rows, [this, column](const ListRow &row) { return SortText(row, column); }), order);
}

QList<ListRow> ListModel::SortedByText(QList<ListRow> rows, int column, Qt::SortOrder order)
{
    // With no model to ask, this reads the stored cell and not SortText, so it matches sort only
    // for text columns whose SortText returns that cell. The keys are complete before Reordered
    // empties rows.
    return Reordered(rows, SortedPositions(TextKeys(rows, [column](const ListRow &row) { return row.cells.At(column).toString(); }), order));
}

template <typename TextOf>
QList<QString> ListModel::TextKeys(const QList<ListRow> &rows, TextOf textOf)
{
    QList<QString> keys;
    keys.reserve(rows.size());
    for (const ListRow &row : rows)
        keys.append(textOf(row).toCaseFolded());
    return keys;
}

QString ListModel::SortText(const ListRow &row, int column) const
{
    return row.cells.At(column).toString();
}

template <typename Key>
QList<int> ListModel::SortedPositions(const QList<Key> &keys, Qt::SortOrder order)
{
    QList<int> positions(keys.size());
    std::iota(positions.begin(), positions.end(), 0);
    // Descending swaps the operands instead of reversing the result, which would turn equal rows
    // round. Keys b, a, b give 0, 2, 1 in descending order; reversing the ascending 1, 0, 2 would
    // give 2, 0, 1.
    std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) {
        return order == Qt::AscendingOrder ? keys[a] < keys[b] : keys[b] < keys[a];
    });
    return positions;
}

QList<ListRow> ListModel::Reordered(QList<ListRow> &rows, const QList<int> &positions)
{
    QList<ListRow> sorted;
    sorted.reserve(rows.size());
    // Each row is moved out, so positions must name every row exactly once: a repeated one would
    // yield an emptied row, a missing one would be lost at the clear.
    for (const int position : positions)
        sorted.append(std::move(rows[position]));
    rows.clear();
    return sorted;
}

template <typename Key>
void ListModel::SortByKeys(const QList<Key> &keys, Qt::SortOrder order)
{
    ApplyOrder(SortedPositions(keys, order));
}

void ListModel::SortRowsByTexts(QList<int> rows, Qt::SortOrder order)
{
    // One selected row leaves nothing to sort, so it counts as no selection and the whole list is
    // taken.
    if (rows.size() < 2) {
        rows.resize(m_rows.size());
        std::iota(rows.begin(), rows.end(), 0);
    }
    // Ascending places let the sorted rows fill the selection from the top down, and make "equal
    // rows keep their order" mean their order in the list, not the order of selection.
    std::sort(rows.begin(), rows.end());
    // String lists compare element by element, which gives the column-after-column order. Number
    // columns count as text here too: "140" comes before "20".
    QList<QStringList> keys;
    keys.reserve(rows.size());
    for (const int row : std::as_const(rows)) {
        QStringList texts;
        texts.reserve(m_captionIds.size());
        for (int column = 0; column < m_captionIds.size(); ++column)
            texts.append(SortText(m_rows.at(row), column).toCaseFolded());
        keys.append(texts);
    }
    const QList<int> positions = SortedPositions(keys, order);
    // Starting with every row in its own place leaves unselected rows where they are. With five
    // rows, rows 1, 3 and 4 reading c, a, b give positions 1, 2, 0 and so rowAt 0, 3, 2, 4, 1.
    QList<int> rowAt(m_rows.size());
    std::iota(rowAt.begin(), rowAt.end(), 0);
    for (int place = 0; place < rows.size(); ++place)
        rowAt[rows.at(place)] = rows.at(positions.at(place));
    ApplyOrder(rowAt);
}

void ListModel::ApplyOrder(const QList<int> &rowAt)
{
    // This must go out before the rows move, so that views can save what they hold by row;
    // layoutChanged closes the change once the indexes are right.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<int> newRowOf(m_rows.size());
    // The inverse of rowAt: that one tells which old row comes to a place, this one where an old
    // row went. For rowAt 2, 0, 1 it is 1, 2, 0.
    for (int place = 0; place < rowAt.size(); ++place)
        newRowOf[rowAt[place]] = place;
    m_rows = Reordered(m_rows, rowAt);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    // The persistent indexes still carry old row numbers here, though the rows have moved; each is
    // mapped to its new row with its column kept.
    for (const QModelIndex &index : before)
        after.append(this->index(newRowOf.at(index.row()), index.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

bool ListModel::IsNumberColumn(int) const
{
    return false;
}

void ListModel::SetRows(QList<ListRow> rows)
{
    // A reset makes views drop their selection and persistent indexes, unlike the insert and
    // remove below.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void ListModel::InsertTop(ListRow row)
{
    // The row goes on top whatever the current sorting, and every row number a caller noted before
    // is now one too low.
    beginInsertRows({}, 0, 0);
    m_rows.prepend(std::move(row));
    endInsertRows();
}

void ListModel::RemoveRowAt(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

void ListModel::SetBold(int row, bool bold)
{
    // An unchanged state returns early too, which spares the views a needless repaint.
    if (row < 0 || row >= m_rows.size() || m_rows[row].bold == bold)
        return;
    m_rows[row].bold = bold;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1), {Qt::FontRole});
}

// Compares the stored text exactly, letter case included, and searches from the top.
int ListModel::FindRow(const QString &name) const
{
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows[row].cells.At(0) == name)
            return row;
    return -1;
}

void ListModel::RefreshTexts()
{
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    // The captions change even in an empty list, but without rows there is no last row to build a
    // valid index from.
    if (m_rows.isEmpty())
        return;
    for (int column = 0; column < columnCount(); ++column)
        if (ShowsLanguageTexts(column))
            emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::DisplayRole});
}

QStringList ListModel::PriorityNames() const
{
    QStringList names;
    for (int priority = 0; priority <= 3; ++priority)
        names.append(ShownNames::Shown(EgcCodeNames::ConvertEGCPriorityNo(priority), m_texts));
    return names;
}

QStringList ListModel::PresentationNames() const
{
    QStringList names;
    for (int presentation : {0, 6, 7})
        names.append(ShownNames::Shown(EgcCodeNames::ConvertEGCLanguage(presentation), m_texts));
    return names;
}

bool ListModel::ShowsUrgentOrDistress(int row, int column) const
{
    // Compares the stored name, not the shown one, so the answer is the same in every language.
    // The row must exist, since Row does not check it.
    const QStringView priority = Row(row).cells.At(column);
    return priority == EgcCodeNames::ConvertEGCPriorityNo(2) || priority == EgcCodeNames::ConvertEGCPriorityNo(3);
}

QStringList ListModel::TypicalValues(int) const
{
    return {};
}
