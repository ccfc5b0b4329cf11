#include "message_windows/AddressBookForm.h"
#include "message_windows/AddressBookWindows.h"
#include "message_windows/AddressCard.h"

#include "main_window/MainForm.h"

#include "core/messages/sending/SendingOnSim.h"
#include "ui/main_window/MainFormServices.h"

#include "addressbook/SplitList.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// A name added through the address card and chosen in the book for To is sent to: the
// transceiver receives the message for the address typed into the card.
TEST(AddressBookOnSim, ANameAddedThroughTheCardReachesTheTransceiverAsItsAddress)
{
    SendingOnSim s;
    ASSERT_TRUE(s.ready);
    AppRoot &root = s.Root();
    MainForm window(ServicesOf(root));
    AddressBookWindows windows({root.Book(), root.Texts(), root.ErrorQueue(), [&window] { window.ChangeToEditor(); },
                                [&root] { return root.ReadDefaultIsp(); }, {}},
                               &window);

    window.findChild<QPushButton *>(QStringLiteral("ToButton"))->click();
    AddressBookForm *book = windows.BookWindow();
    ASSERT_TRUE(book);
    book->findChild<QPushButton *>(QStringLiteral("NewEntryButton"))->click();
    AddressCard *card = windows.CardWindow();
    ASSERT_TRUE(card);
    QTest::keyClicks(card->findChild<QLineEdit *>(QStringLiteral("NameTextField")), QStringLiteral("Pilot"));
    QTest::keyClicks(card->findChild<QLineEdit *>(QStringLiteral("NumberTextField")), QStringLiteral("pilot@example.org"));
    card->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(windows.CardWindow());

    auto *entries = book->findChild<QListWidget *>(QStringLiteral("List1"));
    const QList<QListWidgetItem *> pilot = entries->findItems(QStringLiteral("Pilot"), Qt::MatchExactly);
    ASSERT_EQ(pilot.size(), 1);
    entries->setCurrentItem(pilot.front());
    book->findChild<QPushButton *>(QStringLiteral("ToButton"))->click();
    book->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
    const QString to = window.findChild<QLineEdit *>(QStringLiteral("ToFieldText"))->text();
    EXPECT_EQ(to, "Pilot;");

    QStringList names = SplitList(to, QStringLiteral(";"));
    names.removeAll(QString());
    const SendOutcome outcome = s.Send(s.Names(names), QStringLiteral("Arrival"), QStringLiteral("ETA 0600"));
    EXPECT_EQ(outcome.stoppedAt, SendOutcome::Step::None);
    ASSERT_EQ(outcome.sentFiles, QStringList{"26121401.out"});
    // Time moves on while the upload pauses, as it does on a real link.
    ASSERT_TRUE(s.rig.Settle(20));
    EXPECT_EQ(s.Stored("26121401.out"), "TO+pilot@example.org\r\nSUBJ+Arrival\r\nETA 0600");
}
