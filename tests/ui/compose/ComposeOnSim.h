#pragma once

#include "compose/ComposeWindows.h"
#include "main_menus/MainMenus.h"
#include "main_window/MainForm.h"
#include "message_windows/SendingForm.h"
#include "password_windows/VerifyTransmitPasswordForm.h"

#include "core/messages/sending/SendingOnSim.h"
#include "ui/main_window/TestWindowOptions.h"
#include "ui/ui_support/ScriptedDialogs.h"

#include "addressbook/IAddressWindows.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

// Stands in for the address book's chooser and card: the chooser picks the candidate named
// in chosenName (none when empty), the card keeps the text it was opened with when
// cardKeeps is set; a test stores the card's entry through cardSaved.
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
    bool AddressCardForNewEntry(const QString &text, Saved saved) override
    {
        cardCalls.append(text);
        cardSaved = std::move(saved);
        return cardKeeps;
    }

    QString chosenName;
    bool cardKeeps = false;
    QList<std::pair<QString, QStringList>> chooserCalls;
    QStringList cardCalls;
    Saved cardSaved;   // what the card tells when the crew stores the new entry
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
        window.Hooks().countUse = [this](int item, int parent) { uses.append({item, parent}); };
        if (!s.ready)
            return;
        AppRoot &root = s.Root();
        root.Settings().SetIniValue(QStringLiteral("[Default LES West]"), QStringLiteral("002"), true);
        ready = root.Book().AddEntry({QStringLiteral("Tx1"), 1, 1, QStringLiteral("0047555123"), {}})
            == AddressBook::AddResult::Added;
        window.show();
        s.rig.sim.ClearCommandLog();
    }

    MainWindowOptions Options()
    {
        MainWindowOptions options = TestWindowOptions(s.Root(), platformDialogs);
        options.addressWindows = &addressWindows;
        options.chooseFile = [this](QWidget *, const QString &title, const QString &, const QStringList &fileTypes) {
            chooseTitles.append(title);
            chooseTypes.append(fileTypes);
            return chosenFile;
        };
        return options;
    }

    QLineEdit *Field(const char *name) { return window.findChild<QLineEdit *>(QLatin1String(name)); }
    // The message typed into the window with the subject "Noon report" and sent with the send
    // dialog's OK; false when the dialog did not open.
    bool SendFromWindow(const QString &to, const QString &text)
    {
        Field("ToFieldText")->setText(to);
        Field("SubjectFieldText")->setText(QStringLiteral("Noon report"));
        Editor()->setPlainText(text);
        compose->SendMessage_Click();
        if (Dialog() == nullptr)
            return false;
        Dialog()->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
        return true;
    }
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
    // No printer: a print goes nowhere unasked.
    ScriptedDialogs platformDialogs = [] {
        ScriptedDialogs dialogs;
        dialogs.hasPrinter = false;
        return dialogs;
    }();
    QList<std::pair<int, int>> uses;
    QString chosenFile;
    QStringList chooseTitles;   // the titles the open dialog was shown with
    QList<QStringList> chooseTypes;   // and the kinds of file it offered
    MainWindowAssembly program{s.Root(), Options()};
    MainForm &window = program.Window();
    ComposeWindows *compose = &program.Compose();
};
