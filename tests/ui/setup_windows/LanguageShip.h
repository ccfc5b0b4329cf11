#pragma once

// A ship's program on the simulated transceiver in one language, what the crew typed into its
// files, and what its windows show of it: for the tests of a change of language.
#include "message_windows/AddressBookForm.h"
#include "message_windows/AddressBookWindows.h"
#include "setup_windows/LanguageSelect.h"
#include "setup_windows/SetupWindows.h"

#include "compose/EditorText.h"
#include "main_menus/MainMenus.h"
#include "main_window/MainForm.h"

#include "LanguageChange.h"
#include "sending/SendComposedMessage.h"
#include "templates/cDefaultMessage.h"

#include "l10n/LanguageChoice.h"
#include "settings/SettingsTable.h"

#include "core/messages/sending/SendingOnSim.h"
#include "support/StoredUserValue.h"
#include "ui/main_window/TestWindowOptions.h"

#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>

namespace LanguageShip
{
// What the crew typed in the first language.
struct Typed
{
    QString entry;       // an address-book entry, sent to (8 bit) with the subject and text
    QString subject;
    QString text;
    QString keyName;     // the message of F3
    QString keyText;
    QString signature;
};

// A ship's program on the simulated transceiver, started in a language on a data folder that
// outlives each run, with its main window over the root of the run.
struct ShipProgram
{
    explicit ShipProgram(int language)
    {
        if (!s->ready || !LanguageChoice(s->Root().User()).Store(language, false))
            return;
        dataPath = s->rig.data.Path();
        s->rig.t.root.reset();
        started = Start();
    }

    ~ShipProgram() { Stop(); }

    bool Start()
    {
        Stop();
        run = std::make_unique<StartedAgainOnSim>(dataPath);
        return run->started;
    }
    void Stop()
    {
        program.reset();
        run.reset();
    }
    MainForm &Window()
    {
        if (!program) {
            program = std::make_unique<MainWindowAssembly>(Root(), TestWindowOptions(Root()));
            program->Window().show();
        }
        return program->Window();
    }
    AppRoot &Root() { return run->Root(); }

    // Writes what the crew typed into the program's files.
    bool Write(const Typed &typed)
    {
        AppRoot &root = Root();
        if (root.Book().AddEntry({typed.entry, 0, 2, QStringLiteral("crew@port.example"), {}}) != AddressBook::AddResult::Added)
            return false;
        ComposedMessage message;
        message.fields[0] = typed.entry + u';';
        message.subject = typed.subject;
        message.text = typed.text;
        if (SendComposedMessage(root.Sending().ForTransmission(), message, {}).outcome.sentFiles != QStringList{"26121401.out"})
            return false;
        cDefaultMessage key(dataPath, root.Texts().TextCodePage());
        key.Init(3);
        return key.CreateMessage(typed.keyName, typed.keyText, {}, {}, {}, {})
            && root.Settings().SetIniValue(SettingsTable::SignatureName, typed.signature, true) && run->Settle();
    }

    // Chooses a language in Setup > Language... and presses OK, then waits for the files'
    // conversion to end, unless told not to.
    LanguageSelect *Choose(int row, bool wait = true)
    {
        Window().Menus().Item(QStringLiteral("mnuLanguage"))->trigger();
        LanguageSelect *form = program->Windows<SetupWindows>().LanguageWindow();
        if (!form)
            return nullptr;
        form->findChild<QListWidget *>(QStringLiteral("LanguageList"))->setCurrentRow(row);
        form->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
        return !wait || QTest::qWaitFor([this] { return !Root().Language().Running(); }) ? form : nullptr;
    }

    // The files the typed texts are kept in, with their bytes.
    QStringList FilePaths()
    {
        const QString outbox = Root().State().Folders.OutboxDir;
        return {Root().Settings().FilePath(), Root().Book().FilePath(), cDefaultMessage::FilePath(dataPath, 3),
                Root().SentItems().IndexPath(), QDir(outbox).filePath(QStringLiteral("26121401.out"))};
    }
    QList<QByteArray> Files()
    {
        QList<QByteArray> files;
        for (const QString &path : FilePaths())
            files.append(FileBytes(path));
        return files;
    }

    // What the windows show of the typed texts: the address book's entries, the sent items'
    // names, the F3 item, the signature the editor takes.
    QStringList Shown()
    {
        MainForm &window = Window();
        window.findChild<QPushButton *>(QStringLiteral("AddrbookButton"))->click();
        AddressBookForm *book = program->Windows<AddressBookWindows>().BookWindow();
        QStringList shown;
        if (!book)
            return shown;
        const auto *entries = book->findChild<QListWidget *>(QStringLiteral("List1"));
        for (int row = 0; row < entries->count(); ++row)
            shown.append(entries->item(row)->text());
        book->close();
        window.OutboxButton_Click();
        const QAbstractItemModel *sent = window.ListView(MainForm::View::SentItems)->model();
        for (int row = 0; sent && row < sent->rowCount(); ++row)
            shown.append(sent->index(row, 1).data().toString());
        shown.append(window.Menus().Item(QStringLiteral("mnuF(2)"))->text());
        window.EditorButton_Click();
        auto *editor = window.findChild<QPlainTextEdit *>(QStringLiteral("Editor"));
        editor->clear();
        window.Menus().Item(QStringLiteral("InsertSignature"))->trigger();
        shown.append(EditorText(*editor));
        return shown;
    }

    std::unique_ptr<SendingOnSim> s = std::make_unique<SendingOnSim>();
    QString dataPath;
    std::unique_ptr<StartedAgainOnSim> run;
    std::unique_ptr<MainWindowAssembly> program;
    bool started = false;
};

// Texts both code pages hold: "€" is 0x88 in Windows Cyrillic and 0x80 in Windows-1252, "«",
// "»" and "–" have the same bytes in both.
inline const Typed HeldByBoth{QStringLiteral("Port «Nord» €"), QStringLiteral("Dues € 40"), QStringLiteral("Paid – € 40"),
                              QStringLiteral("Fuel €"),        QStringLiteral("Bunker € 300"),
                              QStringLiteral("Capt. Ivanov\r\nM/V «Volga» – €")};

inline QStringList ShownAsWritten(const Typed &typed)
{
    return {QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Harbour"), typed.entry, typed.entry,
            QStringLiteral("F3 [") + typed.keyName + u']', typed.signature};
}

inline QString Stored(const ShipProgram &ship, const char *key)
{
    return StoredUserValue(ship.s->rig.data, QStringLiteral("Brevanto/MultiLang/") + QLatin1String(key));
}

constexpr int EnglishRow = 0;
constexpr int RussianRow = 1;
constexpr int FrenchRow = 2;
}
