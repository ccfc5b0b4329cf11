#include "MessageList.h"

#include "GridLayouts.h"
#include "ListModel.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <algorithm>

namespace
{
const QColor SelectionBackground(198, 215, 255);
}

MessageList::MessageList(QTableView &view, ListModel &model, UserSettings &user, std::optional<StoredWidths> widths,
                         QObject *parent)
    : QObject(parent), m_view(view), m_model(model), m_user(user), m_widths(std::move(widths))
{
    m_view.setModel(&m_model);
    m_view.setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view.setWordWrap(false);
    m_view.setTextElideMode(Qt::ElideRight);
    // The scroll bar moves by pixels: a column wider than what is left of the view is
    // scrolled through, not jumped over.
    m_view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view.verticalHeader()->hide();
    // Rows of one height let a long list scroll without measuring every row.
    m_view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_view.horizontalHeader()->setSortIndicatorShown(true);
    // Captions keep their weight over a selection, so the widths made for them hold.
    m_view.horizontalHeader()->setHighlightSections(false);
    // A stored width of 0 hides its column, as the stored layout says.
    m_view.horizontalHeader()->setMinimumSectionSize(0);
    m_view.setSortingEnabled(true);
    QPalette palette = m_view.palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Highlight, SelectionBackground);
    m_view.setPalette(palette);
    ApplySelectionColour();
    connect(m_view.selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ApplySelectionColour(); });
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] { ApplySelectionColour(); });
    // Other rows come first, or other texts: the columns are measured again.
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] { ForgetRowsWidths(); });
    connect(&m_model, &QAbstractItemModel::layoutChanged, this, [this] { ForgetRowsWidths(); });
    connect(&m_model, &QAbstractItemModel::rowsInserted, this, [this] { ForgetRowsWidths(); });
    connect(&m_model, &QAbstractItemModel::rowsRemoved, this, [this] { ForgetRowsWidths(); });
    connect(&m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole))
                    ForgetRowsWidths(topLeft.column(), bottomRight.column());
            });
    connect(&m_view, &QAbstractItemView::doubleClicked, this, &MessageList::OpenRequested);
    // A column the operator drags or fits by a double click on its edge keeps its width.
    connect(m_view.horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!m_settingWidths)
            m_operatorWidths = true;
    });
    connect(m_view.horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, &MessageList::FollowSortMark);
    m_view.installEventFilter(this);
    if (!m_widths)
        ApplyFirstWidths();
}

void MessageList::ApplyStoredWidths()
{
    if (!m_widths)
        return;
    const QList<int> widths = m_widths->load(m_user);
    if (widths.isEmpty()) {
        if (!m_operatorWidths)
            ApplyFirstWidths();
        return;
    }
    m_fitWhenShown = false;
    m_operatorWidths = true;
    const QScopedValueRollback setting(m_settingWidths, true);
    for (int column = 0; column < widths.size() && column < m_model.columnCount(); ++column)
        m_view.setColumnWidth(column, widths[column] / TwipsPerPixel);
}

QFont MessageList::RowFont() const
{
    // An unread row is drawn in bold.
    QFont bold = m_view.font();
    bold.setBold(true);
    return bold;
}

QFontMetrics MessageList::RowMetrics() const
{
    return QFontMetrics(RowFont());
}

int MessageList::FirstWidth(int column) const
{
    const QFontMetrics boldMetrics = RowMetrics();
    const int margin = CellMargin();
    int value = m_widths ? m_widths->defaults.value(column) / TwipsPerPixel : 0;
    for (const QString &typical : m_model.TypicalValues(column))
        value = std::max(value, boldMetrics.horizontalAdvance(typical) + margin);
    return std::max(value, CaptionWidth(column));
}

int MessageList::RowsWidth(int column) const
{
    // The first rows size a column well enough; a long list is not measured whole at each resize.
    constexpr int RowsMeasured = 1000;
    const QFont font = RowFont();
    if (m_measuredFont != font || m_rowsWidths.size() != m_model.columnCount()) {
        m_measuredFont = font;
        m_rowsWidths = QList<int>(m_model.columnCount(), -1);
    }
    if (column < 0 || column >= m_rowsWidths.size())
        return CellMargin();
    int &width = m_rowsWidths[column];
    if (width < 0) {
        const QFontMetrics boldMetrics(font);
        width = 0;
        for (int row = 0; row < std::min(m_model.rowCount(), RowsMeasured); ++row)
            width = std::max(width, boldMetrics.horizontalAdvance(m_model.index(row, column).data().toString()));
    }
    return width + CellMargin();
}

void MessageList::ForgetRowsWidths(int first, int last)
{
    if (last < 0)
        last = static_cast<int>(m_rowsWidths.size()) - 1;
    for (int column = std::max(first, 0); column <= last && column < m_rowsWidths.size(); ++column)
        m_rowsWidths[column] = -1;
}

void MessageList::WidenToRows(int first, int last)
{
    const QFontMetrics boldMetrics = RowMetrics();
    const int margin = CellMargin();
    const QScopedValueRollback setting(m_settingWidths, true);
    for (int column = 0; column < m_model.columnCount(); ++column) {
        int width = m_view.columnWidth(column);
        for (int row = std::max(first, 0); row <= last && row < m_model.rowCount(); ++row)
            width = std::max(width, boldMetrics.horizontalAdvance(m_model.index(row, column).data().toString()) + margin);
        m_view.setColumnWidth(column, width);
    }
}

int MessageList::LongTextCap() const
{
    return RowMetrics().averageCharWidth() * LongTextCharacters + CellMargin();
}

int MessageList::CaptionWidth(int column) const
{
    // The caption between the header's margins; the sorted column also holds the sort mark.
    const QHeaderView &header = *m_view.horizontalHeader();
    const QStyle &style = *header.style();
    const int headerMargin = style.pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    const int mark = column == header.sortIndicatorSection() ? style.pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, &header) + headerMargin : 0;
    const QString text = m_model.headerData(column, Qt::Horizontal).toString();
    return header.fontMetrics().horizontalAdvance(text) + 2 * headerMargin + mark + CellMargin();
}

bool MessageList::FollowsWindow() const
{
    return m_widths && !m_operatorWidths;
}

int MessageList::CellMargin() const
{
    // The cell's text is drawn inside a margin on each side; a little room more keeps a text
    // whole where the font's hinting rounds up, and a grid line follows it.
    return 2 * (m_view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &m_view) + 1) + 2;
}

void MessageList::FollowSortMark()
{
    if (FollowsWindow() && m_view.horizontalHeader()->sortIndicatorSection() != m_markColumn)
        ApplyFirstWidths();
}

void MessageList::ApplyFirstWidths()
{
    const QList<int> longColumns = m_model.LongColumns();
    QList<int> widths;
    int total = 0;
    for (int column = 0; column < m_model.columnCount(); ++column) {
        // Numbers, codes and dates are short: each is read whole wherever it stands. Names and
        // addresses are read whole up to a cap, so that one long recipient list leaves the
        // other columns in sight.
        const int rows = RowsWidth(column);
        const int width = std::max(FirstWidth(column), longColumns.contains(column) ? std::min(rows, LongTextCap()) : rows);
        widths.append(width);
        total += width;
    }
    m_markColumn = m_view.horizontalHeader()->sortIndicatorSection();
    // Every column keeps its first width: a view too narrow for them all scrolls them. Room a
    // wider view leaves over goes to the long names, each up to its longest text among the
    // rows, so a wide window shows whole even what is longer than the cap. The rows' scroll
    // bar is counted in, shown or not, as a long list soon shows it. A list filled before its
    // view is laid out and shown fits itself when it is.
    m_fitWhenShown = !m_view.isVisible() && !longColumns.isEmpty();
    if (m_view.isVisible()) {
        const int available = m_view.maximumViewportSize().width()
            - m_view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view.verticalScrollBar());
        int spare = available - total;
        for (const int column : longColumns) {
            if (spare <= 0 || column >= widths.size())
                break;
            const int given = std::clamp(RowsWidth(column) - widths[column], 0, spare);
            widths[column] += given;
            spare -= given;
        }
    }
    const QScopedValueRollback setting(m_settingWidths, true);
    for (int column = 0; column < widths.size(); ++column)
        m_view.setColumnWidth(column, widths[column]);
}

void MessageList::FitRows()
{
    if (FollowsWindow())
        ApplyFirstWidths();
}

void MessageList::StoreWidths()
{
    // First widths are not stored: they follow the window, the next start's too.
    if (!m_widths || !m_operatorWidths)
        return;
    QList<int> widths;
    for (int column = 0; column < m_model.columnCount(); ++column)
        widths.append(m_view.columnWidth(column) * TwipsPerPixel);
    GridLayouts::SaveGridLayout(m_user, m_widths->key, widths);
}

int MessageList::CurrentRow() const
{
    const QModelIndex current = m_view.selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void MessageList::SelectRow(int row)
{
    const int rows = m_model.rowCount();
    if (rows == 0) {
        m_view.selectionModel()->clear();
        return;
    }
    const QModelIndex index = m_model.index(std::clamp(row, 0, rows - 1), 0);
    m_view.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_view.scrollTo(index);
    ApplySelectionColour();
}

QList<int> MessageList::SelectedRowsBottomUp() const
{
    QList<int> rows;
    for (const QModelIndex &index : m_view.selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end(), std::greater<>());
    return rows;
}

void MessageList::SortBy(int column, Qt::SortOrder order)
{
    // The header only shows the order; the rows are sorted once, here.
    {
        const QSignalBlocker quiet(m_view.horizontalHeader());
        m_view.horizontalHeader()->setSortIndicator(column, order);
    }
    m_model.sort(column, order);
    FollowSortMark();
}

void MessageList::SortSelectedByTexts(Qt::SortOrder order)
{
    QList<int> rows;
    for (const QModelIndex &index : m_view.selectionModel()->selectedRows())
        rows.append(index.row());
    // All rows are ordered by the first column, which the header shows.
    if (rows.size() < 2)
        ShowSortedBy(0, order);
    m_model.SortRowsByTexts(rows, order);
}

void MessageList::ShowSortedBy(int column, Qt::SortOrder order)
{
    {
        const QSignalBlocker quiet(m_view.horizontalHeader());
        m_view.horizontalHeader()->setSortIndicator(column, order);
    }
    FollowSortMark();
}

bool MessageList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_view)
        return false;
    if (event->type() == QEvent::FocusOut) {
        StoreWidths();
        return false;
    }
    if ((event->type() == QEvent::Show || event->type() == QEvent::Resize) && m_view.isVisible()
        && (m_fitWhenShown || FollowsWindow())) {
        ApplyFirstWidths();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: emit OpenRequested(); return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace: emit DeleteRequested(); return true;
    default: return false;
    }
}

void MessageList::ApplySelectionColour()
{
    const int row = CurrentRow();
    const bool red = row >= 0 && row < m_model.rowCount() && m_model.SelectedTextRed(row);
    QPalette palette = m_view.palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::HighlightedText, red ? QColor(Qt::red) : QColor(Qt::black));
    m_view.setPalette(palette);
}
