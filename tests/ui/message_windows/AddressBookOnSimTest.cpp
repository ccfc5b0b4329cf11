/*
 * Follows one address from the card it is typed into, through the book's list and the main
 * window's To field, to the message stored on the simulated transceiver. The windows are worked by
 * clicks and key strokes on widgets found by object name. Each stage needs the one before it: the
 * entry must be stored before it can be chosen, and chosen before the message is sent.
 */
#include "message_windows/AddressBookForm.h"
#include "message_windows/AddressBookWindows.h"
#include "message_windows/AddressCard.h"

#include "compose/ComposeWindows.h"
#include "message_windows/SendingForm.h"

#include "core/messages/sending/SendingOnSim.h"
#include "ui/main_window/TestWindowOptions.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// A name added through the address card and chosen in the book for To is sent to from the
// main window: the transceiver receives the message for the address typed into the card.
TEST(AddressBookOnSim, ANameAddedThroughTheCardIsSentToFromTheMainWindow)
{
    SendingOnSim s;
    ASSERT_TRUE(s.ready);
    AppRoot &root = s.Root();
    // Set before the main window is assembled, so that code reading it during construction or
    // later finds the value.
    root.Settings().SetIniValue(QStringLiteral("[Default LES West]"), QStringLiteral("002"), true);
    MainWindowAssembly program(root, TestWindowOptions(root));
    MainForm &window = program.Window();
    AddressBookWindows &windows = program.Windows<AddressBookWindows>();

    window.findChild<QPushButton *>(QStringLiteral("ToButton"))->click();
    AddressBookForm *book = windows.BookWindow();
    ASSERT_TRUE(book);
    book->findChild<QPushButton *>(QStringLiteral("NewEntryButton"))->click();
    AddressCard *card = windows.CardWindow();
    ASSERT_TRUE(card);
    QTest::keyClicks(card->findChild<QLineEdit *>(QStringLiteral("NameTextField")), QStringLiteral("Pilot"));
    QTest::keyClicks(card->findChild<QLineEdit *>(QStringLiteral("NumberTextField")), QStringLiteral("pilot@example.org"));
    card->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
    // An object released with deleteLater() goes only when its DeferredDelete event is handled.
    // The test runs no event loop of its own at this point, so the event is delivered by hand;
    // card must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(windows.CardWindow());

    auto *entries = book->findChild<QListWidget *>(QStringLiteral("List1"));
    // The book stayed open while the card stored the entry, so its list must have gained the name,
    // and exactly once.
    const QList<QListWidgetItem *> pilot = entries->findItems(QStringLiteral("Pilot"), Qt::MatchExactly);
    ASSERT_EQ(pilot.size(), 1);
    entries->setCurrentItem(pilot.front());
    // This is the book's own ToButton, which adds the selected entry to the To list; the one
    // clicked at the start belongs to the main window and opened the book.
    book->findChild<QPushButton *>(QStringLiteral("ToButton"))->click();
    book->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
    EXPECT_EQ(window.findChild<QLineEdit *>(QStringLiteral("ToFieldText"))->text(), "Pilot;");

    QTest::keyClicks(window.findChild<QLineEdit *>(QStringLiteral("SubjectFieldText")), QStringLiteral("Arrival"));
    QTest::keyClicks(window.findChild<QPlainTextEdit *>(QStringLiteral("Editor")), QStringLiteral("ETA 0600"));
    window.findChild<QPushButton *>(QStringLiteral("SendButton"))->click();
    SendingForm *dialog = program.Compose().Send().SendDialog();
    ASSERT_TRUE(dialog);
    dialog->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
    // Time moves on while the upload pauses, as it does on a real link.
    ASSERT_TRUE(s.rig.Settle(20));
    // The field held only "Pilot;", so the address in the TO line shows that the name was looked
    // up in the book on sending.
    EXPECT_EQ(s.Stored("26121401.out"), "TO+pilot@example.org\r\nSUBJ+Arrival\r\nETA 0600");
}
