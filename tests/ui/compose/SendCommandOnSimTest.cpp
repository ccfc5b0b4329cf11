// The send command of the real main window on the simulated transceiver: what it refuses and
// how, the transmit password in front of the send dialog, and the send dialog's own refusals.
#include "ComposeOnSim.h"

#include "support/RecordingPrinter.h"

#include "l10n/Localisation.h"
#include "passwords/AccessPasswords.h"
#include "status/MobileStatusField.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{
constexpr int SendMessageUse = 2020;

void Compose(ComposeOnSim &c, const QString &to, const QString &text = QStringLiteral("All well"))
{
    c.Field("ToFieldText")->setText(to);
    c.Field("SubjectFieldText")->setText(QStringLiteral("Noon report"));
    c.Editor()->setPlainText(text);
}

QPushButton *Ok(QWidget *window)
{
    return window->findChild<QPushButton *>(QStringLiteral("OKButton"));
}
}

// Every refusal leaves the message as it was and counts one use of the command.
TEST(SendCommandOnSim, EachRefusalIsToldAndTheMessageStays)
{
    const struct
    {
        const char *what;
        std::function<void(AppRoot &)> change;
        QString text;    // of the box
        QString title;
    } cases[] = {
        {"not connected", [](AppRoot &root) { root.Engine().MobileStatus().SetMobileStatus(0); },
         "Mobile not connected\r\n\r\nSending not allowed", "Info"},
        {"sending distress", [](AppRoot &root) { root.Engine().MobileStatus().SetMobileStatus(1); },
         "Sending Distress in progress!\r\n\r\nSending not allowed", "Info"},
        {"distress test", [](AppRoot &root) { root.Engine().MobileStatus().SetMobileStatus(6); },
         "Sending Distress in progress!\r\n\r\nSending not allowed", "Info"},
        {"link test", [](AppRoot &root) { root.Engine().MobileStatus().SetMobileStatus(2); },
         "Link Test in progress!\r\n\r\nSending not allowed", "Info"},
        {"no default LES",
         [](AppRoot &root) { root.Settings().SetIniValue(QStringLiteral("[Default LES West]"), QStringLiteral("000"), false); },
         "Please select Default LES and ISP provider!\r\n\r\nGo to Menu: <Setup>, <Set Default LES> and <Set Default ISP>",
         "Default LES & ISP FAILURE!"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        ComposeOnSim c;
        ASSERT_TRUE(c.s.ready && c.ready);
        Compose(c, QStringLiteral("Alice;"));
        c.s.Root().Engine().MobileStatus().SetMobileStatus(3);
        row.change(c.s.Root());
        c.window.Menus().Item(QStringLiteral("SendMessage"))->trigger();

        EXPECT_EQ(c.Dialog(), nullptr);
        ASSERT_EQ(c.Shown().size(), 1);
        EXPECT_EQ(c.Shown()[0].text, row.text);
        EXPECT_EQ(c.Shown()[0].title, row.title);
        EXPECT_EQ(c.Field("ToFieldText")->text(), QStringLiteral("Alice;"));
        EXPECT_EQ(c.Editor()->toPlainText(), QStringLiteral("All well"));
        EXPECT_EQ(c.uses, (QList<std::pair<int, int>>{{SendMessageUse, 0}}));
        EXPECT_TRUE(c.s.rig.Engine().Queue().Text().isEmpty());
    }
}

// With a transmit password a wrong one sends nothing and the right one opens the send
// dialog; a distress message is never asked for it and needs no provider.
TEST(SendCommandOnSim, TheTransmitPasswordStandsBeforeTheSendDialog)
{
    ComposeOnSim c;
    ASSERT_TRUE(c.s.ready && c.ready);
    AppRoot &root = c.s.Root();
    ASSERT_EQ(root.Passwords().Change(AccessPasswords::Which::Transmit, {}, QStringLiteral("Kelp42"), QStringLiteral("Kelp42")),
              AccessPasswords::ChangeResult::Changed);
    root.Engine().MobileStatus().SetMobileStatus(3);
    Compose(c, QStringLiteral("Alice;"));

    QTest::keyClick(c.Field("SubjectFieldText"), Qt::Key_Return, Qt::ControlModifier);
    VerifyTransmitPasswordForm *ask = c.compose->Send().PasswordWindow();
    ASSERT_NE(ask, nullptr);
    ASSERT_TRUE(ask->isVisible());
    EXPECT_EQ(c.Dialog(), nullptr);
    auto *box = ask->findChild<QLineEdit *>(QStringLiteral("Password"));
    EXPECT_EQ(box->maxLength(), 20);

    QTest::keyClicks(box, QStringLiteral("kelp42"));
    Ok(ask)->click();
    ASSERT_EQ(c.Shown().size(), 1);
    EXPECT_EQ(c.Shown()[0].text, QStringLiteral("Invalid Transmit Password!"));
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_TRUE(ask->isVisible());
    EXPECT_EQ(c.Dialog(), nullptr);

    QTest::keyClicks(box, QStringLiteral("Kelp42"));
    Ok(ask)->click();
    EXPECT_FALSE(ask->isVisible());
    ASSERT_NE(c.Dialog(), nullptr);
    Ok(c.Dialog())->click();
    EXPECT_EQ(c.s.Index().count('\n'), 1);
    ASSERT_TRUE(c.s.rig.Settle(ComposeOnSim::TickMs));
    EXPECT_EQ(c.Uploads(), QList<QByteArray>{"26121401.out"});

    // Distress: no password, no provider needed; one telex to the distress address.
    ASSERT_FALSE(root.Configuration().SetDefaultISPLes(0, QString()).has_value());
    root.Engine().Session().SetMessagePriority(1);
    Compose(c, QStringLiteral("SEARCH & RESCUE;"), QStringLiteral("Mayday"));
    c.compose->SendMessage_Click();
    EXPECT_FALSE(ask->isVisible());
    ASSERT_NE(c.Dialog(), nullptr);
    auto *confirmation = c.Dialog()->findChild<QCheckBox *>(QStringLiteral("ConfirmationCheck"));
    EXPECT_TRUE(confirmation->isChecked());
    EXPECT_FALSE(confirmation->isEnabled());
    Ok(c.Dialog())->click();
    EXPECT_EQ(root.Engine().Session().MessagePriority(), 0);
    const QList<QByteArray> lines = c.s.Index().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith("26121402.out;MRCC;002;Distress message;")) << lines[1].constData();
    EXPECT_TRUE(lines[1].contains(";SEARCH & RESCUE;;;")) << lines[1].constData();
    ASSERT_TRUE(c.s.rig.Settle(ComposeOnSim::TickMs));
    EXPECT_EQ(c.s.ReceivedLines().last().toStdString(), "tx 26121402.out -c 002 -s 0 -t 0 -l 0 -a -n -v\n");
    EXPECT_TRUE(c.s.Stored("26121402.out").startsWith("00000+\r\n")) << c.s.Stored("26121402.out").constData();
}

// A send that stops part-way keeps in the fields only what was not sent, and says what was;
// sending again, once the address is right, sends the rest alone.
TEST(SendCommandOnSim, APartWayFailureLeavesAResendOfWhatWasNotSent)
{
    ComposeOnSim c;
    ASSERT_TRUE(c.s.ready && c.ready);
    AppRoot &root = c.s.Root();
    ASSERT_EQ(root.Book().AddEntry({QStringLiteral("TxBad"), 1, 1, QStringLiteral("47-555"), {}}),
              AddressBook::AddResult::Added);
    root.Engine().MobileStatus().SetMobileStatus(3);
    Compose(c, QStringLiteral("Alice;Tx1;TxBad;"));
    c.Field("CCFieldText")->setText(QStringLiteral("Bob;"));
    c.compose->SendMessage_Click();
    ASSERT_NE(c.Dialog(), nullptr);
    Ok(c.Dialog())->click();

    // The e-mail group (Alice and Bob) went; the telex group (Tx1 and TxBad) could not.
    EXPECT_EQ(c.Field("ToFieldText")->text(), QStringLiteral("Tx1;TxBad;"));
    EXPECT_EQ(c.Field("CCFieldText")->text(), QString());
    EXPECT_EQ(c.Editor()->toPlainText(), QStringLiteral("All well"));
    EXPECT_EQ(c.window.ShownView(), MainForm::View::Editor);
    ASSERT_EQ(c.Shown().size(), 2);
    EXPECT_EQ(c.Shown()[0].text, QStringLiteral("A ConvertAddresses error occurred"));
    EXPECT_EQ(c.Shown()[1].text, QStringLiteral("An error occurred sending the message\r\n\r\n"
                                                "Already sent to, and taken out of the address fields: Alice, Bob"));
    EXPECT_EQ(c.Shown()[1].title, QStringLiteral("Error"));
    ASSERT_TRUE(c.s.rig.Settle(ComposeOnSim::TickMs));
    EXPECT_EQ(c.Uploads(), QList<QByteArray>{"26121401.out"});

    QByteArray book = FileBytes(root.Book().FilePath());
    ASSERT_TRUE(WriteFileBytes(root.Book().FilePath(), book.replace("47-555", "47555")));
    root.Book().ReadAddressBookFile();
    c.compose->SendMessage_Click();
    Ok(c.Dialog())->click();
    EXPECT_TRUE(c.Field("ToFieldText")->text().isEmpty());
    ASSERT_TRUE(c.s.rig.Settle(ComposeOnSim::TickMs));
    EXPECT_EQ(c.Uploads(), (QList<QByteArray>{"26121401.out", "26121402.out"}));
    EXPECT_EQ(c.s.Stored("26121402.out"), "47555123+\r\n47555+\r\n\r\nSubject: Noon report\r\nAll well");
}

// A file to send that is missing, or a message without text, is settled before anything is
// queued; the dialog stays for another choice.
TEST(SendCommandOnSim, AFileThatCannotBeReadOrAnEmptyTextIsSettledFirst)
{
    const struct
    {
        const char *what;
        bool fromFile;
        const char *fileBytes;   // null: no file
        QString editorText;
        std::deque<PromptAnswer> answers;
        QString shown;
        int sent;
    } cases[] = {
        {"missing file", true, nullptr, QStringLiteral("ignored"), {}, QStringLiteral("cannot be read; nothing was sent"), 0},
        {"file", true, "From file\r\n", QString(), {}, QString(), 1},
        {"empty editor, not sent", false, nullptr, QString(), {PromptAnswer::No}, QStringLiteral("no text"), 0},
        {"empty editor, sent all the same", false, nullptr, QString(), {PromptAnswer::Yes}, QStringLiteral("no text"), 1},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        ComposeOnSim c;
        ASSERT_TRUE(c.s.ready && c.ready);
        c.s.Root().Engine().MobileStatus().SetMobileStatus(3);
        c.chosenFile = c.s.rig.data.File(QStringLiteral("draft.txt"));
        if (row.fileBytes) {
            ASSERT_TRUE(WriteFileBytes(c.chosenFile, row.fileBytes));
        }
        c.s.rig.t.prompt.answers = row.answers;
        Compose(c, QStringLiteral("Tx1;"), row.editorText);
        c.compose->SendMessage_Click();
        SendingForm *dialog = c.Dialog();
        ASSERT_NE(dialog, nullptr);
        if (row.fromFile)
            dialog->findChild<QRadioButton *>(QStringLiteral("FileFromDiskOption"))->click();
        Ok(dialog)->click();
        EXPECT_EQ(c.s.Index().count('\n'), row.sent);
        QStringList shown;
        for (const RecordingPrompt::Shown &box : c.Shown())
            shown.append(box.text);
        if (row.shown.isEmpty())
            EXPECT_TRUE(shown.isEmpty());
        else
            EXPECT_TRUE(shown.size() == 1 && shown[0].contains(row.shown)) << shown.join(u'|').toStdString();
        EXPECT_EQ(c.Dialog() != nullptr && c.Dialog()->isVisible(), row.sent == 0);
        if (row.fileBytes) {
            EXPECT_EQ(c.s.SentFile("26121401.out"), "47555123+\r\n\r\nSubject: Noon report\r\nFrom file\r\n\r\n");
        }
    }
}

// The chooser of a file to send speaks the program's language: its title and the kinds of
// file it offers, text files first.
TEST(SendCommandOnSim, TheFileChooserIsTitledAndOffersItsKindsOfFileInTheLanguage)
{
    const struct
    {
        int language;
        const char *title;
        QStringList fileTypes;
    } cases[] = {{Localisation::French, "Ouvrir un fichier texte", {"Fichiers texte (*.txt)", "Tous les fichiers (*)"}},
                 {Localisation::Russian, "Открыть текстовый файл", {"Текстовые файлы (*.txt)", "Все файлы (*)"}},
                 {Localisation::English, "Open text file", {"Text Files (*.txt)", "All Files (*)"}}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.language);
        ComposeOnSim c;
        ASSERT_TRUE(c.s.ready && c.ready);
        c.s.Root().Texts().SetLanguage(row.language);
        c.s.Root().Engine().MobileStatus().SetMobileStatus(3);
        Compose(c, QStringLiteral("Tx1;"));
        c.compose->SendMessage_Click();
        SendingForm *dialog = c.Dialog();
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QRadioButton *>(QStringLiteral("FileFromDiskOption"))->click();
        EXPECT_EQ(c.chooseTitles, QStringList{QString::fromUtf8(row.title)});
        EXPECT_EQ(c.chooseTypes, QList<QStringList>{row.fileTypes});
    }
}

// The confirmation box follows the stored choice when the dialog opens, and keeps what the
// operator makes of it until OK, which stores it.
TEST(SendCommandOnSim, TheConfirmationBoxIsPresetOnceAndStoredByOk)
{
    ComposeOnSim c;
    ASSERT_TRUE(c.s.ready && c.ready);
    AppRoot &root = c.s.Root();
    root.Engine().MobileStatus().SetMobileStatus(3);
    root.User().WriteSetting(QStringLiteral("Brevanto"), QStringLiteral("Settings"), QStringLiteral("MsgConfirmation"),
                             QStringLiteral("0"));
    Compose(c, QStringLiteral("Tx1;"));
    c.compose->SendMessage_Click();
    auto *confirmation = c.Dialog()->findChild<QCheckBox *>(QStringLiteral("ConfirmationCheck"));
    EXPECT_FALSE(confirmation->isChecked());
    confirmation->click();
    c.Dialog()->repaint();
    c.compose->SendMessage_Click();   // the opener again, while the dialog is open
    EXPECT_TRUE(confirmation->isChecked());
    Ok(c.Dialog())->click();
    EXPECT_EQ(root.User().ReadSetting(QStringLiteral("Brevanto"), QStringLiteral("Settings"), QStringLiteral("MsgConfirmation"), {}),
              QStringLiteral("1"));
    ASSERT_TRUE(c.s.rig.Settle(ComposeOnSim::TickMs));
    EXPECT_TRUE(c.s.ReceivedLines().last().endsWith("-n -v\n")) << c.s.ReceivedLines().last().constData();

    // Cancelled and opened again before the closed dialog is released: a fresh one stays open.
    Compose(c, QStringLiteral("Tx1;"));
    c.compose->SendMessage_Click();
    c.Dialog()->findChild<QPushButton *>(QStringLiteral("CancelButton"))->click();
    c.compose->SendMessage_Click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(c.Dialog(), nullptr);
    EXPECT_TRUE(c.Dialog()->isVisible());
}

// With "Print Message upon sending" ticked the copy holds the subject line, when there is a
// subject, and then the whole text sent.
TEST(SendCommandOnSim, ThePrintedCopyHoldsTheSubjectAndTheWholeText)
{
    for (const auto &[subject, printed] : {std::pair{QStringLiteral("Noon report"), QStringLiteral("Noon report\r\nAll well\r\nMaster")},
                                           std::pair{QString(), QStringLiteral("All well\r\nMaster")}}) {
        ComposeOnSim c;
        ASSERT_TRUE(c.s.ready && c.ready);
        RecordingPrinter printer;
        c.s.Root().Messages().Printer().SetPrinter(&printer);
        c.s.Root().Engine().MobileStatus().SetMobileStatus(3);
        Compose(c, QStringLiteral("Tx1;"), QStringLiteral("All well\nMaster"));
        c.Field("SubjectFieldText")->setText(subject);
        c.compose->SendMessage_Click();
        ASSERT_NE(c.Dialog(), nullptr);
        c.Dialog()->findChild<QCheckBox *>(QStringLiteral("PrintCheck"))->setChecked(true);
        Ok(c.Dialog())->click();
        EXPECT_EQ(printer.printed, QStringList{printed});
        c.s.Root().Messages().Printer().SetPrinter(nullptr);
    }
}

// The message file and its line in the sent items are written in the code page of the
// interface's language: a letter that has no byte there would go out and be kept as "?", so
// the send dialog's OK sends nothing, names the letters and keeps the message as it is.
TEST(SendCommandOnSim, ALetterTheLanguagesCodePageCannotHoldSendsNothingAndIsNamed)
{
    const struct
    {
        const char *what;
        int language;
        QString subject;
        QString text;
        QString refused;
    } cases[] = {
        {"Cyrillic subject in English", Localisation::English, QStringLiteral("Ответ"), QStringLiteral("All well"),
         QStringLiteral("О т в е")},
        {"French text in Russian", Localisation::Russian, QStringLiteral("Ответ"), QStringLiteral("Caf\u00e9 cr\u00e8me"),
         QStringLiteral("\u00e9 \u00e8")},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        ComposeOnSim c;
        ASSERT_TRUE(c.s.ready && c.ready);
        c.s.Root().Texts().SetLanguage(row.language);
        const QByteArray index = c.s.Index();
        Compose(c, QStringLiteral("Alice;"), row.text);
        c.Field("SubjectFieldText")->setText(row.subject);
        c.compose->SendMessage_Click();
        ASSERT_NE(c.Dialog(), nullptr);
        Ok(c.Dialog())->click();
        ASSERT_EQ(c.Shown().size(), 1);
        EXPECT_TRUE(c.Shown()[0].text.endsWith(u' ' + row.refused)) << c.Shown()[0].text.toStdString();
        EXPECT_EQ(c.Field("ToFieldText")->text(), QStringLiteral("Alice;"));
        EXPECT_EQ(c.Field("SubjectFieldText")->text(), row.subject);
        EXPECT_EQ(c.Editor()->toPlainText(), row.text);
        ASSERT_TRUE(c.s.rig.Settle(ComposeOnSim::TickMs));
        EXPECT_TRUE(c.Uploads().isEmpty());
        EXPECT_EQ(c.s.Index(), index);
    }
}
