#pragma once

#include "compose/ComposeWindows.h"
#include "lists/MainLists.h"
#include "main_window/MainForm.h"
#include "message_windows/SendingForm.h"
#include "password_windows/VerifyTransmitPasswordForm.h"
#include "ui_support/CommonDialogs.h"

#include "core/messages/sending/SendingOnSim.h"
#include "ui/main_window/MainFormServices.h"
#include "ui/ui_support/ScriptedDialogs.h"

#include "addressbook/IAddressWindows.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

// Stands in for the address book's chooser and card: the chooser picks the candidate named
// in chosenName (none when empty), the card keeps the text it was opened with when
// cardKeeps is set, as a card would once the crew saved the new entry.
class ScriptedAddressWindows final : public IAddressWindows
{
public:
    bool AddressListVisible() const override { return false; }
    void ChooseAddress(const QString &typed, const QStringList &candidates, Chosen chosen) override
    {
        chooserCalls.append({typed, candidates});
        chosen(candidates.contains(chosenName) ? std::optional<QString>(chosenName) : std::nullopt);
    }
    bool AddressCardVisible() const override { return false; }
    bool AddressCardForNewEntry(const QString &text) override
    {
        cardCalls.append(text);
        return cardKeeps;
    }

    QString chosenName;
    bool cardKeeps = false;
    QList<std::pair<QString, QStringList>> chooserCalls;
    QStringList cardCalls;
};

// The real main window with its lists and compose commands, on the program started on the
// simulated transceiver and ready to send (SendingOnSim): logged in to the West Atlantic,
// default LES 002, a default provider, and the address book of SendingOnSim with the telex
// entry "Tx1" besides.
struct ComposeOnSim
{
    static constexpr int TickMs = 20;

    ComposeOnSim()
    {
        platformDialogs.hasPrinter = false;   // a print goes nowhere unasked
        if (!s.ready)
            return;
        AppRoot &root = s.Root();
        root.Settings().SetIniValue(QStringLiteral("[Default LES West]"), QStringLiteral("002"), true);
        ready = root.Book().AddEntry({QStringLiteral("Tx1"), 1, 1, QStringLiteral("0047555123"), {}})
            == AddressBook::AddResult::Added;
        window.AttachLists(std::make_unique<MainLists>(
            MainLists::Services{root.Texts(), root.User(), root.State().Folders, root.SentItems(), root.InfoLog(),
                                root.ErrorLog(), root.ErrorQueue(), root.Prompt(), root.Confirmation(), nullptr},
            MainLists::Tables{*window.ListView(MainForm::View::Inbox), *window.ListView(MainForm::View::SentItems),
                              *window.ListView(MainForm::View::EgcList), *window.ListView(MainForm::View::InfoLog)}));
        compose = std::make_unique<ComposeWindows>(
            ComposeWindows::Services{
                {root.Engine().Session(), root.Book(), &addressWindows, root.Prompt(), root.Texts()},
                {root.Engine().Session(), root.Texts(), root.Settings(), root.User(), root.State().Folders, root.Prompt(),
                 dialogs, root.Commands(), root.Engine().Waits(), root.Engine().Replies(), root.Clock(),
                 [this](int item, int parent) { uses.append({item, parent}); },
                 [this](QWidget *, const QString &, const QString &) { return chosenFile; }},
                {root.Engine().MobileStatus(), root.Configuration(), root.Settings(), root.Passwords(),
                 [this](int item, int parent) { uses.append({item, parent}); },
                 {root.Sending(), root.Engine().Session(), root.User(), root.Texts(), root.Prompt(), root.Messages().Printer(),
                  root.State().Folders.DraftsDir, [this](QWidget *, const QString &, const QString &) { return chosenFile; }}}},
            window);
        compose->SetMenuHandlers(window.Menus());
        window.show();
        s.rig.sim.ClearCommandLog();
    }

    MainFormHooks Hooks()
    {
        MainFormHooks hooks = ServicesOf(s.Root()).hooks;
        hooks.send = [this] {
            if (compose)
                compose->SendMessage_Click();
        };
        hooks.enableEditorGui = [this](bool editable) {
            if (compose)
                compose->EnableEditorGUI(editable);
        };
        return hooks;
    }
    MainForm::Services WindowServices()
    {
        MainForm::Services services = ServicesOf(s.Root());
        services.hooks = Hooks();
        return services;
    }

    QLineEdit *Field(const char *name) { return window.findChild<QLineEdit *>(QLatin1String(name)); }
    QPlainTextEdit *Editor() { return window.findChild<QPlainTextEdit *>(QStringLiteral("Editor")); }
    SendingForm *Dialog() { return compose->Send().SendDialog(); }
    QList<RecordingPrompt::Shown> &Shown() { return s.rig.t.prompt.shown; }
    // The sent-items list as the window shows it, one row of texts per line.
    QList<QStringList> SentRows()
    {
        QList<QStringList> rows;
        const QAbstractItemModel *model = window.ListView(MainForm::View::SentItems)->model();
        for (int row = 0; model && row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells.append(model->index(row, column).data().toString());
            rows.append(cells);
        }
        return rows;
    }
    // The names of the files uploaded, in order.
    QList<QByteArray> Uploads()
    {
        QList<QByteArray> uploads;
        for (const QByteArray &line : s.ReceivedLines())
            if (line.startsWith("tr "))
                uploads.append(line.split(' ').at(1));
        return uploads;
    }

    SendingOnSim s;
    bool ready = false;
    ScriptedAddressWindows addressWindows;
    ScriptedDialogs platformDialogs;
    CommonDialogs dialogs{platformDialogs, s.Root().Saved(), s.Root().Engine().Printer(), s.Root().User(), s.Root().Texts(),
                          s.Root().ErrorQueue()};
    QList<std::pair<int, int>> uses;
    QString chosenFile;
    MainForm window{WindowServices()};
    std::unique_ptr<ComposeWindows> compose;
};
