// Delivery confirmations asked for from the sent-items list of the program started on the
// simulated transceiver, in the crew's language.
#include "lists/MainLists.h"
#include "lists/MessageList.h"

#include "core/messages/sent/SentItemsFolder.h"
#include "ui/main_window/StartedAsMainOnSim.h"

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
