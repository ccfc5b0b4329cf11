// Delivery confirmations asked for from the sent-items list of the program started on the
// simulated transceiver, in the crew's language.
#include "lists/MainLists.h"
#include "lists/MessageList.h"

#include "core/messages/sent/SentItemsFolder.h"
#include "support/QueuedMessages.h"
#include "ui/main_window/StartedAsMainOnSim.h"

#include <QFileInfo>
#include <gtest/gtest.h>

// While one request waits for the LES's answer a second one is refused: the box over the main
// window says why in French and in Russian, under the request's own title.
TEST(ConfirmationRequestOnSim, ASecondRequestWhileOneWaitsIsRefusedInTheCrewsLanguage)
{
    const struct
    {
        int language;
        QString title;
        QString text;
    } cases[] = {
        {Localisation::French, QStringLiteral("Demande de confirmation"),
         QStringLiteral("Une seule demande de confirmation peut être envoyée à la fois. Attendez la réponse à la demande "
                        "précédente.")},
        {Localisation::Russian, QStringLiteral("Запрос подтверждения"),
         QStringLiteral("Одновременно можно отправить только один запрос подтверждения. Дождитесь ответа на предыдущий "
                        "запрос.")},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.language);
        StartedAsMainOnSim p(row.language);
        ASSERT_TRUE(p.started && p.settled);
        const QString index = p.root->State().Folders.OutboxDir + QStringLiteral("/OUT.IDX");
        ASSERT_TRUE(WriteFileBytes(index, IndexOf({SentLine(QStringLiteral("26121301.out"), QStringLiteral("121"),
                                                            QStringLiteral("12345"), QStringLiteral("Delivered")),
                                                   SentLine(QStringLiteral("26121302.out"), QStringLiteral("121"),
                                                            QStringLiteral("777"), QStringLiteral("Delivered"))})));
        MainLists &lists = p.program->Lists();
        lists.ShowSentItems();
        MessageList &sent = lists.ListOf(MainLists::List::SentItems);
        ASSERT_EQ(sent.Model().rowCount(), 2);

        sent.SelectRow(0);
        lists.RequestConfirmation();
        sent.SelectRow(1);
        lists.RequestConfirmation();
        QStringList boxes;
        for (const QMessageBox *box : p.Window().findChildren<QMessageBox *>())
            if (box->isVisible() && box->windowTitle() == row.title)
                boxes.append(box->text());
        EXPECT_EQ(boxes.join(u'\n').toStdString(), row.text.toStdString());
        ASSERT_TRUE(p.Settle());
        int requests = 0;
        for (const ReceivedLine &line : p.sim.CommandLog())
            requests += line.text.startsWith("co ");
        EXPECT_EQ(requests, 1);
    }
}

namespace
{
QList<QByteArray> ConfirmationRequestsSent(const TransceiverSim &sim)
{
    QList<QByteArray> requests;
    for (const ReceivedLine &line : sim.CommandLog())
        if (line.text.startsWith("co "))
            requests.append(line.text);
    return requests;
}
}

// A request still waiting for its answer when the program ends is known at the next start: the
// settings file that keeps it reads back whole (no backup, no notice), a second request is
// refused and nothing more goes to the transceiver; its answer then confirms the message and a
// new request goes out. The same holds for the settings file of an earlier version, which kept
// the request under a name without brackets.
TEST(ConfirmationRequestOnSim, AnOutstandingRequestOutlivesARestart)
{
    const QString file = QStringLiteral("26121301.out");
    const struct
    {
        const char *name;
        QStringList moreSettings;   // what the settings file held at the first start
        bool requestFirst;          // requested in the first run
        QString status;             // the message's status in the sent items before that
    } cases[] = {
        {"requested, then restarted", {}, true, QStringLiteral("Delivered")},
        {"kept by an earlier version", {QStringLiteral("ConfReq"), file, QString()}, false, QStringLiteral("ConfReq")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StartedAsMainOnSim p(Localisation::English, c.moreSettings);
        ASSERT_TRUE(p.started && p.settled);
        const QString backup = p.data.File(QStringLiteral("Brevanto.ini.bak"));
        const auto settingsNotices = [&p] {
            return p.notices.filter(QStringLiteral("Brevanto.ini")).join(u'\n').toStdString();
        };
        EXPECT_EQ(settingsNotices(), "");
        EXPECT_FALSE(QFileInfo::exists(backup));
        const OutboxIndexLine line = SentLine(file, QStringLiteral("121"), QStringLiteral("500001"), c.status, QStringLiteral("1"));
        ASSERT_TRUE(WriteFileBytes(p.root->State().Folders.OutboxDir + QStringLiteral("/OUT.IDX"), IndexOf({line})));
        if (c.requestFirst) {
            MainLists &lists = p.program->Lists();
            lists.ShowSentItems();
            lists.ListOf(MainLists::List::SentItems).SelectRow(0);
            lists.RequestConfirmation();
            ASSERT_TRUE(p.Settle());
            ASSERT_EQ(ConfirmationRequestsSent(p.sim), QList<QByteArray>{"co 500001 121"});
        }
        const QList<QByteArray> sentBefore = ConfirmationRequestsSent(p.sim);

        ASSERT_TRUE(p.StartAgain());
        EXPECT_EQ(settingsNotices(), "");
        EXPECT_FALSE(QFileInfo::exists(backup));
        MainLists &lists = p.program->Lists();
        lists.ShowSentItems();
        MessageList &sent = lists.ListOf(MainLists::List::SentItems);
        ASSERT_EQ(sent.Model().rowCount(), 1);
        sent.SelectRow(0);
        lists.RequestConfirmation();
        QMessageBox *refusal = p.Box(QStringLiteral("Only one confirmation request can be sent at a time."));
        EXPECT_TRUE(refusal) << p.OpenBoxes();
        if (!refusal)
            continue;
        EXPECT_EQ(refusal->windowTitle(), QStringLiteral("Confirmation Request"));
        refusal->button(QMessageBox::Ok)->click();
        ASSERT_TRUE(p.Settle());
        EXPECT_EQ(ConfirmationRequestsSent(p.sim), sentBefore);

        p.sim.Unit().QueueReport({ReportRecord::Kind::Info, 131, {"Delivery confirmation received"}});
        ASSERT_TRUE(p.Poll());
        EXPECT_EQ(sent.Model().index(0, 9).data().toString(), QStringLiteral("Conf.Ok"));
        TakeQueuedMessages(p.root->ErrorQueue());

        sent.SelectRow(0);
        lists.RequestConfirmation();
        ASSERT_TRUE(p.Settle());
        EXPECT_EQ(p.OpenBoxes(), "");
        EXPECT_EQ(ConfirmationRequestsSent(p.sim), sentBefore + QList<QByteArray>{"co 500001 121"});
    }
}
