// The compose fields of the real main window: the keys of a recipient field, the check of
// typed names against the address book through the chooser and the card, and the distress lock.
#include "ComposeOnSim.h"

#include "session/CSession.h"

#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(ComposeFieldsOnSim, BackspaceTakesOffTheLastNameAndTheCaretStaysAtTheEnd)
{
    ComposeOnSim c;
    ASSERT_TRUE(c.s.ready && c.ready);
    QLineEdit *to = c.Field("ToFieldText");
    to->setText(QStringLiteral("abc;def;"));
    to->setCursorPosition(8);
    for (const QString &left : {QStringLiteral("abc;def"), QStringLiteral("abc"), QString(), QString()}) {
        QTest::keyClick(to, Qt::Key_Backspace);
        EXPECT_EQ(to->text(), left);
    }
    to->setText(QStringLiteral("abc;def;"));
    to->setCursorPosition(8);
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Home, Qt::Key_Up, Qt::Key_Right, Qt::Key_End, Qt::Key_Down}) {
        QTest::keyClick(to, key);
        EXPECT_EQ(to->cursorPosition(), 8) << key;
    }
    QTest::keyClick(c.Field("BccFieldText"), Qt::Key_Backspace);
    EXPECT_TRUE(c.Field("BccFieldText")->text().isEmpty());
}

TEST(ComposeFieldsOnSim, TypedNamesBecomeAddressBookNames)
{
    const struct
    {
        const char *typed;
        QString chosen;       // what the chooser picks among several matches
        bool cardKeeps;
        QString field;
        int chooserCalls;
        QStringList cards;
        int notices;
    } cases[] = {
        {"Alice", {}, false, "Alice;", 0, {}, 0},
        {"alice;  Harbour ;", {}, false, "Alice;Harbour;", 0, {}, 0},
        {"bob@example.com", {}, false, "Bob;", 0, {}, 0},
        {"ops@example.com", "Ops", false, "Ops;", 1, {}, 0},
        // The chooser closed without a choice keeps the recipient as typed.
        {"ops@example.com", {}, false, "ops@example.com;", 1, {}, 0},
        {"Zed;Alice", {}, false, "Alice;", 0, {"Zed"}, 1},
        {"Zed", {}, true, "Zed;", 0, {"Zed"}, 1},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.typed);
        ComposeOnSim c;
        ASSERT_TRUE(c.s.ready && c.ready);
        AddressBook &book = c.s.Root().Book();
        for (const char *name : {"Office", "Ops"})
            ASSERT_EQ(book.AddEntry({QLatin1String(name), 0, 1, QStringLiteral("ops@example.com"), {}}),
                      AddressBook::AddResult::Added);
        c.addressWindows.chosenName = row.chosen;
        c.addressWindows.cardKeeps = row.cardKeeps;
        QLineEdit *cc = c.Field("CCFieldText");
        cc->setText(QLatin1String(row.typed));
        QTest::keyClick(cc, Qt::Key_K, Qt::ControlModifier);
        EXPECT_EQ(cc->text(), row.field);
        EXPECT_EQ(cc->cursorPosition(), row.field.size());
        EXPECT_EQ(c.addressWindows.chooserCalls.size(), row.chooserCalls);
        EXPECT_EQ(c.addressWindows.cardCalls, row.cards);
        EXPECT_EQ(c.Shown().size(), row.notices);
        if (row.notices) {
            EXPECT_EQ(c.Shown()[0].text, QStringLiteral("'Zed' will be added to the address book . "));
        }
    }
}

// The question for a new name stands on the screen: leaving the field again meanwhile (another
// window taking the keyboard) asks nothing twice, and once it is answered the card opens once.
// A changed text is asked about again.
TEST(ComposeFieldsOnSim, AQuestionWaitingForTheCrewIsNotAskedAgain)
{
    ComposeOnSim c;
    ASSERT_TRUE(c.s.ready && c.ready);
    RecordingPrompt &prompt = c.s.rig.t.prompt;
    prompt.hold = true;
    QLineEdit *cc = c.Field("CCFieldText");
    cc->setText(QStringLiteral("Zed"));
    QTest::keyClick(cc, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(cc, Qt::Key_K, Qt::ControlModifier);
    ASSERT_EQ(c.Shown().size(), 1);
    ASSERT_EQ(prompt.held.size(), 1u);

    prompt.held.front()(PromptAnswer::Ok);
    prompt.held.pop_front();
    EXPECT_EQ(c.addressWindows.cardCalls, QStringList{QStringLiteral("Zed")});

    cc->setText(QStringLiteral("Zed;Yan"));
    QTest::keyClick(cc, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(c.Shown().size(), 2);
}

// The card opened for an address typed stores the new entry: the field names the entry in the
// address's place, unless the crew has taken the address out meanwhile.
TEST(ComposeFieldsOnSim, TheEntryStoredForAnAddressTypedTakesItsPlaceInTheField)
{
    const struct
    {
        const char *what;
        QString meanwhile;   // what the crew left in the field while the card was open, if anything
        QString field;
    } cases[] = {
        {"field as checked", {}, "Alice;Ops;"},
        {"address taken out", "Alice;", "Alice;"},
        {"name added after it", "Alice;ops@example.com;Bob;", "Alice;Ops;Bob;"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        ComposeOnSim c;
        ASSERT_TRUE(c.s.ready && c.ready);
        c.addressWindows.cardKeeps = true;
        QLineEdit *cc = c.Field("CCFieldText");
        cc->setText(QStringLiteral("Alice; ops@example.com"));
        QTest::keyClick(cc, Qt::Key_K, Qt::ControlModifier);
        ASSERT_EQ(c.addressWindows.cardCalls, QStringList{"ops@example.com"});
        ASSERT_EQ(cc->text(), "Alice;ops@example.com;");
        if (!row.meanwhile.isEmpty())
            cc->setText(row.meanwhile);
        ASSERT_TRUE(c.addressWindows.cardSaved);
        c.addressWindows.cardSaved(QStringLiteral("Ops"));
        EXPECT_EQ(cc->text(), row.field);
    }
}

TEST(ComposeFieldsOnSim, TheDistressEditorLocksTheFieldsAndTheShortcutsPressTheButtons)
{
    ComposeOnSim c;
    ASSERT_TRUE(c.s.ready && c.ready);
    QSignalSpy to(c.window.findChild<QPushButton *>(QStringLiteral("ToButton")), &QPushButton::clicked);
    QSignalSpy cc(c.window.findChild<QPushButton *>(QStringLiteral("CCButton")), &QPushButton::clicked);
    QSignalSpy bcc(c.window.findChild<QPushButton *>(QStringLiteral("BccButton")), &QPushButton::clicked);
    QLineEdit *subject = c.Field("SubjectFieldText");
    QTest::keyClick(c.Field("ToFieldText"), Qt::Key_T, Qt::AltModifier);
    QTest::keyClick(subject, Qt::Key_Return);
    QTest::keyClick(c.Field("ToFieldText"), Qt::Key_C, Qt::AltModifier);
    QTest::mouseDClick(c.Field("BccFieldText"), Qt::LeftButton);
    EXPECT_EQ(to.count(), 1);
    EXPECT_EQ(cc.count(), 1);
    EXPECT_EQ(bcc.count(), 1);

    // Compact mode hides Bcc: Alt+B opens nothing, Alt+C still does.
    c.window.SetCompactMode(true, false);
    ASSERT_TRUE(c.Field("BccFieldText")->isHidden());
    QTest::keyClick(c.Field("ToFieldText"), Qt::Key_B, Qt::AltModifier);
    QTest::keyClick(c.Field("ToFieldText"), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(bcc.count(), 1);
    EXPECT_EQ(cc.count(), 2);

    c.s.Root().Engine().Session().SetMessagePriority(1);
    c.Field("ToFieldText")->setText(QStringLiteral("SEARCH & RESCUE;"));
    c.compose->EnableEditorGUI(c.window.IsComposeEditable());
    QLineEdit *toField = c.Field("ToFieldText");
    EXPECT_TRUE(toField->isReadOnly());
    EXPECT_TRUE(toField->isEnabled());
    EXPECT_EQ(toField->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(c.Editor()->palette().color(QPalette::Text), QColor(255, 0, 0));
    for (const char *name : {"CCFieldText", "BccFieldText", "SubjectFieldText"})
        EXPECT_FALSE(c.Field(name)->isEnabled()) << name;
    EXPECT_FALSE(c.window.findChild<QPushButton *>(QStringLiteral("AddrbookButton"))->isEnabled());
    QTest::mouseDClick(toField, Qt::LeftButton);
    QTest::keyClick(toField, Qt::Key_Backspace);
    QTest::keyClick(toField, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(to.count(), 1);
    EXPECT_EQ(toField->text(), QStringLiteral("SEARCH & RESCUE;"));

    c.s.Root().Engine().Session().SetMessagePriority(0);
    c.window.ChangeViewEditor();
    EXPECT_FALSE(c.Field("ToFieldText")->isReadOnly());
    EXPECT_TRUE(c.Field("SubjectFieldText")->isEnabled());
    EXPECT_NE(c.Editor()->palette().color(QPalette::Text), QColor(255, 0, 0));
}
