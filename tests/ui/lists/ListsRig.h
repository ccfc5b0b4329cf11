/*
 * Builds MainLists over four table views that the rig owns and gives tests short ways to read what
 * the lists hold. One constructor makes its own temporary folder and root; the other borrows a
 * root and prompt, which must outlive the rig. Both end in Build, which hands the views, the
 * services and the recording opener to MainLists. The reading helpers ask the model, so row
 * numbers follow its current sort order.
 */
#pragma once

#include "lists/ListModel.h"
#include "lists/MainLists.h"

#include "support/FileBytes.h"
#include "support/TestRoot.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QTableView>
#include <memory>

// Stands in for the message viewer: records what it was asked to show and reports the files
// named missing as not there.
class RecordingOpener final : public IMessageOpener
{
public:
    struct Call
    {
        QString folder;
        QString fileName;
        bool next;
        bool previous;
        Kind kind;
        // Compares every field, so a test can check a whole list of calls at once.
        friend bool operator==(const Call &, const Call &) = default;
    };

    // True means the file is not there. The call and its step flags are recorded in either case.
    bool LoadText(const QString &folder, const QString &fileName, bool nextAvailable, bool previousAvailable, Kind kind) override
    {
        calls.append({folder, fileName, nextAvailable, previousAvailable, kind});
        steps = {nextAvailable, previousAvailable};
        return missing.contains(fileName);
    }
    // Changes the steps without adding to the calls, so the calls hold loads only.
    void SetStepsAvailable(bool nextAvailable, bool previousAvailable) override { steps = {nextAvailable, previousAvailable}; }

    QList<Call> calls;
    // What the Next and Previous buttons were told last.
    std::pair<bool, bool> steps;
    // Matched by exact file name; the folder is not looked at.
    QStringList missing;
};

// The main window's lists over tables of their own, on a root with its inbox, sent-items and
// EGC folders in a temporary data folder.
struct ListsRig
{
    using List = MainLists::List;

    ListsRig()
    {
        ownData = std::make_unique<TempDataFolder>();
        ownRoot = std::make_unique<TestRoot>(ownData->Path());
        DataFolders &folders = ownRoot->root->State().Folders;
        folders.InboxDir = ownData->File(QStringLiteral("Inbox"));
        folders.OutboxDir = ownData->File(QStringLiteral("Sent items"));
        folders.EgcDir = ownData->File(QStringLiteral("EGC"));
        // The folders exist before the lists are built, so a test can write an index at once; one
        // that needs a missing folder has to remove it.
        for (const QString &folder : {folders.InboxDir, folders.OutboxDir, folders.EgcDir})
            QDir().mkpath(folder);
        Build(*ownRoot->root, ownRoot->prompt);
    }

    // A rig over a root made elsewhere (one started on the simulated transceiver).
    ListsRig(AppRoot &root, RecordingPrompt &prompt) { Build(root, prompt); }

    AppRoot &Root() { return *m_root; }
    QString Inbox() const { return m_root->State().Folders.InboxDir; }
    QString Sent() const { return m_root->State().Folders.OutboxDir; }
    QString Egc() const { return m_root->State().Folders.EgcDir; }

    MessageList &ListOf(List list) { return lists->ListOf(list); }
    ListModel &Model(List list) { return ListOf(list).Model(); }
    QTableView &View(List list) { return ListOf(list).View(); }

    // The texts the view shows, row by row.
    QList<QStringList> Rows(List list)
    {
        QList<QStringList> rows;
        for (int row = 0; row < Model(list).rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < Model(list).columnCount(); ++column)
                cells.append(Cell(list, row, column));
            rows.append(cells);
        }
        return rows;
    }
    QStringList Column(List list, int column)
    {
        QStringList cells;
        for (int row = 0; row < Model(list).rowCount(); ++row)
            cells.append(Cell(list, row, column));
        return cells;
    }
    QString Cell(List list, int row, int column) { return Model(list).data(Model(list).index(row, column)).toString(); }
    // Column 3 stands for the whole row.
    bool Bold(List list, int row) { return Model(list).data(Model(list).index(row, 3), Qt::FontRole).value<QFont>().bold(); }
    // Column 1 stands for the whole row. Without a colour from the model the value is an invalid
    // QColor, which differs from red, so the answer is false.
    bool Red(List list, int row)
    {
        return Model(list).data(Model(list).index(row, 1), Qt::ForegroundRole).value<QColor>() == QColor(Qt::red);
    }
    // The file name in column 0 of the current row, empty without one.
    QString CurrentName(List list)
    {
        const int row = ListOf(list).CurrentRow();
        return row < 0 ? QString() : Cell(list, row, 0);
    }
    // Selects whole rows from first to last and drops any earlier selection. The first row becomes
    // the current one and stays it, as the second call only adds to the selection: 1 and 3 select
    // rows 1, 2 and 3 with row 1 current.
    void SelectRows(List list, int first, int last)
    {
        QItemSelectionModel &selection = *View(list).selectionModel();
        selection.setCurrentIndex(Model(list).index(first, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        selection.select(QItemSelection(Model(list).index(first, 0), Model(list).index(last, 0)),
                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // The lists again, asking through another prompt.
    void UsePrompt(IUserPrompt *other)
    {
        // The old lists go before the new ones are made; a plain assignment would build the new
        // ones first, with both on the same views for a while.
        lists.reset();
        lists = std::make_unique<MainLists>(Services(other), MainLists::Tables{inboxView, sentView, egcView, infoView});
    }
    QString ErrorLog() const { return QString::fromLatin1(FileBytes(m_root->Configuration().DataPath() + QStringLiteral("/ErrorLog.txt"))); }

    // Members are destroyed in reverse order: the lists go first, while the views, opener and root
    // they were given still exist, and the data folder goes last. Both pointers here stay empty
    // when the root is borrowed.
    std::unique_ptr<TempDataFolder> ownData;
    std::unique_ptr<TestRoot> ownRoot;
    QTableView inboxView;
    QTableView sentView;
    QTableView egcView;
    QTableView infoView;
    RecordingOpener opener;
    // Not owned. It stays on the recording prompt after UsePrompt, so questions put to the other
    // prompt do not show up here.
    RecordingPrompt *prompt = nullptr;
    std::unique_ptr<MainLists> lists;

private:
    void Build(AppRoot &root, RecordingPrompt &recordingPrompt)
    {
        // Has to be set before Services is called, which reads the root through it.
        m_root = &root;
        prompt = &recordingPrompt;
        lists = std::make_unique<MainLists>(Services(&recordingPrompt), MainLists::Tables{inboxView, sentView, egcView, infoView});
    }

    // The values are matched by position, so their order must follow the fields of
    // MainLists::Services. Only the prompt differs between calls on the same rig.
    MainLists::Services Services(IUserPrompt *asking)
    {
        AppRoot &root = *m_root;
        return {root.Texts(),    root.User(),     root.State().Folders, root.SentItems(),   root.InfoLog(),
                root.ErrorLog(), root.ErrorQueue(), asking,             root.Confirmation(), &opener};
    }

    AppRoot *m_root = nullptr;
};
