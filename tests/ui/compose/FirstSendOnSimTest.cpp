// The first message of a new user, sent as the README tells it, on the program put together as
// main() does it and started on the simulated transceiver.
#include "compose/ComposeWindows.h"
#include "message_windows/AddressBookWindows.h"
#include "message_windows/AddressCard.h"
#include "message_windows/SendingForm.h"

#include "ui/main_window/StartedAsMainOnSim.h"

#include "sent/OutboxStatus.h"

#include "text/TextCodec.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
// Columns of the sent-items list.
constexpr int ToColumn = 1;
constexpr int StatusColumn = 9;
}

// An e-mail address typed into To, the notice that it will be added to the address book, the
// new entry named on its card, then the subject and the text written and Send: the To field
// shows the entry's name once the card saved it, the unit receives the message for the
// address typed, and its sent-items line reads "Sending" once the unit has taken it.
TEST(FirstSendOnSim, AnAddressTypedIntoToIsNamedOnItsCardAndTheMessageGoesOut)
{
    const struct
    {
        int language;
        QString name;
        bool eightBit;   // a crew writing Cyrillic gives the entry 8-bit presentation
        QString subject;
        QString text;
    } cases[] = {
        {Localisation::English, QStringLiteral("Ops"), false, QStringLiteral("Noon report"), QStringLiteral("All well")},
        {Localisation::Russian, QStringLiteral("Диспетчер"), true, QStringLiteral("Полдень"), QStringLiteral("Всё в порядке")},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.language);
        StartedAsMainOnSim p(row.language);
        ASSERT_TRUE(p.started && p.settled);
        MainForm &window = p.Window();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, PollTicks::TimeoutMs));
        auto *to = window.findChild<QLineEdit *>(QStringLiteral("ToFieldText"));
        auto *subject = window.findChild<QLineEdit *>(QStringLiteral("SubjectFieldText"));
        QTest::mouseClick(to, Qt::LeftButton);
        p.Type(to, QStringLiteral("ops@example.com"));
        QTest::mouseClick(subject, Qt::LeftButton);

        ASSERT_TRUE(p.Ok(QStringLiteral("'ops@example.com'"))) << p.OpenBoxes();
        AddressCard *card = p.program->Windows<AddressBookWindows>().CardWindow();
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(card->isVisible());
        EXPECT_EQ(card->findChild<QLineEdit *>(QStringLiteral("NumberTextField"))->text(), QStringLiteral("ops@example.com"));
        p.Type(card->findChild<QLineEdit *>(QStringLiteral("NameTextField")), row.name);
        if (row.eightBit)
            card->findChild<QRadioButton *>(QStringLiteral("FormatOption2"))->click();
        card->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
        EXPECT_EQ(to->text().toStdString(), (row.name + u';').toStdString());

        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, PollTicks::TimeoutMs));
        QTest::mouseClick(subject, Qt::LeftButton);
        p.Type(subject, row.subject);
        p.Type(window.findChild<QPlainTextEdit *>(QStringLiteral("Editor")), row.text);
        window.findChild<QPushButton *>(QStringLiteral("SendButton"))->click();
        SendingForm *dialog = p.program->Compose().Send().SendDialog();
        ASSERT_NE(dialog, nullptr) << p.OpenBoxes();
        dialog->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
        ASSERT_EQ(window.ShownView(), MainForm::View::SentItems) << p.OpenBoxes();

        ASSERT_TRUE(p.Poll());
        const SimFile *sent = p.sim.Unit().Files().Find("26121401.out");
        ASSERT_NE(sent, nullptr);
        const CodePage page = Localisation::CodePageOf(row.language);
        EXPECT_EQ(TextCodec::Decode(sent->content, page),
                  QStringLiteral("TO+ops@example.com\r\nSUBJ+") + row.subject + QStringLiteral("\r\n") + row.text);
        const QAbstractItemModel *rows = window.ListView(MainForm::View::SentItems)->model();
        ASSERT_EQ(rows->rowCount(), 1);
        EXPECT_EQ(rows->index(0, ToColumn).data().toString(), row.name);
        EXPECT_EQ(rows->index(0, StatusColumn).data().toString(), OutboxStatus::Shown(OutboxStatus::Sending, p.root->Texts()));
    }
}
