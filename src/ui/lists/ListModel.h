#pragma once

#include "ListRow.h"

#include <QAbstractTableModel>
#include <QList>

class Localisation;

// The rows of one list of the main window, with the column captions by string id in the
// current language. Every cell is aligned left and centred vertically; a bold row is drawn in
// bold, a red one in red. Sorting compares the texts of a column without regard to letter
// case, or the numbers of a number column, and keeps the order of equal rows.
class ListModel : public QAbstractTableModel
{
public:
    ListModel(const Localisation &texts, QList<int> captionIds, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // rows as sort orders them by a text column; it needs no model, so a worker thread may
    // sort rows it read before they are shown.
    static QList<ListRow> SortedByText(QList<ListRow> rows, int column, Qt::SortOrder order);
    // "Sort by Column": the rows given, or all rows when fewer than two are given, sorted among
    // their own places by their texts, the first column first and each further column for rows
    // equal so far, letter case not counting; equal rows keep their order.
    void SortRowsByTexts(QList<int> rows, Qt::SortOrder order);

    void SetRows(QList<ListRow> rows);
    const ListRow &Row(int row) const { return m_rows.at(row); }
    // Puts the row on top; the views keep their selection on the rows it was on.
    void InsertTop(ListRow row);
    void RemoveRowAt(int row);
    void SetBold(int row, bool bold);
    // The first row whose column 0 is name, -1 when none.
    int FindRow(const QString &name) const;
    // The captions and the rows' texts in the language now chosen; the rows stay as they are,
    // and only the columns that show texts in a language change.
    void RefreshTexts();
    // The values the column typically shows, in the language now chosen: with its caption
    // they set the column's first width.
    virtual QStringList TypicalValues(int column) const;
    // Whether the selection's text is red while row is the current row: as a rule when the row
    // is red.
    virtual bool SelectedTextRed(int row) const { return Row(row).red; }
    // The columns whose texts are long by nature (names and addresses, not numbers), in the
    // order in which they take the room a wide view leaves over.
    virtual QList<int> LongColumns() const { return {}; }
    // Whether sorting column compares texts in the language now chosen, so that its order
    // changes with the language.
    virtual bool SortFollowsLanguage(int) const { return false; }

protected:
    const Localisation &Texts() const { return m_texts; }
    // The names of the priorities and presentations the inbox and EGC lists show, in the
    // language now chosen.
    QStringList PriorityNames() const;
    QStringList PresentationNames() const;
    // Whether the priority the row shows in column is "Urgent" or "Distress".
    bool ShowsUrgentOrDistress(int row, int column) const;
    // Whether the column holds whole numbers, sorted by their value.
    virtual bool IsNumberColumn(int column) const;
    // Whether the column holds fixed English names, shown in the language now chosen while the
    // row keeps them for sorting and comparing.
    virtual bool IsNameColumn(int) const { return false; }
    // Whether the column shows its texts in the language now chosen.
    virtual bool ShowsLanguageTexts(int column) const { return IsNameColumn(column); }
    // The text of row that sorting compares in column: as a rule the text the row keeps.
    virtual QString SortText(const ListRow &row, int column) const;

private:
    // The places of the rows in their order sorted by keys; the order of rows with equal keys
    // is kept.
    template <typename Key>
    static QList<int> SortedPositions(const QList<Key> &keys, Qt::SortOrder order);
    template <typename TextOf>
    static QList<QString> TextKeys(const QList<ListRow> &rows, TextOf textOf);
    // The rows in the order of positions; nothing is left in rows.
    static QList<ListRow> Reordered(QList<ListRow> &rows, const QList<int> &positions);
    template <typename Key>
    void SortByKeys(const QList<Key> &keys, Qt::SortOrder order);
    // Puts row rowAt[i] in place i, the views' selections following their rows.
    void ApplyOrder(const QList<int> &rowAt);

    const Localisation &m_texts;
    QList<int> m_captionIds;
    QList<ListRow> m_rows;
};
