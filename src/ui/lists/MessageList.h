#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class ListModel;
class QTableView;
class UserSettings;

// One list of the main window on a table view: whole rows selected (several with Shift,
// Ctrl or Ctrl+A), a header click sorts by its column, ascending and descending in turn. The
// selection stays highlighted without the focus, its text red on a row of urgent or distress
// traffic. Enter and a double click ask to open the current row; Delete and Backspace ask to
// delete the selected rows. Until the operator sets a column's width, a list with stored
// widths fits its first widths to the view whenever the view's size changes or the sort mark
// moves to another column; widths the operator set are stored when the list loses the focus
// and kept from then on.
class MessageList : public QObject
{
    Q_OBJECT

public:
    // Where the list keeps its column widths: the per-user key and its reader, and the widths
    // a list starts from while nothing is stored (twips).
    struct StoredWidths
    {
        QString key;
        std::function<QList<int>(const UserSettings &user)> load;
        QList<int> defaults;
    };

    // widths: none for a list that fits its columns to their contents; it starts with its
    // first widths.
    MessageList(QTableView &view, ListModel &model, UserSettings &user, std::optional<StoredWidths> widths,
                QObject *parent = nullptr);

    QTableView &View() { return m_view; }
    ListModel &Model() { return m_model; }

    // The widths the operator stored; while there are none, the first widths.
    void ApplyStoredWidths();
    void StoreWidths();
    // Each column at least its default width and as wide as its caption and its typical values
    // in the list's font, in bold as an unread row shows them; the column the list is sorted
    // by also holds the sort mark. Each column is as wide as its longest text among the rows
    // too, a long column (names, addresses) up to LongTextCap. A shown view too narrow for
    // them all scrolls them; a wider one gives the room left over to the model's long
    // columns, each up to its longest text among the rows.
    void ApplyFirstWidths();
    // The rows were filled again: first widths fit the new rows; the operator's stay.
    void FitRows();
    // The first width of a column, the rows left aside.
    int FirstWidth(int column) const;
    // The widest first width a long column takes from its rows: LongTextCharacters average
    // characters of the rows' font, more than an e-mail address or a few names take.
    int LongTextCap() const;
    // The width of a column's caption between the header's margins.
    int CaptionWidth(int column) const;
    // The width the longest text of a column's first rows needs, in bold. Measured once while
    // the column's texts and the font stay: fitting the columns again after a resize or a
    // change of language measures only the columns whose texts changed.
    int RowsWidth(int column) const;
    // Widens each column that would cut a cell of rows first to last, in bold as FirstWidth
    // measures; wider columns stay as they are.
    void WidenToRows(int first, int last);

    // The current row, -1 when there is none.
    int CurrentRow() const;
    // Makes row current and the only one selected; a row past the end gives the last row,
    // an empty list no selection.
    void SelectRow(int row);
    // The selected rows from the bottom up.
    QList<int> SelectedRowsBottomUp() const;
    // Sorts the rows and shows the order on the header.
    void SortBy(int column, Qt::SortOrder order);
    // "Sort by Column": the selected rows among themselves when several are selected, else all
    // rows, by their texts from the first column on (ListModel::SortRowsByTexts).
    void SortSelectedByTexts(Qt::SortOrder order);
    // Shows the order on the header of rows that came sorted.
    void ShowSortedBy(int column, Qt::SortOrder order);

    static constexpr int TwipsPerPixel = 15;
    static constexpr int LongTextCharacters = 64;

signals:
    void OpenRequested();
    void DeleteRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int CellMargin() const;
    // The rows changed: every column is measured again, or only those from first to last.
    void ForgetRowsWidths(int first = 0, int last = -1);
    // Rows are measured in bold, as an unread row is drawn.
    QFont RowFont() const;
    QFontMetrics RowMetrics() const;
    // First widths fit the view as it grows or shrinks: the operator has set none.
    bool FollowsWindow() const;
    // The sort mark moved to another column: first widths make room for it there.
    void FollowSortMark();
    // The selection's text follows the current row: red where the model says so
    // (ListModel::SelectedTextRed), black otherwise.
    void ApplySelectionColour();

    QTableView &m_view;
    ListModel &m_model;
    UserSettings &m_user;
    std::optional<StoredWidths> m_widths;
    // First widths were set while the view was hidden: they fit it once it is shown.
    bool m_fitWhenShown = false;
    // The widths shown are the operator's: stored ones, or a column dragged.
    bool m_operatorWidths = false;
    // The list sets the widths itself: the header's resizes are not the operator's.
    bool m_settingWidths = false;
    // The column whose caption the first widths gave room for the sort mark.
    int m_markColumn = -1;
    // RowsWidth by column without the cell's margin, -1 where not measured, in the font named.
    mutable QList<int> m_rowsWidths;
    mutable QFont m_measuredFont;
};
