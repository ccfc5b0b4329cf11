/*
 * Builds a complete main window for tests and gives short ways to operate its message viewer,
 * editor and lists. The rig either starts its own root on a temporary data folder or borrows a
 * root and prompt started elsewhere, and Root() and Prompt() hide which of the two is in use. Test
 * code drives the windows through Click, Table and Editor, then reads the outcome from Shown,
 * Posted, uses and the recorded save questions. The members are built in the order declared, and
 * the program is built from Root() and Options(), so whatever those two read has to be declared
 * above it.
 */
#pragma once

#include "lists/ListModel.h"
#include "lists/MainLists.h"
#include "main_window/MainForm.h"
#include "message_windows/DefineSignatureForm.h"
#include "message_windows/MessageForm.h"
#include "message_windows/MessageWindows.h"
#include "ui_support/CommonDialogs.h"
#include "ui_support/IPlatformDialogs.h"

#include "support/FileBytes.h"
#include "support/ListFolders.h"
#include "support/PdfPrint.h"
#include "support/TestRoot.h"
#include "ui/main_window/TestWindowOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

// Stands in for the platform's dialogs: Save-as answers savePath (cancelled while empty) and
// records what it was asked; the print dialog is always accepted.
class RecordingPlatformDialogs final : public IPlatformDialogs
{
public:
    // One call for a file name, kept as asked, so that a test can check the title, the proposed
    // path and the offered file types together.
    struct SaveQuestion
    {
        QString title;
        QString proposedPath;
        QStringList fileTypes;
    };

    std::optional<QString> SaveFileName(QWidget *owner, const QString &title, const QString &proposedPath) override
    {
        // Passing on an empty type list means that both kinds of question land in the same record;
        // an entry with no fileTypes may have come from here.
        return SaveFileNameOfTypes(owner, title, proposedPath, {});
    }
    std::optional<QString> SaveFileNameOfTypes(QWidget *, const QString &title, const QString &proposedPath,
                                               const QStringList &fileTypes) override
    {
        // Recorded before the answer is worked out, so a question that ends as cancelled is also
        // listed.
        saveQuestions.append({title, proposedPath, fileTypes});
        return savePath.isEmpty() ? std::nullopt : std::optional<QString>(savePath);
    }
    // Answers with an empty string whatever is asked.
    QString FolderName(QWidget *, const QString &, const QString &) override { return {}; }
    bool HasPrinter() override { return true; }
    bool ChoosePrinter(QWidget *, QPrinter &) override { return true; }

    QString savePath;
    QList<SaveQuestion> saveQuestions;
};

// The main window with its lists and the message windows, as the program wires them, on a
// data folder of the test's own with inbox, sent-items, EGC and drafts folders. PC prints go
// to a PDF file.
struct ViewerRig
{
    using List = MainLists::List;
    using Kind = IMessageOpener::Kind;

    // The body runs after the members are built, so the main window already exists, though not yet
    // shown, when the list folders and DraftsDir are set here.
    ViewerRig() : t(std::make_unique<TestRoot>(data.Path()))
    {
        DataFolders &folders = Root().State().Folders;
        MakeListFolders(folders, data);
        folders.DraftsDir = data.File(QStringLiteral("Drafts"));
        QDir().mkpath(folders.DraftsDir);
        Build();
    }

    // A rig over a root started elsewhere (on the simulated transceiver), keeping its folders.
    ViewerRig(AppRoot &started, RecordingPrompt &prompt) : external(&started), externalPrompt(&prompt)
    {
        // t stays null in this case, so nothing may reach through it directly; the borrowed root
        // and prompt are held by plain pointer and must outlive the rig.
        Build();
    }

    // Already called while the members are being built, to make the program, which is why t and
    // external are declared before it.
    AppRoot &Root() { return external ? *external : *t->root; }
    RecordingPrompt &Prompt() { return externalPrompt ? *externalPrompt : t->prompt; }
    QString Inbox() { return Root().State().Folders.InboxDir; }
    QString Sent() { return Root().State().Folders.OutboxDir; }
    QString Egc() { return Root().State().Folders.EgcDir; }
    QString Drafts() { return Root().State().Folders.DraftsDir; }

    MessageForm *Viewer() const { return windows->Viewer(); }
    template <class Control> Control *InViewer(const char *name) const
    {
        // Null both when no viewer is open and when it has no control of that name and type.
        return Viewer() ? Viewer()->findChild<Control *>(QLatin1String(name)) : nullptr;
    }
    // What the viewer's text box shows, with CR LF line ends.
    QString Shown() const
    {
        const auto *text = InViewer<QPlainTextEdit>("MessageText");
        return text ? text->toPlainText().replace(u'\n', QStringLiteral("\r\n")) : QString();
    }
    void Click(const char *name)
    {
        // A button that is missing is passed over without a failure, so a test has to check the
        // effect of the click.
        if (auto *button = InViewer<QAbstractButton>(name))
            button->click();
        Flush();
    }
    QPlainTextEdit *Editor() const { return window.findChild<QPlainTextEdit *>(QStringLiteral("Editor")); }
    QTableView &Table(List list) const
    {
        // Any list other than SentItems and Egc gives the inbox table.
        switch (list) {
        case List::SentItems: return *window.ListView(MainForm::View::SentItems);
        case List::Egc: return *window.ListView(MainForm::View::EgcList);
        default: return *window.ListView(MainForm::View::Inbox);
        }
    }
    QString CurrentName(List list) { return lists->ListOf(list).Model().Row(lists->ListOf(list).CurrentRow()).cells.At(0).toString(); }
    bool Bold(List list, int row)
    {
        // Reads the font of the first column only; a row for which the model gives no font yields
        // a default QFont, which is not bold.
        const ListModel &model = lists->ListOf(list).Model();
        return model.data(model.index(row, 0), Qt::FontRole).value<QFont>().bold();
    }

    QStringList Posted()
    {
        // Takes the messages off the queue until one with an empty text comes back, so a second
        // call returns only what was posted in between. A message posted as "Title" and "Text" is
        // returned as "Title: Text".
        QStringList texts;
        for (cErrorQueue::Message message = Root().ErrorQueue().DequeueMessage(); !message.text.isEmpty();
             message = Root().ErrorQueue().DequeueMessage())
            texts.append(message.title + QStringLiteral(": ") + message.text);
        return texts;
    }
    QString PdfPath() const { return data.File(QStringLiteral("printed.pdf")); }
    // Closed windows are released once the event loop has run.
    static void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // First member, hence destroyed last: the root and the windows work on this folder until they
    // are gone.
    TempDataFolder data;
    std::unique_ptr<TestRoot> t;
    AppRoot *external = nullptr;
    RecordingPrompt *externalPrompt = nullptr;
    RecordingPlatformDialogs platformDialogs;
    QList<std::pair<int, int>> uses;
    // Declared after platformDialogs and uses, which its options and hook refer to, so those two
    // still exist while the program is being destroyed.
    MainWindowAssembly program{Root(), Options()};
    MainForm &window = program.Window();
    MessageWindows *windows = &program.Messages();
    MainLists *lists = &program.Lists();

private:
    MainWindowOptions Options()
    {
        MainWindowOptions options = TestWindowOptions(Root(), platformDialogs);
        // The path is worked out at each print, and the lambda holds this, so the rig must stay
        // where it is while the program can print.
        options.makePrinter = [this] { return PdfPrinter(PdfPath()); };
        return options;
    }

    void Build()
    {
        // Set before the window is shown, so uses also holds anything counted during showing, as
        // pairs of item and parent in the order reported.
        window.Hooks().countUse = [this](int item, int parent) { uses.append({item, parent}); };
        window.resize(900, 640);
        window.show();
    }
};
