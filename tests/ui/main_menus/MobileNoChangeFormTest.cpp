/*
 * Drives the window in which the crew enters the mobile number, on an engine with no simulated
 * transceiver behind it. Keys, inserted text or text set by the program go into the number box,
 * and OK then either queues commands and closes the window or opens a refusal box and leaves it
 * open. The tests read the outcome from the text of the command queue, the session's number and
 * the window's child widgets, which they find by object name.
 */
#include "main_menus/MobileNoChangeForm.h"

#include "menu/LinkMenuCommands.h"

#include "support/TestEngine.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
// The menu commands over the link, as the program makes them.
struct LinkCommands
{
    explicit LinkCommands(const QString &dataPath) : e(dataPath) {}

    CSession &Session() { return e.engine.Session(); }

    TestEngine e;
    // Members are built in the order they are declared, so e has to stand above commands, whose
    // initialiser takes its parts from it.
    LinkMenuCommands commands{{.commands = e.engine.Queue(),
                               .session = e.engine.Session(),
                               .waits = e.engine.Waits(),
                               .replies = e.engine.Replies(),
                               .statusPoll = e.engine.Status(),
                               .settings = e.stored.table,
                               .terminal = e.engine.Terminal(),
                               .messages = e.stored.messages,
                               .texts = e.stored.texts}};
};

struct MobileNoChangeFormTest : testing::Test
{
    MobileNoChangeFormTest()
    {
        // OK does nothing while this flag is off, so the tests that expect a command or a refusal
        // rely on it.
        Session().SetMesConnected(true);
        form = std::make_unique<MobileNoChangeForm>(link.commands, Session(), link.e.stored.texts);
        form->show();
        box = form->findChild<QLineEdit *>(QStringLiteral("Text1"));
    }

    CSession &Session() { return link.Session(); }
    QString Queued() { return link.e.engine.Queue().Text(); }
    // Searches afresh at each call and gives null while no refusal box exists, so a test can also
    // use it to show that none was opened.
    QMessageBox *RefusalBox() { return form->findChild<QMessageBox *>(QStringLiteral("InvalidMobileNumberBox")); }

    TempDataFolder data;
    // The folder comes first because link needs its path. Destruction runs the other way: the form
    // goes before the commands and session it was given, and the folder goes last.
    LinkCommands link{data.Path()};
    std::unique_ptr<MobileNoChangeForm> form;
    QLineEdit *box = nullptr;
};
}

TEST_F(MobileNoChangeFormTest, OnlyANumberBeginningWith4CanBeTypedOrPasted)
{
    EXPECT_TRUE(box->text().isEmpty());   // no number known yet
    const struct
    {
        const char *typed;
        const char *shown;
    } cases[] = {{"5", ""}, {"45", "45"}, {"4a1", "41"}, {"41234567890", "412345678"}, {" 4-1", "41"}};
    for (const auto &c : cases) {
        box->clear();
        // Keys arrive one at a time, so a refused key is dropped alone: "4a1" loses only the a,
        // and of the eleven digits the last two are refused because nine fill the box.
        QTest::keyClicks(box, QLatin1String(c.typed));
        EXPECT_EQ(box->text(), QLatin1String(c.shown)) << c.typed;
    }
    box->clear();
    // Inserted text is judged as a whole, unlike typed keys: the x at the end costs all eight
    // digits before it.
    box->insert(QStringLiteral("41234567x"));   // what a paste puts in
    EXPECT_TRUE(box->text().isEmpty());
    box->insert(QStringLiteral("412345678"));
    EXPECT_EQ(box->text(), QStringLiteral("412345678"));
}

TEST_F(MobileNoChangeFormTest, AValidNumberIsSentWithTheStatusBurstAndTheWindowCloses)
{
    QTest::keyClicks(box, QStringLiteral("412345678"));
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);
    EXPECT_TRUE(Queued().startsWith(QStringLiteral("se -u 412345678\r\n"))) << Queued().toStdString();
    for (const char *burst : {"st -v", "st -i"})
        EXPECT_TRUE(Queued().contains(QLatin1String(burst))) << burst;
    // The session takes the number at the click; the test feeds in no reply first.
    EXPECT_EQ(Session().MobileNumber(), 412345678);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MobileNoChangeFormTest, AShortNumberIsRefusedAtOkAndTheBoxEmptied)
{
    for (const char *shortNumber : {"41", "4999"}) {
        // setText goes past the checks made on typed keys, so the rule on length is tested at OK
        // itself.
        box->setText(QLatin1String(shortNumber));
        form->OKButton_Click();
        ASSERT_NE(RefusalBox(), nullptr) << shortNumber;
        EXPECT_EQ(RefusalBox()->text(), QStringLiteral("Invalid Mobile Number!"));
        EXPECT_EQ(RefusalBox()->windowTitle(), QStringLiteral("Mobilenumber"));
        // Without this the next round would find the old box and pass even if no new one had
        // opened.
        delete RefusalBox();
        EXPECT_TRUE(box->text().isEmpty());
        EXPECT_TRUE(form->isVisible());
    }
    // Text the program put into the box is checked all the same.
    box->setText(QStringLiteral("5123456789"));
    form->OKButton_Click();
    EXPECT_NE(RefusalBox(), nullptr);
    // Covers all three refused numbers, as nothing empties the queue between them.
    EXPECT_TRUE(Queued().isEmpty());
}

TEST_F(MobileNoChangeFormTest, WithoutTheTransceiverOkDoesNothing)
{
    Session().SetMesConnected(false);
    QTest::keyClicks(box, QStringLiteral("412345678"));
    form->OKButton_Click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(RefusalBox(), nullptr);
    EXPECT_TRUE(Queued().isEmpty());
    EXPECT_EQ(box->text(), QStringLiteral("412345678"));
}

TEST(MobileNoChangeForm, TheKnownNumberIsOffered)
{
    TempDataFolder data;
    LinkCommands link(data.Path());
    // The form below is never shown, so the number and the title must already be in place once it
    // is constructed.
    link.Session().SetMobileNumber(423456789);
    MobileNoChangeForm form(link.commands, link.Session(), link.e.stored.texts);
    EXPECT_EQ(form.findChild<QLineEdit *>(QStringLiteral("Text1"))->text(), QStringLiteral("423456789"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Mobile number"));
}
