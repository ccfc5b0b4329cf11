// The whole road of a message written in the main window: typed into the compose fields and
// the editor, sent with Ctrl+Enter through the send dialog, uploaded and transmitted by the
// simulated transceiver, and followed in the sent-items list until it is delivered.
#include "ComposeOnSim.h"

#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{
QByteArray Length(const QByteArray &text)
{
    return QByteArray::number(text.size());
}

// Status column of the sent-items list.
constexpr int StatusColumn = 9;
}

TEST(WriteAndSendOnSim, AMessageTypedInTheWindowGoesOutPerGroupAndIsFollowedToDelivery)
{
    ComposeOnSim c;
    ASSERT_TRUE(c.s.ready && c.ready);
    // This crew does not ask for delivery confirmations, so a delivered message is done.
    c.s.Root().User().WriteSetting(QStringLiteral("Brevanto"), QStringLiteral("Settings"), QStringLiteral("MsgConfirmation"),
                                   QStringLiteral("0"));

    QTest::keyClicks(c.Field("ToFieldText"), QStringLiteral("Alice; Tx1"));
    QTest::keyClicks(c.Field("SubjectFieldText"), QStringLiteral("Noon report"));
    QTest::keyClick(c.Field("SubjectFieldText"), Qt::Key_Return);   // on to the editor
    QTest::keyClicks(c.Editor(), QStringLiteral("Position 55N 010E"));
    QTest::keyClick(c.Editor(), Qt::Key_Return);
    QTest::keyClicks(c.Editor(), QStringLiteral("All well"));
    QTest::keyClick(c.Editor(), Qt::Key_Return, Qt::ControlModifier);

    SendingForm *dialog = c.Dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->findChild<QCheckBox *>(QStringLiteral("ConfirmationCheck"))->isChecked());
    dialog->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();

    const QByteArray body = "Position 55N 010E\r\nAll well";
    const QByteArray email = "TO+alice@example.com\r\nSUBJ+Noon report\r\n" + body;
    const QByteArray telex = "47555123+\r\n\r\nSubject: Noon report\r\n" + body;
    EXPECT_EQ(c.s.SentFile("26121401.out"), email + "\r\n");
    EXPECT_EQ(c.s.SentFile("26121402.out"), telex + "\r\n");
    const QByteArray first = "26121401.out;alice@example.com;021;E-Mail 7 Bit;26-12-14;08:00; " + Length(email)
        + ";<None>;Initiated;0;0;0;0;14;12;08;00;Alice;;;Noon report";
    const QByteArray second = "26121402.out;47555123;002;Telex 7 Bit;26-12-14;08:00; " + Length(telex)
        + ";<None>;Initiated;0;0;0;0;14;12;08;00;Tx1;;;Noon report";
    EXPECT_EQ(c.s.Index().toStdString(), (first + "\r\n" + second + "\r\n").toStdString());

    // The fields are empty and the sent items are shown, both rows "Initiated".
    for (const char *name : {"ToFieldText", "CCFieldText", "BccFieldText", "SubjectFieldText"})
        EXPECT_TRUE(c.Field(name)->text().isEmpty()) << name;
    EXPECT_TRUE(c.Editor()->toPlainText().isEmpty());
    EXPECT_EQ(c.window.ShownView(), MainForm::View::SentItems);
    QList<QStringList> rows = c.SentRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][StatusColumn] + rows[1][StatusColumn], QStringLiteral("InitiatedInitiated"));

    ASSERT_TRUE(c.s.rig.Settle(ComposeOnSim::TickMs));
    EXPECT_EQ(c.s.ReceivedLines(),
              (QList<QByteArray>{"tr 26121401.out -b " + Length(email) + "\r", "\r\n", "ls 26121401.out\r\n",
                                 "tx 26121401.out -c 021 -s 0 -t 6 -l 0 -e 28 -n\n",
                                 "tr 26121402.out -b " + Length(telex) + "\r", "\r\n", "ls 26121402.out\r\n",
                                 "tx 26121402.out -c 002 -s 0 -t 0 -l 0 -n\n"}));
    EXPECT_EQ(c.s.Stored("26121401.out"), email);
    EXPECT_EQ(c.s.Stored("26121402.out"), telex);

    // INFO 82 for each, then INFO 81 once the transceiver is done.
    ASSERT_TRUE(c.s.Poll());
    rows = c.SentRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][StatusColumn], QStringLiteral("Sending"));
    EXPECT_EQ(rows[1][StatusColumn], QStringLiteral("Sending"));
    c.s.Unit().EndTransmissions(true);
    ASSERT_TRUE(c.s.Poll());
    rows = c.SentRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][StatusColumn], QStringLiteral("Delivered"));
    EXPECT_EQ(rows[1][StatusColumn], QStringLiteral("Delivered"));
    EXPECT_TRUE(c.Shown().isEmpty());
}

// The crew asks for a delivery confirmation, as the send dialog does unless told otherwise,
// and the unit goes on by itself: it sends the message, then the LES's notification comes.
// The sent-items row follows each step and ends confirmed.
TEST(WriteAndSendOnSim, AMessageAskingForConfirmationIsFollowedToTheNotificationTheUnitGivesByItself)
{
    constexpr qint64 Delay = 10;
    ComposeOnSim c;
    ASSERT_TRUE(c.s.ready && c.ready);
    const QDateTime taken = QDateTime(QDate(2026, 12, 14), QTime(8, 0), Qt::UTC);
    c.s.Unit().SetClock(taken);
    c.Field("ToFieldText")->setText(QStringLiteral("Alice"));
    c.Field("SubjectFieldText")->setText(QStringLiteral("Noon report"));
    c.Editor()->setPlainText(QStringLiteral("All well"));
    c.compose->SendMessage_Click();
    SendingForm *dialog = c.Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->findChild<QCheckBox *>(QStringLiteral("ConfirmationCheck"))->isChecked());
    dialog->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
    ASSERT_TRUE(c.s.rig.Settle(ComposeOnSim::TickMs));

    const auto statusAfter = [&c, &taken](qint64 seconds) {
        c.s.Unit().SetClock(taken.addSecs(seconds));
        c.s.Unit().DeliverDue(Delay);
        EXPECT_TRUE(c.s.Poll());
        const QList<QStringList> rows = c.SentRows();
        return rows.size() == 1 ? rows[0][StatusColumn] : QStringLiteral("%1 rows").arg(rows.size());
    };
    EXPECT_EQ(statusAfter(0), QStringLiteral("Sending"));
    EXPECT_EQ(statusAfter(Delay), QStringLiteral("ConfReq"));
    EXPECT_EQ(statusAfter(2 * Delay), QStringLiteral("Conf.Ok"));
    EXPECT_TRUE(c.Shown().isEmpty());
}

// The transceiver damages the second group's upload after the send dialog has queued both: that
// file is deleted on the transceiver and never transmitted, its row fails, and the crew is told
// which file it was. Sending to its recipient again sends that message alone.
TEST(WriteAndSendOnSim, AnUploadTheTransceiverDamagesIsNotTransmittedAndIsSentAgainAlone)
{
    ComposeOnSim c;
    ASSERT_TRUE(c.s.ready && c.ready);
    c.s.Root().Engine().MobileStatus().SetMobileStatus(3);
    c.s.Unit().DamageUploads(1, 1);
    const auto send = [&c](const QString &to) {
        c.Field("ToFieldText")->setText(to);
        c.Field("SubjectFieldText")->setText(QStringLiteral("Noon report"));
        c.Editor()->setPlainText(QStringLiteral("All well"));
        c.compose->SendMessage_Click();
        ASSERT_NE(c.Dialog(), nullptr);
        c.Dialog()->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
        ASSERT_TRUE(c.s.rig.Settle(ComposeOnSim::TickMs));
    };

    send(QStringLiteral("Alice;Tx1;"));
    EXPECT_EQ(c.Uploads(), (QList<QByteArray>{"26121401.out", "26121402.out"}));
    QList<QByteArray> transmitted;
    for (const QByteArray &line : c.s.ReceivedLines())
        if (line.startsWith("tx "))
            transmitted.append(line.split(' ').at(1));
    EXPECT_EQ(transmitted, QList<QByteArray>{"26121401.out"});
    EXPECT_EQ(c.s.ReceivedLines().last(), "delete 26121402.out\r\n");
    EXPECT_EQ(c.s.Posted(), QStringList{"Error: The message '26121402.out' was possibly sent with errors."});
    const QList<QStringList> rows = c.SentRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][0] + u' ' + rows[0][1] + u' ' + rows[0][StatusColumn], QStringLiteral("26121402.out Tx1 Failed"));
    EXPECT_EQ(rows[1][StatusColumn], QStringLiteral("Initiated"));

    send(QStringLiteral("Tx1;"));
    EXPECT_EQ(c.Uploads(), (QList<QByteArray>{"26121401.out", "26121402.out", "26121403.out"}));
    EXPECT_EQ(c.s.Stored("26121403.out"), "47555123+\r\n\r\nSubject: Noon report\r\nAll well");
    EXPECT_EQ(c.s.Unit().TransmissionsUnderWay(), 2);
}
