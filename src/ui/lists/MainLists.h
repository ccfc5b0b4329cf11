#pragma once

#include "IMessageOpener.h"
#include "ListRow.h"
#include "MessageList.h"

#include "desktop/UserPrompt.h"
#include "files/IndexListing.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class ConfirmationRequest;
class ListModel;
class QAction;
class QMenu;
class Localisation;
class QTableView;
class UserSettings;
class cErrorLog;
class cErrorQueue;
class cInfoLog;
class cOutBox;
struct DataFolders;
struct EgcEntry;
struct InboxEntry;
struct InfoLogEntry;
struct RuntimeError;

// The four lists of the main window: received messages, sent items, EGCs and the info log.
// Each is built from its file when it is shown, follows what arrives while the program runs,
// and carries the operator's commands on its rows: open, step to the next (the row below)
// and the previous (the row above), delete, mark unread, request a confirmation, sort.
class MainLists : public QObject
{
    Q_OBJECT

public:
    enum class List
    {
        None,
        Inbox,
        SentItems,
        Egc,
        InfoLog
    };

    struct Services
    {
        const Localisation &texts;
        UserSettings &user;
        const DataFolders &folders;
        cOutBox &sentItems;
        cInfoLog &infoLog;
        cErrorLog &errorLog;        // index lines a list cannot show
        cErrorQueue &messages;      // errors of a command, shown after it
        IUserPrompt *prompt;        // the delete question and errors shown at once
        ConfirmationRequest &confirmation;
        IMessageOpener *opener;     // the message viewer; without one nothing opens
        // One use of a command for the hot list, by its caption's string id and its menu's.
        std::function<void(int itemId, int parentId)> countUse = {};
    };

    // The main window's tables, one per list.
    struct Tables
    {
        QTableView &inbox;
        QTableView &sentItems;
        QTableView &egc;
        QTableView &infoLog;
    };

    MainLists(Services services, Tables tables, QObject *parent = nullptr);
    ~MainLists() override;

    // The view buttons: each builds its list afresh from its file, newest first, the first
    // row selected, and makes it the list shown.
    void ShowInbox();
    // The program reads the inbox index on a worker thread, so that a long one never holds
    // the window: the list stands empty until the read is done, then fills, with what arrived
    // meanwhile on top. Off, the list is whole when ShowInbox returns.
    void ReadInboxInBackground(bool on) { m_inboxInBackground = on; }
    void ShowSentItems();
    void ShowEgcList();
    void ShowInfoLog();
    List Shown() const { return m_shown; }
    // The main window shows something else: no list is shown.
    void HideLists() { m_shown = List::None; }

    MessageList &ListOf(List list);

    // What arrives while the program runs. A new message or EGC goes on top of its list once
    // the list was built, the selection staying on the message it was on; an info-log entry
    // goes on top while the info log is shown.
    bool InboxListBuilt() const { return m_inboxBuilt; }
    bool EgcListBuilt() const { return m_egcBuilt; }
    void AddInboxRow(const InboxEntry &entry);
    void AddEgcRow(const EgcEntry &entry);
    // The EGC index changed behind the list: its rows are read again.
    void ReloadEgcList();

    // Opens the current row of the inbox, sent-items or EGC list; true when it was not shown
    // (its file is missing). A distress alert in the sent items is never opened.
    bool Open(List list);
    // The viewer's Next and Previous: the row below or above is opened; when its file is
    // missing the selection goes back to the message the viewer still shows. The viewer's
    // buttons then step from the row selected.
    void Next(List list) { Step(list, 1); }
    void Previous(List list) { Step(list, -1); }
    // Deletes the selected rows, bottom up, asking for each until told "Yes to all";
    // "No to all" ends the run.
    void DeleteSelected(List list);
    // Marks the selected rows of the inbox or EGC list unread, in the list and the index.
    void MarkUnread(List list);
    // "Sort by Column": by the texts of the first column, ties by the next and so on, the
    // selected rows among themselves when several are selected; ascending the first time in
    // a run, then each time the other way, also after the list was built again.
    void SortByColumn(List list);
    // "Request Confirmation" on the current sent item.
    void RequestConfirmation();

private:
    struct Entry;
    struct DeleteRun
    {
        List list;
        QStringList names;   // still to go, bottom row first
        bool ask = true;
        bool asking = false;
    };

    // One item of a list's pop-up menu: its control name, caption and command.
    struct PopupItem
    {
        const char *name;
        int captionId;
        std::function<void()> command;
    };
    // The pop-up menu the right mouse button shows on the list's table.
    void AddPopup(QTableView &view, const char *name, const QList<PopupItem> &items);
    void SetPopupCaptions();

    Entry &EntryOf(List list);
    std::unique_ptr<Entry> MakeEntry(List list, std::unique_ptr<ListModel> model, QTableView &view,
                                     std::optional<MessageList::StoredWidths> widths);
    void OnLanguageChanged();
    // The list shown goes on in the new language with its rows, order and selection.
    void FollowLanguage(List list);
    void AddInfoEntry(const InfoLogEntry &entry);
    // A row on top of a list; the first row becomes the selection when there was none.
    void AddOnTop(List list, ListRow row);
    void RefillSentItems();
    // Puts rows in place of the list's own, keeping its order and the selection on the
    // message it was on.
    void Refill(List list, QList<ListRow> rows);
    // Lines the list could not show go to the error log; a read error is told the operator.
    void ReportIndexRead(List list, const IndexListing<ListRow> &read);
    // The inbox or EGC index as rows of its list; the inbox's sorted newest first.
    static IndexListing<ListRow> ReadInbox(const QString &inboxDir);
    void ShowInboxRows(IndexListing<ListRow> read);
    void ReadInboxOnWorker();
    IndexListing<ListRow> ReadEgcList() const;
    QString FolderOf(List list) const;

    void Step(List list, int rows);
    void ContinueDelete();
    void Answer(PromptAnswer answer);
    void DeleteOne(List list, const QString &name);
    void ShowDeleteError(List list, const RuntimeError &error);
    void ShowMarkError(List list, const RuntimeError &error);

    Services m_services;
    std::unique_ptr<Entry> m_inbox;
    std::unique_ptr<Entry> m_sent;
    std::unique_ptr<Entry> m_egcList;
    std::unique_ptr<Entry> m_info;
    List m_shown = List::None;
    bool m_inboxBuilt = false;
    bool m_inboxInBackground = false;
    quint64 m_inboxReads = 0;   // the latest read, whose rows the list waits for
    bool m_inboxReading = false;
    QList<ListRow> m_arrivedWhileReading;
    bool m_sentBuilt = false;
    bool m_egcBuilt = false;
    std::optional<DeleteRun> m_deleteRun;
    bool m_continuingDelete = false;
    QList<std::pair<QAction *, int>> m_popupCaptions;
    // Owned by their tables; gone with these lists all the same.
    QList<QPointer<QMenu>> m_popups;
};
