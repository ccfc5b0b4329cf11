// The message viewer opened from the main window's lists: what it shows, the read mark it
// leaves, stepping, Reply and Forward, Save and Print, the wrap and code page choices, its
// keys, its size and its place on the screen.
#include "ViewerRig.h"

#include "core/messages/sent/SentItemsFolder.h"
#include "ui_support/ButtonCaptionFit.h"

#include "viewer/ViewedText.h"
#include "viewer/ViewerPlacement.h"

#include "l10n/Localisation.h"
#include "logs/ErrorReport.h"
#include "settings/AppName.h"
#include "desktop/cFont.h"
#include "text/TextCodec.h"

#include "support/FileSizeLimit.h"

#include <QGuiApplication>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
using List = MainLists::List;

// The read mark is the next to last field and the file name the last. The first message is read
// already, the other two are not. The middle line ends in a bare LF while its neighbours end in CR
// LF, so marking a row by splitting and rejoining the lines with one kind of line end would show
// up as changed bytes.
const QByteArray InboxIndex = "IN.001:044:0:0:26-12-10 06:00:5:6::Yes:26121001.in\r\n"
                              "IN.002:102:0:0:26-12-11 07:00:9:7::No:26121101.in\n"
                              "IN.003:102:2:0:26-12-13 09:41:9:8:MAIL:No:26121301.in\r\n";
// Both messages are unread, and again the line ends are mixed: CR LF after the first, a bare LF
// after the second.
const QByteArray EgcIndex = "EGC.005:044:31:2:0:2026-12-13 09:41:42:2001:+M:No:26121301.egc\r\n"
                            "EGC.006:044:31:0:0:2026-12-14 10:00:42:2002:+M:No:26121401.egc\n";

// The inbox of three messages; newest first, the list shows 26121301.in, 26121101.in and
// 26121001.in.
struct InboxRig : ViewerRig
{
    // The index and the files have to be on the disk before ShowInbox, which fills the list from
    // them. The second message carries markup and a bare LF, for the tests of plain text and of
    // line ends.
    InboxRig()
    {
        WriteFileBytes(Inbox() + "/IN.IDX", InboxIndex);
        WriteFileBytes(Inbox() + "/26121001.in", "First message\r\n");
        WriteFileBytes(Inbox() + "/26121101.in", "Second <b>message</b>\nline two");
        WriteFileBytes(Inbox() + "/26121301.in", "Third message");
        lists->ShowInbox();
    }
    // Passes on what Open returns, which reads the other way round from its name: false when the
    // message is shown, true when it could not be. Tests therefore assert false for success. Row 0
    // is the newest message, row 2 the oldest.
    bool OpenRow(int row)
    {
        lists->ListOf(List::Inbox).SelectRow(row);
        return lists->Open(List::Inbox);
    }
    QByteArray Index() { return FileBytes(Inbox() + "/IN.IDX"); }
};

// A paragraph of 60 words on one line.
QString MakeLongLine()
{
    // The number is padded to two digits, so each word has six characters and the line has 60 * 6
    // + 59 spaces = 419. Equal words make the places where it wraps easy to reckon.
    QStringList words;
    for (int i = 0; i < 60; ++i)
        words.append(QStringLiteral("word%1").arg(i, 2, 10, QLatin1Char('0')));
    return words.join(u' ');
}
const QString LongLine = MakeLongLine();
}

// Opening a row shows its file as text and leaves "Yes" in place of "No" on its index line,
// with every other byte of the index as it was; the sent items' index is never rewritten.
TEST(MessageForm, OpeningARowShowsItsFileAndMarksItReadInItsIndexOnly)
{
    const struct
    {
        List list;
        const char *index;
        QByteArray indexBytes;
        QList<std::pair<const char *, QByteArray>> files;
        const char *opened;   // the second row
        // Whatever ends a line in the file, the shown text has CR LF: the inbox message has a bare
        // LF, the EGC message a bare CR, and both come out the same.
        QString shown;
        const char *forwardCaption;
        // Empty means that the index must keep its bytes, as for the sent items; otherwise it is
        // the original index with one "No" turned into "Yes".
        QByteArray markedIndex;
    } cases[] = {
        {List::Inbox, "IN.IDX", InboxIndex,
         {{"26121001.in", "a"}, {"26121101.in", "Second <b>message</b>\nline two"}, {"26121301.in", "c"}}, "26121101.in",
         QStringLiteral("Second <b>message</b>\r\nline two"), "&Reply",
         QByteArray(InboxIndex).replace("::No:26121101.in\n", "::Yes:26121101.in\n")},
        {List::Egc, "EGC.IDX", EgcIndex, {{"26121301.egc", "NAVAREA I 123/26\rWRECK"}, {"26121401.egc", "b"}}, "26121301.egc",
         QStringLiteral("NAVAREA I 123/26\r\nWRECK"), "&Forward",
         QByteArray(EgcIndex).replace("+M:No:26121301.egc", "+M:Yes:26121301.egc")},
        {List::SentItems, "OUT.IDX",
         IndexOf({SentLine("26121301.out"), SentLine("26121401.out")}).replace("\r\n", "\n"),
         {{"26121301.out", "TO+ops@example.com\r\nNoon report"}, {"26121401.out", "b"}}, "26121301.out",
         QStringLiteral("TO+ops@example.com\r\nNoon report"), "&Forward", QByteArray()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.opened);
        ViewerRig rig;
        const QString folder = c.list == List::Inbox ? rig.Inbox() : c.list == List::Egc ? rig.Egc() : rig.Sent();
        const QString index = folder + u'/' + QLatin1String(c.index);
        ASSERT_TRUE(WriteFileBytes(index, c.indexBytes));
        for (const auto &[name, bytes] : c.files)
            ASSERT_TRUE(WriteFileBytes(folder + u'/' + QLatin1String(name), bytes));
        switch (c.list) {
        case List::Egc: rig.lists->ShowEgcList(); break;
        case List::SentItems: rig.lists->ShowSentItems(); break;
        default: rig.lists->ShowInbox(); break;
        }
        rig.lists->ListOf(c.list).SelectRow(1);
        ASSERT_EQ(rig.CurrentName(c.list), c.opened);
        // Taken before the row is opened, since opening is what takes the bold away.
        const bool wasBold = rig.Bold(c.list, 1);

        EXPECT_FALSE(rig.lists->Open(c.list));
        ASSERT_TRUE(rig.Viewer());
        EXPECT_TRUE(rig.Viewer()->isVisible());
        EXPECT_EQ(rig.Viewer()->windowTitle(), QStringLiteral("Message: ") + QLatin1String(c.opened));
        EXPECT_EQ(rig.Shown().toStdString(), c.shown.toStdString());
        EXPECT_EQ(rig.InViewer<QPushButton>("ForwardButton")->text(), QLatin1String(c.forwardCaption));
        EXPECT_EQ(FileBytes(index), c.markedIndex.isEmpty() ? c.indexBytes : c.markedIndex);
        // The sent items carry no read mark here, so boldness is checked for the two received
        // lists alone.
        if (c.list != List::SentItems) {
            EXPECT_TRUE(wasBold);
            EXPECT_FALSE(rig.Bold(c.list, 1)) << "the list shows the message read at once";
        }
        EXPECT_TRUE(rig.Posted().isEmpty());
    }
}

// With the viewer there, the lists' Open commands are enabled and open the current row.
TEST(MessageForm, TheListsOpenCommandsOpenTheCurrentRow)
{
    InboxRig rig;
    const struct
    {
        List list;
        const char *menu;
        const char *item;
    } commands[] = {{List::Inbox, "InboxPopup", "OpenMessage"},
                    {List::SentItems, "SentItemsPopup", "OpenSentMessage"},
                    {List::Egc, "EGCPopup", "OpenEgc"}};
    for (const auto &c : commands) {
        auto *menu = rig.Table(c.list).findChild<QMenu *>(QLatin1String(c.menu));
        ASSERT_TRUE(menu) << c.menu;
        QAction *open = menu->findChild<QAction *>(QLatin1String(c.item));
        ASSERT_TRUE(open) << c.item;
        EXPECT_TRUE(open->isEnabled()) << c.item;
    }
    // Row 2 is the oldest message, so "First message" can appear only if the command follows the
    // current row and not simply the top one. The other two commands are checked for being enabled
    // and are not triggered.
    rig.lists->ListOf(List::Inbox).SelectRow(2);
    rig.Table(List::Inbox).findChild<QMenu *>("InboxPopup")->findChild<QAction *>("OpenMessage")->trigger();
    ASSERT_TRUE(rig.Viewer());
    EXPECT_EQ(rig.Shown(), "First message\r\n");
}

// A message is only ever shown as text: markup in it is neither read nor rendered.
TEST(MessageForm, TheTextBoxIsPlainText)
{
    InboxRig rig;
    ASSERT_FALSE(rig.OpenRow(1));
    const auto *box = rig.InViewer<QPlainTextEdit>("MessageText");
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isReadOnly());
    // The tags must be there letter for letter. The box itself parts lines with LF, whereas
    // Shown() gives the same text with CR LF.
    EXPECT_EQ(box->toPlainText(), QStringLiteral("Second <b>message</b>\nline two"));
}

TEST(MessageForm, AMessageThatCannotBeShownIsToldAndChangesNothing)
{
    const struct
    {
        const char *name;
        std::function<void(InboxRig &)> breakIt;
        QString posted;   // %1: the inbox folder
    } cases[] = {
        {"file deleted by hand", [](InboxRig &rig) { QFile::remove(rig.Inbox() + "/26121101.in"); },
         QStringLiteral("Information!: '%1/26121101.in' Does not exist!\r\nThe file might have been manually deleted by operator.")},
        {"index gone", [](InboxRig &rig) { QFile::remove(rig.Inbox() + "/IN.IDX"); },
         QStringLiteral("Error 53: (MessageForm.LoadText) Error '53': File not found.\r\n\r\n"
                        "Due to this error, Brevanto could not open the message.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        InboxRig rig;
        // The rig has filled its list by now, so the row is still there to select although its
        // file or the index has gone.
        c.breakIt(rig);
        // Read after the damage and not before it: where the index was removed, the later
        // comparison also fails if opening the row writes a new one.
        const QByteArray index = rig.Index();
        EXPECT_TRUE(rig.OpenRow(1));
        // The placeholder is filled by replace() because the second text has none, and arg() would
        // warn about that. The copy is needed as replace() changes the string in place.
        EXPECT_EQ(rig.Posted(), QStringList{QString(c.posted).replace(QStringLiteral("%1"), rig.Inbox())});
        ASSERT_TRUE(rig.Viewer());
        // The viewer exists after a failed opening but stays hidden, which is why its step buttons
        // can still be asked about below.
        EXPECT_FALSE(rig.Viewer()->isVisible());
        EXPECT_EQ(rig.Index(), index);
        EXPECT_TRUE(rig.Bold(List::Inbox, 1));
        // The step buttons follow the list all the same.
        EXPECT_TRUE(rig.InViewer<QToolButton>("NextButton")->isEnabled());
        EXPECT_TRUE(rig.InViewer<QToolButton>("PrevButton")->isEnabled());
    }
}

// The index is written beside the old one and renamed over it: on a full disk the message is
// shown all the same and the index keeps every byte.
TEST(MessageForm, AFullDiskWhileMarkingShowsTheMessageAndLeavesTheIndexAsItWas)
{
    InboxRig rig;
    // Starts as true, the value for failure, so the test cannot pass unless OpenRow really
    // answered.
    bool missing = true;
    {
        // Half the index is too little for a whole new copy of it, so the marking fails, while
        // reading the message needs no writing. The limit ends with the braces, before the results
        // are examined.
        FileSizeLimit full(InboxIndex.size() / 2);
        missing = rig.OpenRow(1);
    }
    EXPECT_FALSE(missing);
    EXPECT_TRUE(rig.Viewer()->isVisible());
    EXPECT_EQ(rig.Shown(), QStringLiteral("Second <b>message</b>\r\nline two"));
    EXPECT_EQ(rig.Index(), InboxIndex);
    EXPECT_TRUE(rig.Posted().isEmpty());
    // The listing is sorted by name and must match exactly, so a half-written copy left beside the
    // index would fail here.
    EXPECT_EQ(QDir(rig.Inbox()).entryList(QDir::Files), (QStringList{"26121001.in", "26121101.in", "26121301.in", "IN.IDX"}));
}

// Next goes to the older message (the row below), Previous to the newer one; a file deleted
// by hand leaves the viewer and the selection on the message shown, and the buttons step
// from there: on the last row Next is off.
TEST(MessageForm, NextAndPreviousStepThroughTheListTheMessageCameFrom)
{
    InboxRig rig;
    ASSERT_FALSE(rig.OpenRow(1));
    // The pair is in the order Next, Previous: (true, false) is the top row, (false, true) the
    // bottom one.
    const auto enabled = [&rig] {
        return std::pair(rig.InViewer<QToolButton>("NextButton")->isEnabled(), rig.InViewer<QToolButton>("PrevButton")->isEnabled());
    };

    rig.Click("PrevButton");
    EXPECT_EQ(rig.CurrentName(List::Inbox), "26121301.in");
    EXPECT_EQ(rig.Shown(), "Third message");
    EXPECT_EQ(enabled(), std::pair(true, false));

    // Two steps from the top, row 0 to row 2, pass over the middle message whose file is deleted
    // next.
    rig.Click("NextButton");
    rig.Click("NextButton");
    EXPECT_EQ(rig.CurrentName(List::Inbox), "26121001.in");
    EXPECT_EQ(rig.Shown(), "First message\r\n");
    EXPECT_EQ(enabled(), std::pair(false, true));

    QFile::remove(rig.Inbox() + "/26121101.in");
    // Previous leads from row 2 to row 1, whose file is gone. The selection must come back to row
    // 2; were it left on row 1, the buttons would step from a message that is not the one shown.
    rig.Click("PrevButton");
    EXPECT_EQ(rig.CurrentName(List::Inbox), "26121001.in");
    EXPECT_EQ(rig.Shown(), "First message\r\n");
    EXPECT_TRUE(rig.Viewer()->isVisible());
    EXPECT_EQ(enabled(), std::pair(false, true)) << "the buttons of the last row, which is shown";
    ASSERT_EQ(rig.Posted().size(), 1);
    // The middle message was marked when the test first opened it, and the newest by the first
    // click on Previous; the oldest was "Yes" from the start. The step that failed adds no change.
    EXPECT_EQ(rig.Index(), QByteArray(InboxIndex).replace("MAIL:No:", "MAIL:Yes:").replace("::No:26121101.in", "::Yes:26121101.in"));
}

// A distress alert of the sent items is never opened: stepping onto it leaves the viewer on
// the message before, and its buttons step from the alert's row, the last one.
TEST(MessageForm, SteppingOntoADistressAlertLeavesTheButtonsOfItsRow)
{
    ViewerRig rig;
    // The alert has "-" where other lines name a file, so there is no text to load for it. Its
    // date, 26-12-13, is a day before the other message's, which puts it below that one in the
    // list.
    OutboxIndexLine alert = SentLine("-", "044", "-", "Unknown");
    alert.Network = QStringLiteral("Distress Alert");
    alert.ToNames = QStringLiteral("SEARCH & RESCUE");
    alert.Date = QStringLiteral("26-12-13");
    WriteFileBytes(rig.Sent() + "/OUT.IDX", IndexOf({SentLine("26121401.out"), alert}));
    WriteFileBytes(rig.Sent() + "/26121401.out", "Noon report");
    rig.lists->ShowSentItems();
    rig.lists->ListOf(List::SentItems).SelectRow(0);
    ASSERT_FALSE(rig.lists->Open(List::SentItems));
    auto *next = rig.InViewer<QToolButton>("NextButton");
    ASSERT_TRUE(next && next->isEnabled());

    rig.Click("NextButton");
    // Unlike a row whose file was deleted, the alert keeps the selection, while the text remains
    // that of the row above. The buttons therefore follow the selected row and not the text.
    EXPECT_EQ(rig.CurrentName(List::SentItems), "-");
    EXPECT_EQ(rig.Shown(), "Noon report");
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(rig.InViewer<QToolButton>("PrevButton")->isEnabled());
}

TEST(MessageForm, TheWrapChoiceShowsTheTextWrappedToTheBoxAndIsRemembered)
{
    InboxRig rig;
    WriteFileBytes(rig.Inbox() + "/26121101.in", LongLine.toLatin1() + "\r\nEnd.");
    ASSERT_FALSE(rig.OpenRow(1));
    auto *wrap = rig.InViewer<QCheckBox>("CheckWrap");
    // Off is the starting state; the rest of the test relies on the first click turning wrapping
    // on.
    ASSERT_FALSE(wrap->isChecked());
    EXPECT_EQ(rig.Shown(), LongLine + QStringLiteral("\r\nEnd."));

    rig.Click("CheckWrap");
    const auto *box = rig.InViewer<QPlainTextEdit>("MessageText");
    // The width in pixels is turned into twips, 1440 to the inch: a box 600 pixels wide at 96 dpi
    // measures 600 * 1440 / 96 = 9000. Reckoning the expected width from the box and its font
    // keeps the test independent of the machine's fonts.
    const int width = ViewedText::WrapWidthOf(qRound(box->width() * 1440.0 / box->logicalDpiX()), box->font().pointSize());
    // These bounds give the line count below its meaning. With a width of 99 and one character
    // over, a line holds at most 14 of the seven-character steps, so the 60 words need five lines
    // and "End." a sixth.
    ASSERT_GT(width, 20);
    ASSERT_LT(width, 100);
    const QStringList lines = rig.Shown().split(QStringLiteral("\r\n"));
    EXPECT_GT(lines.size(), 4);
    for (const QString &line : lines)
        EXPECT_LE(line.size(), width + 1) << line.toStdString();
    // simplified() turns each run of white space, line breaks included, into one space. The two
    // sides are equal only if no word was lost, repeated or split in the middle.
    EXPECT_EQ(rig.Shown().simplified(), (LongLine + QStringLiteral(" End.")).simplified());
    // The choice is stored by the click itself, while the viewer is still open.
    EXPECT_EQ(rig.Root().User().ReadSetting(AppName, "MessageForm", "WrapText", {}), "1");

    // A narrower viewer wraps narrower.
    rig.Viewer()->resize(rig.Viewer()->minimumSize());
    // No click comes between the resize and this check: the change of size alone has to wrap the
    // text again.
    EXPECT_GT(rig.Shown().split(QStringLiteral("\r\n")).size(), lines.size());

    // The next viewer starts wrapped.
    rig.Click("OKButton");
    EXPECT_FALSE(rig.Viewer());
    ASSERT_FALSE(rig.OpenRow(1));
    EXPECT_TRUE(rig.InViewer<QCheckBox>("CheckWrap")->isChecked());
    rig.Click("CheckWrap");
    // Taking the wrapping off must restore the text exactly, with the one line break the message
    // had. That needs the unwrapped text to be kept, as a break put in by wrapping looks like any
    // other.
    EXPECT_EQ(rig.Shown(), LongLine + QStringLiteral("\r\nEnd."));
    EXPECT_EQ(rig.Root().User().ReadSetting(AppName, "MessageForm", "WrapText", {}), "0");
}

// "Добро" as a transceiver printing DOS Cyrillic sends it, read in as Windows-1251.
TEST(MessageForm, TheRussianInterfaceOffersTheDosCodePageForTheText)
{
    const QByteArray dos = "\x84\xae\xa1\xe0\xae";
    for (const int language : {Localisation::Russian, Localisation::English}) {
        SCOPED_TRACE(language);
        InboxRig rig;
        rig.Root().Texts().SetLanguage(language);
        WriteFileBytes(rig.Inbox() + "/26121101.in", dos);
        ASSERT_FALSE(rig.OpenRow(1));
        auto *choice = rig.InViewer<QComboBox>("SelectCodePage");
        // The expected text is decoded with the interface's own code page, since that is how the
        // viewer first reads a message in either language.
        const QString asRead = TextCodec::Decode(dos, rig.Root().Texts().TextCodePage());
        EXPECT_EQ(rig.Shown(), asRead);
        if (language == Localisation::English) {
            // isVisibleTo asks whether the control would be seen inside the viewer, whatever the
            // state of the viewer itself.
            EXPECT_FALSE(choice->isVisibleTo(rig.Viewer()));
            EXPECT_EQ(choice->count(), 0);
            continue;
        }
        ASSERT_TRUE(choice->isVisibleTo(rig.Viewer()));
        EXPECT_EQ(choice->currentText(), "Windows 1251 Cyrillic");
        choice->setCurrentIndex(1);
        // Setting the index from code does not send the combo box's activated signal, which comes
        // from a user's choice, so the handler is called directly.
        rig.Viewer()->SelectCodePage_Click();
        EXPECT_EQ(rig.Shown(), QStringLiteral(u"Добро"));
        // Going back has to give the first reading again, so the switch to the DOS page may not
        // have spoiled the message's text.
        choice->setCurrentIndex(0);
        rig.Viewer()->SelectCodePage_Click();
        EXPECT_EQ(rig.Shown(), asRead);
    }
}

// The editor takes the text as the viewer shows it; one that holds text is replaced only
// after a Yes.
TEST(MessageForm, ReplyPutsTheShownTextIntoTheEditorAskingFirstWhenItHoldsText)
{
    const struct
    {
        const char *editorBefore;
        // No value means that no question may be asked, as with an empty editor. No and Cancel
        // must come to the same: the draft stays, and so does the viewer.
        std::optional<PromptAnswer> answer;
        bool replaced;
    } cases[] = {
        {"", std::nullopt, true},
        {"Draft", PromptAnswer::No, false},
        {"Draft", PromptAnswer::Cancel, false},
        {"Draft", PromptAnswer::Yes, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer ? int(*c.answer) : -1);
        InboxRig rig;
        WriteFileBytes(rig.Inbox() + "/26121101.in", LongLine.toLatin1());
        // Written before the row is opened, because a new viewer takes its wrap choice from this
        // setting.
        rig.Root().User().WriteSetting(AppName, "MessageForm", "WrapText", "1");
        rig.Editor()->setPlainText(QLatin1String(c.editorBefore));
        // Putting the text in the editor first and then showing the inbox makes the view checked
        // at the end tell whether Reply switched to the editor.
        rig.window.InboxButton_Click();
        ASSERT_FALSE(rig.OpenRow(1));
        // Kept now, as a Reply that goes through closes the viewer and its text can no longer be
        // asked for.
        const QString shown = rig.Shown();
        // The message is a single line without a break, so a CR LF in the shown text can only come
        // from wrapping.
        ASSERT_TRUE(shown.contains(QStringLiteral("\r\n"))) << "wrapped";
        if (c.answer)
            rig.Prompt().answers.push_back(*c.answer);

        rig.Click("ForwardButton");
        if (c.answer) {
            ASSERT_EQ(rig.Prompt().shown.size(), 1);
            EXPECT_EQ(rig.Prompt().shown.first().title, "Replace text in Editor ?");
            EXPECT_EQ(rig.Prompt().shown.first().buttons, PromptButtons::YesNoCancel);
            EXPECT_TRUE(rig.Prompt().shown.first().text.startsWith("The Editor is not empty."));
        } else {
            EXPECT_TRUE(rig.Prompt().shown.isEmpty());
        }
        if (c.replaced) {
            // The editor gives LF for each line end, so these are turned into CR LF before
            // comparing. The breaks made by wrapping arrive as real line ends.
            EXPECT_EQ(rig.Editor()->toPlainText().replace(u'\n', QStringLiteral("\r\n")), shown);
            EXPECT_EQ(rig.window.ShownView(), MainForm::View::Editor);
            EXPECT_FALSE(rig.Viewer()) << "the viewer closes";
        } else {
            EXPECT_EQ(rig.Editor()->toPlainText(), QLatin1String(c.editorBefore));
            EXPECT_EQ(rig.window.ShownView(), MainForm::View::Inbox);
            ASSERT_TRUE(rig.Viewer());
            EXPECT_TRUE(rig.Viewer()->isVisible());
        }
    }
}

// Save writes the text unwrapped, in the code page chosen, exactly as the file gave it.
TEST(MessageForm, SaveWritesTheUnwrappedTextToTheFileChosen)
{
    InboxRig rig;
    // A bare LF, a byte above 127 and a missing line end at the close: the three things a save
    // could alter.
    const QByteArray message = LongLine.toLatin1() + "\nCaf\xe9\r\nEnd.";
    WriteFileBytes(rig.Inbox() + "/26121101.in", message);
    // Wrapping is on in the viewer, so the breaks it adds would be seen if the shown text were
    // saved.
    rig.Root().User().WriteSetting(AppName, "MessageForm", "WrapText", "1");
    ASSERT_FALSE(rig.OpenRow(1));

    rig.Click("SaveButton");
    ASSERT_EQ(rig.platformDialogs.saveQuestions.size(), 1);
    // The reference points into the recorder's list and is used only before the second click,
    // which may add to that list and move its contents.
    const RecordingPlatformDialogs::SaveQuestion &asked = rig.platformDialogs.saveQuestions.first();
    EXPECT_EQ(asked.title, "Save message to file");
    EXPECT_EQ(asked.proposedPath, rig.Drafts() + "/message.txt");
    EXPECT_EQ(asked.fileTypes, (QStringList{"Text Files (*.txt)", "In Files (*.in)", "Out Files (*.out)", "EGC Files (*.egc)",
                                            "All Files (*)"}));
    EXPECT_EQ(QDir(rig.Drafts()).entryList(QDir::Files), QStringList()) << "cancelled";

    rig.platformDialogs.savePath = rig.data.File(QStringLiteral("saved.txt"));
    rig.Click("SaveButton");
    // The bare LF after the long line is written as CR LF, the byte E9 comes back as it was, and
    // nothing is added after "End.".
    EXPECT_EQ(FileBytes(rig.platformDialogs.savePath), LongLine.toLatin1() + "\r\nCaf\xe9\r\nEnd.");
    EXPECT_TRUE(rig.Posted().isEmpty());
}

// The Save chooser speaks the program's language: its title and the kinds of file it offers.
TEST(MessageForm, TheSaveChooserIsTitledAndOffersItsKindsOfFileInTheLanguage)
{
    const struct
    {
        int language;
        const char *title;
        QStringList fileTypes;
    } cases[] = {{Localisation::French,
                  "Enregistrer le message dans un fichier",
                  {"Fichiers texte (*.txt)", "Fichiers reçus (*.in)", "Fichiers envoyés (*.out)", "Fichiers EGC (*.egc)",
                   "Tous les fichiers (*)"}},
                 {Localisation::Russian,
                  "Сохранить сообщение в файл",
                  {"Текстовые файлы (*.txt)", "Файлы входящих (*.in)", "Файлы исходящих (*.out)", "Файлы EGC (*.egc)",
                   "Все файлы (*)"}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        InboxRig rig;
        // Set before the viewer is opened, so the viewer is built in this language. The patterns
        // in brackets are the same in both; only the names of the kinds of file are translated.
        rig.Root().Texts().SetLanguage(c.language);
        WriteFileBytes(rig.Inbox() + "/26121101.in", "Noon position");
        ASSERT_FALSE(rig.OpenRow(1));
        rig.Click("SaveButton");
        ASSERT_EQ(rig.platformDialogs.saveQuestions.size(), 1);
        const RecordingPlatformDialogs::SaveQuestion &asked = rig.platformDialogs.saveQuestions.first();
        EXPECT_EQ(asked.title.toStdString(), c.title);
        EXPECT_EQ(asked.fileTypes, c.fileTypes);
    }
}

// A Save that fails is told after the click, as the viewer's own notice: a full disk with the
// viewer's texts, any other failure with its number and the file's explanation.
TEST(MessageForm, ASaveThatFailsIsToldAfterTheClick)
{
    InboxRig rig;
    WriteFileBytes(rig.Inbox() + "/26121101.in", LongLine.toLatin1());
    ASSERT_FALSE(rig.OpenRow(1));
    const Localisation &texts = rig.Root().Texts();

    rig.platformDialogs.savePath = rig.data.File(QStringLiteral("saved.txt"));
    {
        // The limit is 209 bytes, half of the line's 419, so the file can be created but not
        // written to its end.
        FileSizeLimit full(LongLine.size() / 2);
        rig.Click("SaveButton");
    }
    EXPECT_TRUE(rig.Prompt().shown.isEmpty()) << "nothing is shown at once";
    EXPECT_EQ(rig.Posted(), QStringList{"Error: (MessageForm.SaveButton) Error: Not enough disk space.\r\n"
                                        "Due to this error, the message can not be saved."});

    // The folder is missing, so this save fails at opening the file, before any text is written.
    rig.platformDialogs.savePath = rig.data.File(QStringLiteral("no such folder/saved.txt"));
    rig.Click("SaveButton");
    EXPECT_TRUE(rig.Prompt().shown.isEmpty()) << "nothing is shown at once";
    // The reason is built by the program's own functions, so the test fixes the number 76 and the
    // order of the parts and leaves the wording to the text table.
    const QString reason = ErrorReport::Reason(texts, RuntimeError{76, RuntimeErrorDescription(76)});
    // One notice is expected although an earlier save failed as well, so Posted() has to give just
    // those that came since it was last read.
    EXPECT_EQ(rig.Posted(), QStringList{"Brevanto Info: Error '76': " + reason + ".\r\n"
                                        + ErrorReport::FileErrorText(texts, 76, rig.platformDialogs.savePath)});
    EXPECT_FALSE(QFile::exists(rig.platformDialogs.savePath));
}

// The text goes to paper as shown: wrapped, its long lines take more lines and so more pages.
TEST(MessageForm, PrintSendsTheShownTextToThePcPrinter)
{
    InboxRig rig;
    QByteArray message;
    for (int i = 0; i < 12; ++i)
        message += LongLine.toLatin1() + "\r\n";
    WriteFileBytes(rig.Inbox() + "/26121101.in", message);
    ASSERT_FALSE(rig.OpenRow(1));
    // Prints and counts the pages. The old PDF is removed first, for otherwise a print that did
    // nothing would be counted from the file of the one before. The check inside is an EXPECT
    // because an ASSERT cannot be used in a function that returns a value.
    const auto pages = [&rig] {
        QFile::remove(rig.PdfPath());
        rig.Click("PrintButton");
        const QByteArray pdf = FileBytes(rig.PdfPath());
        EXPECT_TRUE(pdf.startsWith("%PDF"));
        return PdfPageCount(pdf);
    };
    EXPECT_EQ(pages(), 1);
    rig.Click("CheckWrap");
    // Twelve lines fill one page; more than 60 breaks make sure that the wrapped text is long
    // enough to need another.
    ASSERT_GT(rig.Shown().count(QStringLiteral("\r\n")), 60);
    EXPECT_GT(pages(), 1);
    EXPECT_TRUE(rig.Posted().isEmpty());
}

TEST(MessageForm, CtrlKeysSelectAllAndStepTheTextSize)
{
    InboxRig rig;
    WriteFileBytes(rig.Inbox() + "/26121101.in", LongLine.toLatin1());
    rig.Root().User().WriteSetting(AppName, "MessageForm", "WrapText", "1");
    ASSERT_FALSE(rig.OpenRow(1));
    auto *box = rig.InViewer<QPlainTextEdit>("MessageText");

    // Tried before Ctrl+A, while nothing is selected; afterwards a selection would be there anyway
    // and the check would say nothing.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(box->textCursor().hasSelection());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->textCursor().selectedText().size(), box->toPlainText().size());

    const int size = rig.Root().Font().Size();
    const int width = rig.Viewer()->Text().WrapWidth();
    QTest::keyClick(box, Qt::Key_F2, Qt::ControlModifier);
    // The keys change the program's font, and the box follows it; both are checked, since either
    // could change without the other.
    EXPECT_GT(rig.Root().Font().Size(), size);
    EXPECT_EQ(box->font().pointSize(), rig.Root().Font().Size());
    EXPECT_LT(rig.Viewer()->Text().WrapWidth(), width) << "larger letters, fewer to a line";
    QTest::keyClick(box, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(rig.Root().Font().Size(), size);
    EXPECT_EQ(box->font().pointSize(), size);
    // One step up and one down must end exactly where they began, in letter size and in wrap width
    // alike.
    EXPECT_EQ(rig.Viewer()->Text().WrapWidth(), width);
}

// The controls keep their places as the window is resized, and it never gets smaller than
// 7370 by 2800 twips.
TEST(MessageForm, TheLayoutFollowsTheWindowDownToItsSmallestSize)
{
    InboxRig rig;
    ASSERT_FALSE(rig.OpenRow(1));
    MessageForm &viewer = *rig.Viewer();
    // At 15 twips to the pixel, 7370 gives 491.3 and 2800 gives 186.7, rounded to 491 by 187
    // pixels. The limit is for the window with its frame.
    const QSize smallest(qRound(7370 / 15.0), qRound(2800 / 15.0));
    // The size below the limit comes last, because the check after the loop expects the window to
    // be standing at its smallest.
    for (const QSize size : {QSize(780, 500), QSize(300, 100)}) {
        viewer.resize(size);
        // Read back from the viewer, as the size asked for may have been raised to the minimum.
        const QSize client = viewer.size();
        EXPECT_GE(viewer.frameGeometry().width(), smallest.width());
        EXPECT_GE(viewer.frameGeometry().height(), smallest.height());
        const QRect cancel = rig.InViewer<QPushButton>("CancelButton")->geometry();
        const QRect ok = rig.InViewer<QPushButton>("OKButton")->geometry();
        const QRect text = rig.InViewer<QPlainTextEdit>("MessageText")->geometry();
        // right() of a QRect is its last pixel, one short of the edge, hence the + 1. In a client
        // area 780 wide the button ends at 772, leaving the margin of 8.
        EXPECT_EQ(cancel.right() + 1, client.width() - 8);
        EXPECT_EQ(cancel.bottom() + 1, client.height() - 8);
        EXPECT_LT(ok.right(), cancel.left());
        EXPECT_EQ(text.left(), 8);
        EXPECT_EQ(text.width(), client.width() - 16);
        EXPECT_LT(text.bottom(), ok.top());
        EXPECT_EQ(rig.InViewer<QToolButton>("HTileButton")->geometry().right() + 1, client.width() - 8);
    }
    EXPECT_EQ(viewer.frameGeometry().size(), smallest);
}

// In each language every button shows its caption whole and the wrap choice its text, each
// beside the other, in a roomy window and at the window's smallest size.
TEST(MessageForm, EveryCaptionIsWholeInEachLanguage)
{
    for (const int language : {Localisation::English, Localisation::French, Localisation::Russian}) {
        SCOPED_TRACE(language);
        InboxRig rig;
        rig.Root().Texts().SetLanguage(language);
        ASSERT_FALSE(rig.OpenRow(1));
        MessageForm &viewer = *rig.Viewer();
        const QWidget *wrap = rig.InViewer<QCheckBox>("CheckWrap");
        // The second size is below what the viewer allows, so the captions are measured at the
        // smallest size it really takes.
        for (const QSize size : {QSize(900, 600), QSize(100, 100)}) {
            SCOPED_TRACE(size.width());
            viewer.resize(size);
            for (const char *name : {"PrintButton", "SaveButton", "ForwardButton", "OKButton", "CancelButton"}) {
                const auto *button = rig.InViewer<QPushButton>(name);
                // The width of the caption as drawn in the button's own font is compared with the
                // room the button leaves for it.
                EXPECT_LE(button->fontMetrics().horizontalAdvance(ButtonCaptionFit::ShownCaption(button->text())),
                          ButtonCaptionFit::CaptionRoom(*button))
                    << name << ' ' << button->text().toStdString();
            }
            EXPECT_GE(wrap->width(), wrap->sizeHint().width());
            // Each row lists its controls from left to right; a neighbour has to begin beyond the
            // last pixel of the one before, so overlapping or changed order fails.
            const QList<const QWidget *> rows[] = {
                {rig.InViewer<QPushButton>("PrintButton"), rig.InViewer<QPushButton>("SaveButton"), rig.InViewer<QPushButton>("ForwardButton"),
                 wrap, rig.InViewer<QToolButton>("VTileButton"), rig.InViewer<QToolButton>("HTileButton")},
                {rig.InViewer<QToolButton>("PrevButton"), rig.InViewer<QComboBox>("SelectCodePage"), rig.InViewer<QPushButton>("OKButton"),
                 rig.InViewer<QPushButton>("CancelButton")}};
            for (const QList<const QWidget *> &row : rows)
                for (int i = 0; i + 1 < row.size(); ++i)
                    EXPECT_LT(row[i]->geometry().right(), row[i + 1]->geometry().left()) << row[i]->objectName().toStdString();
        }
    }
}

TEST(MessageForm, ThePlacementIsTheDefaultAtFirstAndThenTheOneLeftLastTime)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    InboxRig rig;
    ASSERT_FALSE(rig.OpenRow(1));
    const QRect first = rig.Viewer()->geometry();
    // With no placement stored yet, the viewer takes this size in the middle of the whole screen.
    EXPECT_EQ(first.size(), QSize(626, 562));
    EXPECT_EQ(first.center(), screen.center());

    // Esc closes the viewer as Cancel does.
    rig.Viewer()->setGeometry(40, 30, 520, 300);
    QTest::keyClick(rig.InViewer<QPlainTextEdit>("MessageText"), Qt::Key_Escape);
    rig.Flush();
    ASSERT_FALSE(rig.Viewer());
    // The place is stored in twips: 520 pixels * 15 = 7800.
    EXPECT_EQ(rig.Root().User().ReadSetting(AppName, "MessageForm", "Width", {}), "7800");
    ASSERT_FALSE(rig.OpenRow(0));
    EXPECT_EQ(rig.Viewer()->geometry(), QRect(40, 30, 520, 300));
    EXPECT_FALSE(rig.Viewer()->isMaximized());

    // Left maximised: it comes back maximised over the same normal place.
    rig.Viewer()->showMaximized();
    // The stored place has to be that of the normal window, not of the maximised one. If the
    // screen's size were stored, showNormal() further down could not bring back 520 by 300.
    rig.Click("OKButton");
    EXPECT_EQ(rig.Root().User().ReadSetting(AppName, "MessageForm", "WindowState", {}), "2");
    ASSERT_FALSE(rig.OpenRow(1));
    EXPECT_TRUE(rig.Viewer()->isMaximized());
    rig.Viewer()->showNormal();
    EXPECT_EQ(rig.Viewer()->geometry(), QRect(40, 30, 520, 300));

    // A minimised viewer comes back for the next message.
    rig.Viewer()->showMinimized();
    // The viewer is still open and minimised here, so opening another row must restore it as well
    // as change its text.
    ASSERT_FALSE(rig.OpenRow(0));
    EXPECT_FALSE(rig.Viewer()->isMinimized());
    EXPECT_EQ(rig.Shown(), "Third message");
}

TEST(MessageForm, TheTileButtonsPlaceTheViewerBesideOrBelowTheMainWindow)
{
    InboxRig rig;
    ASSERT_FALSE(rig.OpenRow(2));
    const QScreen &screen = *QGuiApplication::primaryScreen();
    // The screen's size goes in as twips, but the lower end of the free area as pixels, with + 1
    // because bottom() is the last pixel inside it.
    ViewerPlacement::Screen measured{screen.geometry().size() * 15, 15, screen.availableGeometry().bottom() + 1};
    const auto pixels = [](const QRect &twips) {
        return QRect(qRound(twips.left() / 15.0), qRound(twips.top() / 15.0), qRound(twips.width() / 15.0), qRound(twips.height() / 15.0));
    };
    // Starting from a maximised main window shows that tiling first brings it back to normal, as a
    // maximised one would not keep the place given to it.
    rig.window.showMaximized();
    for (const auto &[button, tiles] : {std::pair("HTileButton", ViewerPlacement::SideBySide(measured)),
                                        std::pair("VTileButton", ViewerPlacement::Stacked(measured))}) {
        SCOPED_TRACE(button);
        rig.Click(button);
        EXPECT_EQ(rig.Viewer()->frameGeometry(), pixels(tiles.viewer));
        // On the test's small screen the main window stops at its own smallest size.
        const QSize frame = rig.window.frameGeometry().size() - rig.window.size();
        const QRect main = pixels(tiles.main);
        // minimumSize() is that of the client area, so the frame is added before the comparison;
        // expandedTo then takes the larger value for width and height separately.
        EXPECT_EQ(rig.window.frameGeometry(), QRect(main.topLeft(), main.size().expandedTo(rig.window.minimumSize() + frame)));
        EXPECT_FALSE(rig.window.isMaximized());
    }
    // The oldest message has no next one: the focus goes to Previous.
    EXPECT_EQ(rig.Viewer()->focusWidget(), rig.InViewer<QToolButton>("PrevButton"));
}

TEST(MessageForm, ALanguageChangeTakesTheCaptionsOfTheNewLanguage)
{
    InboxRig rig;
    ASSERT_FALSE(rig.OpenRow(1));
    ASSERT_EQ(rig.InViewer<QPushButton>("ForwardButton")->text(), "&Reply");
    Localisation &texts = rig.Root().Texts();
    // The viewer stays open through the change, so its captions have to be renewed in place. The
    // expected texts come from the table by number and hold whatever the translation says.
    texts.SetLanguage(Localisation::French);
    EXPECT_EQ(rig.Viewer()->windowTitle(), texts.LoadResString(2353));
    EXPECT_EQ(rig.InViewer<QPushButton>("ForwardButton")->text(), texts.LoadResString(2359));
    EXPECT_EQ(rig.InViewer<QToolButton>("NextButton")->toolTip(), texts.LoadResString(2357));
}
