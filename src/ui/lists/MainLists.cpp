/*
 * Fills the main window's four tables from the inbox and EGC indexes, the sent-items store and the
 * info log, and carries out the commands given on their rows. A Show method reads rows, hands them
 * to the list's model, sorts them and sets the column widths; later arrivals go on top or lead to
 * a refill. Messages are found again by the text of their first cell, because row numbers shift
 * with sorting and arrivals. A background inbox read and a delete run both outlast the call that
 * starts them, so their state sits in members that the callbacks check before going on.
 */
#include "MainLists.h"

#include "EgcListModel.h"
#include "GridLayouts.h"
#include "InboxListModel.h"
#include "InfoLogListModel.h"
#include "SentItemsListModel.h"

#include "egc/EgcIndexLine.h"
#include "egc/EgcList.h"
#include "egc/IEgcWindows.h"
#include "inbox/IReceivedMessageWindows.h"
#include "inbox/InboxIndexLine.h"
#include "inbox/InboxList.h"
#include "sent/ConfirmationRequest.h"
#include "sent/cOutBox.h"

#include "files/DataFolders.h"
#include "files/MessageIndexEdits.h"
#include "files/PathHelpers.h"
#include "l10n/Localisation.h"
#include "logs/ErrorReport.h"
#include "logs/cErrorLog.h"
#include "logs/cErrorQueue.h"
#include "logs/cInfoLog.h"
#include "text/FormatMsg.h"

#include <QAction>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QtConcurrent/QtConcurrentRun>

namespace
{
// String ids for Localisation::LoadResString. The menu captions' ids are also kept beside their
// actions, to be loaded again when the language changes. InboxMenuCaption is shown nowhere here:
// it names the inbox command to countUse.
enum TextId
{
    Error = 2546,
    EgcBuildError = 2671,
    EgcPathHint = 2672,
    ErrorNumberTitle = 2673,
    DeletePrompt = 2676,
    EgcDeleteError = 2677,
    EgcMarkUnreadError = 2678,
    InboxBuildError = 2709,
    InboxPathHint = 2710,
    LineNotShown = 3241,
    OpenMessageCaption = 1968,
    SortByColumnCaption = 1969,
    RequestConfirmationCaption = 1970,
    DeleteMessageCaption = 1971,
    MarkUnreadCaption = 1973,
    OpenEgcCaption = 1975,
    DeleteEgcCaption = 1976,
    InboxMenuCaption = 2003,
    QuestionMark = 5134
};

// Added to the inbox's mark-unread errors as well as its delete errors. Unlike the other hints it
// has no string id, so it reads the same in every language.
const QString InboxDeletePathHint =
    QStringLiteral("Please set a valid path for Inbox in Options->Configuration->Routing and make sure you have write access.");

using List = MainLists::List;

// The index of the inbox or the EGC list.
const MessageIndexFile::Shape &IndexOf(List list)
{
    // Whatever is not the EGC list gets the inbox shape, so callers must ask for these two lists
    // alone. DeleteOne sends the sent items to cOutBox instead.
    return list == List::Egc ? EgcIndexLine::Shape() : InboxIndexLine::Shape();
}

// The lists whose rows are messages the viewer shows.
bool HoldsMessages(List list)
{
    // Commands test this first because EntryOf falls back to the inbox for List::None: without the
    // test, a command given while no list is shown would act on the inbox.
    return list == List::Inbox || list == List::SentItems || list == List::Egc;
}

// "Error '76'", the title of an error told after the command.
QString NumberedErrorTitle(const Localisation &texts, int number)
{
    // The number is put in by FormatMsg, so each language decides where it stands in the title.
    return FormatMsg(texts.LoadResString(ErrorNumberTitle), {QString::number(number)});
}

// The rows of the entries a list read, with what it could not show.
template <typename Entry, typename RowOf>
IndexListing<ListRow> RowsOf(IndexListing<Entry> read, RowOf rowOf)
{
    // The three other members are moved out, but the entries stay in read, where the loop below
    // still needs them. Skipped lines and an error travel with the rows, so a caller can show what
    // was read and report the rest afterwards.
    IndexListing<ListRow> rows{{}, std::move(read.skipped), std::move(read.error), std::move(read.path)};
    rows.entries.reserve(read.entries.size());
    for (const Entry &entry : std::as_const(read.entries))
        rows.entries.append(rowOf(entry));
    return rows;
}

IMessageOpener::Kind KindOf(List list)
{
    // The default stands for the inbox; Open has turned away the info log and None before it asks.
    switch (list) {
    case List::SentItems: return IMessageOpener::SentItem;
    case List::Egc: return IMessageOpener::Egc;
    default: return IMessageOpener::ReceivedMessage;
    }
}
}

// A table's model and the MessageList built on it. Members are destroyed in reverse order, so the
// list goes before the model it was given by reference; keep model declared first.
struct MainLists::Entry
{
    std::unique_ptr<ListModel> model;
    std::unique_ptr<MessageList> list;
    // The order "Sort by Column" used last; none before its first use.
    std::optional<Qt::SortOrder> sortOrder;
};

MainLists::MainLists(Services services, Tables tables, QObject *parent) : QObject(parent), m_services(services)
{
    // No index is read here. The entries must exist before the menus and connections below, whose
    // handlers reach them through EntryOf.
    const Localisation &texts = m_services.texts;
    m_inbox = MakeEntry(List::Inbox, std::make_unique<InboxListModel>(texts), tables.inbox,
                        MessageList::StoredWidths{GridLayouts::InboxGridKey, &GridLayouts::LoadInboxGridLayout,
                                                  GridLayouts::InboxDefaultWidths});
    m_sent = MakeEntry(List::SentItems, std::make_unique<SentItemsListModel>(texts), tables.sentItems,
                       MessageList::StoredWidths{GridLayouts::SentItemsGridKey, &GridLayouts::LoadSentItemsGridLayout,
                                                 GridLayouts::SentItemsDefaultWidths});
    m_egcList = MakeEntry(List::Egc, std::make_unique<EgcListModel>(texts), tables.egc,
                          MessageList::StoredWidths{GridLayouts::EgcGridKey, &GridLayouts::LoadEgcGridLayout,
                                                    GridLayouts::EgcDefaultWidths});
    // No stored widths for the info log: ShowInfoLog fits its column to the entries each time.
    m_info = MakeEntry(List::InfoLog, std::make_unique<InfoLogListModel>(texts), tables.infoLog, std::nullopt);
    tables.infoLog.verticalHeader()->setDefaultSectionSize(16);
    // "Open Message" and "Open EGC" open the current row, as Enter does.
    AddPopup(tables.inbox, "InboxPopup",
             {{"OpenMessage", OpenMessageCaption, [this] { Open(List::Inbox); }},
              {"InSortColumn", SortByColumnCaption, [this] { SortByColumn(List::Inbox); }},
              {"InboxMarkUnread", MarkUnreadCaption, [this] { MarkUnread(List::Inbox); }},
              {"InboxDeleteMessage", DeleteMessageCaption, [this] { DeleteSelected(List::Inbox); }}});
    AddPopup(tables.sentItems, "SentItemsPopup",
             {{"OpenSentMessage", OpenMessageCaption, [this] { Open(List::SentItems); }},
              {"SentItemsSortColumn", SortByColumnCaption, [this] { SortByColumn(List::SentItems); }},
              {"ResubmitMessage", RequestConfirmationCaption, [this] { RequestConfirmation(); }},
              {"SentItemsDeleteMessage", DeleteMessageCaption, [this] { DeleteSelected(List::SentItems); }}});
    AddPopup(tables.egc, "EGCPopup",
             {{"OpenEgc", OpenEgcCaption, [this] { Open(List::Egc); }},
              {"EGCMarkUnread", MarkUnreadCaption, [this] { MarkUnread(List::Egc); }},
              {"EGCDelete", DeleteEgcCaption, [this] { DeleteSelected(List::Egc); }}});
    // Until a message viewer is given, the open commands stay disabled.
    if (!m_services.opener)
        for (const QPointer<QMenu> &menu : std::as_const(m_popups))
            for (QAction *action : menu->actions())
                action->setEnabled(!action->objectName().startsWith(QLatin1String("Open")));
    // These two connections end with this object, being made with it as receiver. The info log's
    // callback further down does not, and the destructor has to take it back.
    connect(&m_services.sentItems, &cOutBox::SentItemsChanged, this, &MainLists::RefillSentItems);
    connect(&m_services.texts, &Localisation::LanguageChanged, this, &MainLists::OnLanguageChanged);
    m_services.infoLog.SetEntryAdded([this](const InfoLogEntry &entry) { AddInfoEntry(entry); });
}

MainLists::~MainLists()
{
    // The callback captures this, so an entry logged after destruction would otherwise call into a
    // dead object.
    m_services.infoLog.SetEntryAdded({});
    // A table destroyed earlier took its menu along, and the QPointer is then null, which delete
    // accepts. A menu still alive must go now, since its actions run commands on this object.
    for (const QPointer<QMenu> &menu : m_popups)
        delete menu.data();
}

void MainLists::AddPopup(QTableView &view, const char *name, const QList<PopupItem> &items)
{
    auto *menu = new QMenu(&view);
    menu->setObjectName(QLatin1String(name));
    m_popups.append(menu);
    for (const PopupItem &item : items) {
        QAction *action = menu->addAction(m_services.texts.LoadResString(item.captionId));
        // The constructor finds the open commands by the "Open" at the start of this name, so
        // renaming an item can change whether it is disabled when there is no viewer.
        action->setObjectName(QLatin1String(item.name));
        connect(action, &QAction::triggered, this, item.command);
        // A plain pointer, good for as long as the menu and so its table lives; SetPopupCaptions
        // uses it without a check.
        m_popupCaptions.append({action, item.captionId});
    }
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    // Qt gives the position in the viewport's coordinates for a scrolling view, hence the mapping
    // from the viewport and not from the table, whose headers would shift the menu. With the menu
    // as context, the connection ends when the menu is deleted.
    connect(&view, &QWidget::customContextMenuRequested, menu,
            [&view, menu](const QPoint &at) { menu->popup(view.viewport()->mapToGlobal(at)); });
}

void MainLists::SetPopupCaptions()
{
    for (const auto &[action, captionId] : m_popupCaptions)
        action->setText(m_services.texts.LoadResString(captionId));
}

std::unique_ptr<MainLists::Entry> MainLists::MakeEntry(List list, std::unique_ptr<ListModel> model, QTableView &view,
                                                       std::optional<MessageList::StoredWidths> widths)
{
    auto entry = std::make_unique<Entry>();
    entry->model = std::move(model);
    // The list keeps working when the entry's pointer is handed on, because the model is on the
    // heap and does not move with it.
    entry->list = std::make_unique<MessageList>(view, *entry->model, m_services.user, std::move(widths));
    // The info log has no messages to open or delete, so its requests are left unconnected.
    if (list != List::InfoLog) {
        connect(entry->list.get(), &MessageList::OpenRequested, this, [this, list] { Open(list); });
        connect(entry->list.get(), &MessageList::DeleteRequested, this, [this, list] { DeleteSelected(list); });
    }
    return entry;
}

MainLists::Entry &MainLists::EntryOf(List list)
{
    // None also ends at the inbox. Callers either name a list outright or have tested it with
    // HoldsMessages or a check of their own.
    switch (list) {
    case List::SentItems: return *m_sent;
    case List::Egc: return *m_egcList;
    case List::InfoLog: return *m_info;
    default: return *m_inbox;
    }
}

MessageList &MainLists::ListOf(List list)
{
    return *EntryOf(list).list;
}

QString MainLists::FolderOf(List list) const
{
    switch (list) {
    case List::Inbox: return m_services.folders.InboxDir;
    case List::SentItems: return m_services.folders.OutboxDir;
    case List::Egc: return m_services.folders.EgcDir;
    default: return QString();
    }
}

void MainLists::ShowInbox()
{
    m_shown = List::Inbox;
    // Set before a background read has finished, so InboxListBuilt can be true while the table is
    // still empty. AddInboxRow therefore looks at m_inboxReading before this flag.
    m_inboxBuilt = true;
    if (m_inboxInBackground)
        ReadInboxOnWorker();
    else
        ShowInboxRows(ReadInbox(m_services.folders.InboxDir));
}

void MainLists::ReadInboxOnWorker()
{
    // Nothing stale to act on while the read runs: the list stands empty.
    ListOf(List::Inbox).Model().SetRows({});
    // Rows collected for an earlier read are dropped with it; from here on they are collected for
    // this one.
    m_arrivedWhileReading.clear();
    m_inboxReading = true;
    // Numbers the reads so that an outdated one can be told. If the inbox is shown twice in a row,
    // reads 1 and 2 run; when 1 finishes, the counter stands at 2 and its rows are ignored, while
    // m_inboxReading stays true until 2 is done.
    const quint64 read = ++m_inboxReads;
    auto *watcher = new QFutureWatcher<IndexListing<ListRow>>(this);
    // Connected before setFuture, so that a read which finishes at once is not missed. The handler
    // runs on this object's thread and may touch the table.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, read] {
        watcher->deleteLater();
        // A later read replaces this one.
        if (read != m_inboxReads)
            return;
        m_inboxReading = false;
        ShowInboxRows(watcher->result());
        // A message stored while the index was read may be in what was read, or not.
        MessageList &list = ListOf(List::Inbox);
        // Matched by name, so a message already in the index is not shown twice. The rows go in by
        // order of arrival, each on top of the one before, which leaves the latest uppermost.
        for (ListRow &row : m_arrivedWhileReading)
            if (list.Model().FindRow(row.cells.At(0).toString()) < 0)
                AddOnTop(List::Inbox, std::move(row));
        m_arrivedWhileReading.clear();
    });
    // ReadInbox is static and gets its own copy of the folder, so the worker uses no member of
    // this object.
    watcher->setFuture(QtConcurrent::run(&MainLists::ReadInbox, m_services.folders.InboxDir));
}

void MainLists::ShowInboxRows(IndexListing<ListRow> read)
{
    MessageList &list = ListOf(List::Inbox);
    // Only the entries are moved out; the skipped lines, the error and the path stay in read for
    // the report at the end.
    list.Model().SetRows(std::move(read.entries));
    // ReadInbox has put the rows in date order already, which is why ShowSortedBy stands here
    // where the other lists call SortBy.
    list.ShowSortedBy(InboxListModel::DateColumn, Qt::DescendingOrder);
    list.ApplyStoredWidths();
    list.SelectRow(0);
    ReportIndexRead(List::Inbox, read);
}

void MainLists::ShowSentItems()
{
    m_shown = List::SentItems;
    m_sentBuilt = true;
    MessageList &list = ListOf(List::SentItems);
    // The rows come from cOutBox without skipped lines or an error, so there is nothing to pass to
    // ReportIndexRead.
    list.Model().SetRows(SentItemsListModel::Read(m_services.sentItems));
    list.SortBy(SentItemsListModel::DateColumn, Qt::DescendingOrder);
    list.ApplyStoredWidths();
    list.SelectRow(0);
}

void MainLists::ShowEgcList()
{
    m_shown = List::Egc;
    m_egcBuilt = true;
    IndexListing<ListRow> read = ReadEgcList();
    MessageList &list = ListOf(List::Egc);
    list.Model().SetRows(std::move(read.entries));
    // Ordered by the first column, where the other lists use their date column.
    list.SortBy(0, Qt::DescendingOrder);
    list.ApplyStoredWidths();
    list.SelectRow(0);
    ReportIndexRead(List::Egc, read);
}

void MainLists::ShowInfoLog()
{
    m_shown = List::InfoLog;
    // The log is read anew at each showing. That is why AddInfoEntry can ignore entries while
    // another list is shown, and why there is no "built" flag for this list.
    const QList<InfoLogEntry> entries = m_services.infoLog.ReadLog();
    QList<ListRow> rows;
    rows.reserve(entries.size());
    for (const InfoLogEntry &entry : entries)
        // A line the log could not read comes back empty and shows nothing.
        if (entry.Time.isValid())
            rows.append(InfoLogListModel::RowOf(entry));
    MessageList &list = ListOf(List::InfoLog);
    list.Model().SetRows(std::move(rows));
    list.SortBy(InfoLogListModel::DateColumn, Qt::DescendingOrder);
    // As wide as the longest entry, and never narrower than a typical one.
    list.ApplyFirstWidths();
    // For an empty log the range runs from 0 to -1, which holds no row.
    list.WidenToRows(0, list.Model().rowCount() - 1);
}

IndexListing<ListRow> MainLists::ReadInbox(const QString &inboxDir)
{
    // May run on the worker thread, so it must keep to its argument and to static helpers.
    IndexListing<ListRow> read = RowsOf(LoadInboxList(inboxDir), [](const InboxEntry &entry) { return InboxListModel::RowOf(entry); });
    // Sorted here, where a long inbox takes its time off the window's thread.
    read.entries = ListModel::SortedByText(std::move(read.entries), InboxListModel::DateColumn, Qt::DescendingOrder);
    return read;
}

IndexListing<ListRow> MainLists::ReadEgcList() const
{
    return RowsOf(LoadEgcList(m_services.folders.EgcDir), [](const EgcEntry &entry) { return EgcListModel::RowOf(entry); });
}

void MainLists::ReportIndexRead(List list, const IndexListing<ListRow> &read)
{
    const Localisation &texts = m_services.texts;
    // Skipped lines are logged whether or not the read also failed, one log line for each.
    for (const QString &line : read.skipped)
        m_services.errorLog.AddLine(FormatMsg(texts.LoadResString(LineNotShown), {read.path, line}));
    if (!read.error)
        return;
    const RuntimeError &error = *read.error;
    const bool inbox = list == List::Inbox;
    QString report = ErrorReport::WithFileExplanation(texts, ErrorReport::Localised(texts, inbox ? InboxBuildError : EgcBuildError, error),
                                                      error.number, ErrorReport::UnknownFileName);
    // The hint about the path is added only when the path was not found, as it would mislead for
    // other errors.
    if (error.number == RuntimeError::PathNotFound)
        report += texts.LoadResString(inbox ? InboxPathHint : EgcPathHint);
    // An inbox error is shown at once through the prompt, with a title made by joining the word
    // and the number. An EGC error joins the queue of messages shown after the command.
    if (inbox) {
        if (m_services.prompt)
            m_services.prompt->Show(report, texts.LoadResString(Error) + QString::number(error.number), PromptButtons::Ok);
        return;
    }
    m_services.messages.PostMessageBox(report, NumberedErrorTitle(texts, error.number));
}

void MainLists::AddInboxRow(const InboxEntry &entry)
{
    // Three cases: during a background read the row is kept aside, as the finished read replaces
    // the model's rows; once the list is built it goes on top; before that it is left out, since
    // the first ShowInbox reads the index.
    if (m_inboxReading)
        m_arrivedWhileReading.append(InboxListModel::RowOf(entry));
    else if (m_inboxBuilt)
        AddOnTop(List::Inbox, InboxListModel::RowOf(entry));
}

void MainLists::AddEgcRow(const EgcEntry &entry)
{
    if (m_egcBuilt)
        AddOnTop(List::Egc, EgcListModel::RowOf(entry));
}

void MainLists::AddOnTop(List list, ListRow row)
{
    MessageList &shown = ListOf(list);
    // Asked before the insert, which may itself change what the current row is.
    const bool hadSelection = shown.CurrentRow() >= 0;
    shown.Model().InsertTop(std::move(row));
    if (!hadSelection)
        shown.SelectRow(0);
}

void MainLists::ReloadEgcList()
{
    if (!m_egcBuilt)
        return;
    IndexListing<ListRow> read = ReadEgcList();
    // The rows are in place before the error is reported, and read keeps what the report needs
    // after its entries are moved out.
    Refill(List::Egc, std::move(read.entries));
    ReportIndexRead(List::Egc, read);
}

void MainLists::RefillSentItems()
{
    // Before the first showing there is nothing to refresh: ShowSentItems reads the store itself.
    if (m_sentBuilt)
        Refill(List::SentItems, SentItemsListModel::Read(m_services.sentItems));
}

void MainLists::Refill(List list, QList<ListRow> rows)
{
    MessageList &shown = ListOf(list);
    const int current = shown.CurrentRow();
    // Taken before SetRows, which replaces the row it is read from.
    const QString name = current >= 0 ? shown.Model().Row(current).cells.At(0).toString() : QString();
    shown.Model().SetRows(std::move(rows));
    // The header's sort indicator is the record of the operator's chosen column and direction, and
    // the fresh rows are sorted by it.
    const QHeaderView &header = *shown.View().horizontalHeader();
    shown.SortBy(header.sortIndicatorSection(), header.sortIndicatorOrder());
    shown.FitRows();
    const int row = shown.Model().FindRow(name);
    // If row 3 was current and its message now stands at 5, row 5 is selected. If the message is
    // gone, 3 is passed again, which selects what took its place; in a shortened list that number
    // can lie past the end, and SelectRow has to deal with it.
    shown.SelectRow(row >= 0 ? row : current);
}

void MainLists::AddInfoEntry(const InfoLogEntry &entry)
{
    if (m_shown != List::InfoLog)
        return;
    MessageList &list = ListOf(List::InfoLog);
    list.Model().InsertTop(InfoLogListModel::RowOf(entry));
    // An entry longer than those shown widens its column: it is read whole.
    list.WidenToRows(0, 0);
}

void MainLists::OnLanguageChanged()
{
    // Hidden lists are refreshed too, but not sorted or fitted again; that happens when their Show
    // method next rebuilds them.
    for (const List list : {List::Inbox, List::SentItems, List::Egc, List::InfoLog})
        ListOf(list).Model().RefreshTexts();
    SetPopupCaptions();
    // The sent items keep their rows and selection. The other lists are built again from their
    // files, so the inbox and EGC list go back to their first row and first order.
    switch (m_shown) {
    case List::Inbox: ShowInbox(); break;
    case List::SentItems: FollowLanguage(List::SentItems); break;
    case List::Egc: ShowEgcList(); break;
    case List::InfoLog: ShowInfoLog(); break;
    case List::None: break;
    }
}

// The rows stay as they were read, in no language: each text is translated as it is drawn.
// Only an order by translated texts, and first widths, which fit the captions and the
// translated texts, change.
void MainLists::FollowLanguage(List list)
{
    MessageList &shown = ListOf(list);
    const QHeaderView &header = *shown.View().horizontalHeader();
    if (shown.Model().SortFollowsLanguage(header.sortIndicatorSection()))
        shown.SortBy(header.sortIndicatorSection(), header.sortIndicatorOrder());
    shown.FitRows();
}

bool MainLists::Open(List list)
{
    // False means only that no file was found missing. It is also the answer when nothing was
    // tried: no viewer, no current row or a distress alert. Step relies on this and moves the
    // selection back on true alone.
    if (!m_services.opener || !HoldsMessages(list))
        return false;
    MessageList &shown = ListOf(list);
    const int row = shown.CurrentRow();
    if (row < 0)
        return false;
    shown.SelectRow(row);
    const ListRow &item = shown.Model().Row(row);
    // Left before LoadText, so the viewer stays on what it was showing.
    if (list == List::SentItems && item.cells.At(SentItemsListModel::BitsColumn) == SentItemsListModel::DistressAlertBits)
        return false;
    // The two flags tell the viewer whether there is a row below and a row above. With 5 rows and
    // row 4 open, 4 < 4 is false and 4 > 0 is true: previous only.
    const bool missing = m_services.opener->LoadText(FolderOf(list), item.cells.At(0).toString(),
                                                    row < shown.Model().rowCount() - 1, row > 0, KindOf(list));
    // A message whose file is missing was not read, so its row stays as it was.
    if (!missing)
        shown.Model().SetBold(row, false);
    return missing;
}

void MainLists::Step(List list, int rows)
{
    if (!HoldsMessages(list))
        return;
    MessageList &shown = ListOf(list);
    const int row = shown.CurrentRow();
    // At either end nothing happens: from row 0 a step of -1 gives -1, and from the last row a
    // step of 1 gives rowCount.
    const int to = row + rows;
    if (row < 0 || to < 0 || to >= shown.Model().rowCount())
        return;
    // Selected first because Open works on the current row. On a distress alert Open returns false
    // and the selection stays there, so the next step goes on past it: from row 2 to the alert at
    // 3, then to 4.
    shown.SelectRow(to);
    if (Open(list))
        shown.SelectRow(row);
    // The viewer was told the steps of the row it tried, or nothing for a distress alert it
    // never opens; its buttons go on from the row selected now.
    if (m_services.opener) {
        const int current = shown.CurrentRow();
        m_services.opener->SetStepsAvailable(current < shown.Model().rowCount() - 1, current > 0);
    }
}

void MainLists::DeleteSelected(List list)
{
    // One run at a time for all lists together. While a question waits for its answer the run is
    // still there, and a further delete command is ignored.
    if (m_deleteRun || !HoldsMessages(list))
        return;
    MessageList &shown = ListOf(list);
    DeleteRun run{list, {}};
    // Names are kept and not row numbers, because messages may arrive or the list be refilled
    // while a question is open.
    for (const int row : shown.SelectedRowsBottomUp())
        run.names.append(shown.Model().Row(row).cells.At(0).toString());
    if (run.names.isEmpty())
        return;
    m_deleteRun = std::move(run);
    ContinueDelete();
}

void MainLists::ContinueDelete()
{
    // An answer given while the question is being shown continues the loop below.
    if (m_continuingDelete)
        return;
    // Marks the loop as running. If the prompt answers inside Show, Answer's own call to
    // ContinueDelete returns at once and this loop takes the next name; if the answer comes later,
    // the loop has ended and that call starts it again.
    m_continuingDelete = true;
    // Stops while a question is open. With c, b and a to delete, the loop asks for c and leaves;
    // the answer takes c off the list, and the loop resumes with b.
    while (m_deleteRun && !m_deleteRun->asking && !m_deleteRun->names.isEmpty()) {
        if (!m_deleteRun->ask) {
            DeleteOne(m_deleteRun->list, m_deleteRun->names.takeFirst());
            continue;
        }
        // Without a prompt nobody can agree, and since a run starts with ask set, it ends here
        // before anything is deleted.
        if (!m_services.prompt) {
            m_deleteRun.reset();
            break;
        }
        // The EGC list's question mark follows the name as the language writes it (French puts a
        // blank before it); the other lists' come after a blank in every language.
        const QString question = m_services.texts.LoadResString(DeletePrompt) + PathHelpers::AddBackslash(FolderOf(m_deleteRun->list))
            + m_deleteRun->names.first()
            + (m_deleteRun->list == List::Egc ? m_services.texts.LoadResString(QuestionMark) : QStringLiteral(" ?"));
        // Set before Show, which may call Answer straight away: Answer ignores a reply when no
        // question is marked open.
        m_deleteRun->asking = true;
        m_services.prompt->Show(question, QString(), PromptButtons::YesYesToAllNoToAll,
                                [this](PromptAnswer answer) { Answer(answer); });
    }
    // Frees the way for the next DeleteSelected. A name stays in the list until its question is
    // answered, so an open question keeps the run alive.
    if (m_deleteRun && !m_deleteRun->asking && m_deleteRun->names.isEmpty())
        m_deleteRun.reset();
    m_continuingDelete = false;
}

void MainLists::Answer(PromptAnswer answer)
{
    // A reply that comes when the run has ended or no question is open has nothing to act on.
    if (!m_deleteRun || !m_deleteRun->asking)
        return;
    m_deleteRun->asking = false;
    // The name leaves the list whatever the answer, so a plain "No" simply goes on to the next
    // one.
    const QString name = m_deleteRun->names.takeFirst();
    switch (answer) {
    case PromptAnswer::NoToAll: m_deleteRun.reset(); return;
    // "Yes to all" deletes this message too; with ask off, the loop then takes the remaining names
    // without a question.
    case PromptAnswer::YesToAll: m_deleteRun->ask = false; [[fallthrough]];
    case PromptAnswer::Yes: DeleteOne(m_deleteRun->list, name); break;
    default: break;
    }
    ContinueDelete();
}

void MainLists::DeleteOne(List list, const QString &name)
{
    const std::optional<RuntimeError> error = list == List::SentItems
        ? m_services.sentItems.DeleteMessage(name)
        : MessageIndexEdits::DeleteMessage(FolderOf(list), IndexOf(list), name);
    // The row stays when its message could not be deleted, and the run goes on with the next name.
    if (error) {
        ShowDeleteError(list, *error);
        return;
    }
    MessageList &shown = ListOf(list);
    // Looked up only now, since rows may have moved since the run began. A refill may even have
    // removed it already, and then no row is left to take out.
    const int row = shown.Model().FindRow(name);
    if (row < 0)
        return;
    const int current = shown.CurrentRow();
    shown.Model().RemoveRowAt(row);
    // Keeps the selection on its message. With row 5 current, removing row 3 moves it to 4 and
    // removing row 7 leaves it at 5; removing row 5 itself selects the one that slides up into its
    // place.
    shown.SelectRow(current > row ? current - 1 : current);
}

void MainLists::ShowDeleteError(List list, const RuntimeError &error)
{
    const Localisation &texts = m_services.texts;
    QString report;
    // Inbox and sent-items reports name the command in fixed text, while the EGC report uses a
    // translated string. The inbox and EGC hints are added here whatever the error number; the
    // sent items have none.
    switch (list) {
    case List::Inbox:
        report = ErrorReport::WithFileExplanation(texts, ErrorReport::Plain(texts, QStringLiteral("MainForm.InMsgDelete_Click"), error),
                                                  error.number, ErrorReport::UnknownFileName)
            + InboxDeletePathHint;
        break;
    case List::SentItems:
        report = ErrorReport::WithFileExplanation(texts, ErrorReport::Plain(texts, QStringLiteral("MainForm.OutMsgDelete_Click"), error),
                                                  error.number, ErrorReport::UnknownFileName);
        break;
    default:
        report = ErrorReport::WithFileExplanation(texts, ErrorReport::Localised(texts, EgcDeleteError, error), error.number,
                                                  ErrorReport::UnknownFileName)
            + texts.LoadResString(EgcPathHint);
        break;
    }
    m_services.messages.PostMessageBox(report, NumberedErrorTitle(texts, error.number));
}

void MainLists::MarkUnread(List list)
{
    if (list != List::Inbox && list != List::Egc)
        return;
    MessageList &shown = ListOf(list);
    // Bottom row first, so the last number in this list is the topmost selected row, which the
    // selection returns to below.
    const QList<int> rows = shown.SelectedRowsBottomUp();
    int rewritten = 0;
    for (const int row : rows) {
        shown.Model().SetBold(row, true);
        const MessageIndexEdits::MarkResult marked
            = MessageIndexEdits::MarkUnread(FolderOf(list), IndexOf(list), shown.Model().Row(row).cells.At(0).toString());
        if (marked.error)
            ShowMarkError(list, *marked.error);
        // Only messages whose outcome is Marked are counted; if none is, the inbox is not read
        // again.
        if (marked.outcome == MessageIndexEdits::MarkOutcome::Marked)
            ++rewritten;
    }
    // The inbox is read again from its index, in date order whatever sort was chosen, and the
    // selection goes back to the row the command was on. Each message marked counts as one
    // opening of the inbox for the hot list, as its own rebuild would.
    if (list != List::Inbox || rewritten == 0)
        return;
    // Read directly even when background reading is on, so the rows are there for the selection
    // that follows.
    ShowInboxRows(ReadInbox(m_services.folders.InboxDir));
    // The list cannot be empty here, as rewritten is above 0. With rows 7, 4 and 2 marked, row 2
    // is selected, by its number and not by its message.
    shown.SelectRow(rows.last());
    if (m_services.countUse)
        for (int use = 0; use < rewritten; ++use)
            m_services.countUse(InboxMenuCaption, 0);
}

void MainLists::ShowMarkError(List list, const RuntimeError &error)
{
    const Localisation &texts = m_services.texts;
    const QString report = list == List::Inbox
        ? ErrorReport::Plain(texts, QStringLiteral("MainForm.InboxMarkUnread_Click"), error)
        : ErrorReport::Localised(texts, EgcMarkUnreadError, error);
    QString text = ErrorReport::WithFileExplanation(texts, report, error.number, ErrorReport::UnknownFileName);
    // The inbox hint is added for any error, the EGC hint only when the path was not found.
    if (list == List::Inbox)
        text += InboxDeletePathHint;
    else if (error.number == RuntimeError::PathNotFound)
        text += texts.LoadResString(EgcPathHint);
    m_services.messages.PostMessageBox(text, NumberedErrorTitle(texts, error.number));
}

void MainLists::SortByColumn(List list)
{
    if (!HoldsMessages(list))
        return;
    Entry &entry = EntryOf(list);
    // An empty optional equals no value, so the first use gives ascending, the second descending,
    // the third ascending again. The order is kept in the entry and not in the rows, so building
    // the list again does not reset it.
    entry.sortOrder = entry.sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    entry.list->SortSelectedByTexts(*entry.sortOrder);
}

void MainLists::RequestConfirmation()
{
    MessageList &shown = ListOf(List::SentItems);
    const int row = shown.CurrentRow();
    // With no current row the request is still made, with empty texts, and ConfirmationRequest
    // decides what to do with them.
    if (row < 0) {
        m_services.confirmation.Request(QString(), QString(), QString());
        return;
    }
    const PackedCells &cells = shown.Model().Row(row).cells;
    m_services.confirmation.Request(cells.At(0).toString(), cells.At(SentItemsListModel::LesColumn).toString(),
                                    cells.At(SentItemsListModel::RefNoColumn).toString());
}
