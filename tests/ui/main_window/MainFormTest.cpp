/*
 * Drives a main window built over a root in a temporary data folder, from its start to its close,
 * and checks what reaches the screen, the timers, the message queue and the folder. The usual path
 * is to build the root, let MainWindowAssembly make the window, call Start with a lambda that
 * answers the disclaimer, act, and then close with a scripted answer to the closing question.
 * Timers are found by object name and their timeout signal is raised directly, so a test need not
 * wait for an interval. Settings that the start reads have to be written before Start is called.
 */
#include "CommandEngine.h"

#include "main_window/ASISForm.h"
#include "main_window/MainForm.h"
#include "TestWindowOptions.h"
#include "main_window/WaitForm.h"

#include "link/TerminalModeForm.h"
#include "main_menus/MainMenus.h"

#include "templates/cDefaultMessage.h"

#include "l10n/Localisation.h"

#include "support/BoxShownWhole.h"
#include "support/FileSizeLimit.h"
#include "support/TestRoot.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <tuple>

TEST(ASISForm, ShowsTheDisclaimerAndAcceptsOrRefuses)
{
    const Localisation texts(Localisation::BuiltInTables());
    ASISForm form(texts);
    form.LoadText();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("IMPORTANT Agreement."));
    EXPECT_TRUE(form.findChild<QPlainTextEdit *>("DisclaimerTextBox")->toPlainText().startsWith(QStringLiteral("Disclaimer of Warranty!")));

    auto *accept = form.findChild<QPushButton *>("AcceptButton");
    auto *refuse = form.findChild<QPushButton *>("Command1");
    // Both pointers are checked before use, so a renamed button fails the test here instead of
    // crashing it at the first click.
    ASSERT_TRUE(accept && refuse);
    EXPECT_EQ(accept->text(), QStringLiteral("I accept!"));
    EXPECT_EQ(refuse->text(), QStringLiteral("I don't accept"));
    // open() shows the dialog and returns at once, without a loop of its own, so the test itself
    // can click the button on the next line. The same form is opened twice, once for each answer.
    form.open();
    accept->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    form.open();
    refuse->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

TEST(MainForm, StartsAcceptsTheDisclaimerAndClosesCleanly)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    MainForm &window = program.Window();
    // The real disclaimer window, answered by a click once it is open.
    QTimer::singleShot(0, [&] {
        // The zero timer can fire only while events are being processed, and that happens inside
        // the Start call below. Start gets no answering lambda here, so it shows the real dialog
        // and the click arrives while it waits.
        auto *form = window.findChild<ASISForm *>("ASISForm");
        // A failed assert in here leaves only the lambda and not the test, but it still keeps the
        // null pointer from being used.
        ASSERT_NE(form, nullptr);
        form->findChild<QPushButton *>("AcceptButton")->click();
    });
    ASSERT_TRUE(window.Start({}));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Brevanto "));
    EXPECT_EQ(t.root->Settings().GetIniValue(QStringLiteral("[AS IS Accepted?]")), QStringLiteral("YES"));
    // A running program keeps #Brevanto.tmp in its data folder, and a clean end leaves
    // Brevanto.tmp there instead. The tests below read these two names to tell how far a start or
    // a close got.
    EXPECT_TRUE(QFileInfo::exists(data.File("#Brevanto.tmp")));

    t.prompt.answers = {PromptAnswer::Yes};
    window.show();
    EXPECT_TRUE(window.close());
    // One question for the whole life of the window: neither the start nor the accepted disclaimer
    // may have used the prompt.
    EXPECT_EQ(t.prompt.shown.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(data.File("Brevanto.tmp")));
    EXPECT_FALSE(QFileInfo::exists(data.File("#Brevanto.tmp")));
}

// From the start the function-key items name the stored templates, not just the keys.
TEST(MainForm, TheFunctionKeyItemsNameTheStoredTemplatesFromTheStart)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    // The template is written through a separate object on the same data path, before the window
    // is built, so the menu text has to come from what was stored and not from anything the window
    // was told.
    cDefaultMessage stored(t.root->Configuration().DataPath(), CodePage::Windows1252);
    stored.Init(1);
    ASSERT_TRUE(stored.CreateMessage(QStringLiteral("Noon report template"), QStringLiteral("Pos"), {}, {}, {}, {}));
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    MainForm &window = program.Window();
    ASSERT_TRUE(window.Start({}, [] { return true; }));
    EXPECT_EQ(window.Menus().Item(QStringLiteral("mnuF(0)"))->text(), QStringLiteral("F1 [Noon report template]"));
    // Item names count from 0 and the keys from 1: n = 2 reads mnuF(1) and expects "F2 [Empty]",
    // and n = 8 reads mnuF(7) and expects "F8 [Empty]".
    for (int n = 2; n <= 8; ++n)
        EXPECT_EQ(window.Menus().Item(QStringLiteral("mnuF(%1)").arg(n - 1))->text(), QStringLiteral("F%1 [Empty]").arg(n));
}

TEST(MainForm, NoAtTheQuestionKeepsTheWindowOpen)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    MainForm &window = program.Window();
    ASSERT_TRUE(window.Start({}, [] { return true; }));
    window.show();
    t.prompt.answers = {PromptAnswer::No};
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    // The file of a running program is still there, so the refused close has not begun to end
    // anything.
    EXPECT_TRUE(QFileInfo::exists(data.File("#Brevanto.tmp")));
    // A No settles just that one request. The next close asks afresh, and this answer lets it
    // through.
    t.prompt.answers = {PromptAnswer::Yes};
    EXPECT_TRUE(window.close());
}

TEST(MainForm, RefusingTheDisclaimerEndsTheProgram)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    MainForm &window = program.Window();
    // Refusal is the case in which Start returns false. A start that fails for lack of disk space
    // or of a data folder returns true and is tried again later, as the tests further down show.
    EXPECT_FALSE(window.Start({}, [] { return false; }));
    EXPECT_TRUE(t.prompt.shown.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(data.File("#Brevanto.tmp")));
    TestRoot next(data.Path());   // the data folder is free again
    MainWindowAssembly nextProgram(*next.root, TestWindowOptions(*next.root));
    MainForm &nextWindow = nextProgram.Window();
    // The first root and its window still exist at this point, so the second start succeeds
    // because the refused one let go of the folder, not because the first objects were destroyed.
    EXPECT_TRUE(nextWindow.Start({}, [] { return true; }));
}

TEST(MainForm, TheLinkTimersRunFromAStartedProgramUntilItCloses)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    // The serial link, on a port that does not exist: the commands wait in the queue.
    t.root->Settings().SetIniValue(QStringLiteral("[HOST Interface]"), QStringLiteral("COM"), true);
    t.root->Settings().SetIniValue(QStringLiteral("[COM port]"), data.File(QStringLiteral("no-such-port")), true);
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    MainForm &window = program.Window();
    const struct
    {
        const char *name;
        int interval;
        bool runs;   // on the serial link, right after the start
    } timers[] = {{"Timer1", 60, true},
                  {"Timer2", 10000, true},
                  {"EventTimer", 100, true},
                  {"Timer_60S", 60000, true},
                  {"Winsock_timer", 500, false}};
    // All five timers must rest before the start, so the building of the root and the window is
    // not what sets them going.
    for (const auto &timer : timers)
        EXPECT_FALSE(t.root->Timers().findChild<QTimer *>(timer.name)->isActive()) << timer.name;

    ASSERT_TRUE(window.Start({}, [] { return true; }));
    for (const auto &timer : timers) {
        auto *found = t.root->Timers().findChild<QTimer *>(timer.name);
        ASSERT_NE(found, nullptr) << timer.name;
        EXPECT_EQ(found->isActive(), timer.runs) << timer.name;
        // The interval is checked for the resting timer too: Winsock_timer has its 500 ms set
        // although the serial link leaves it stopped.
        EXPECT_EQ(found->interval(), timer.interval) << timer.name;
    }
    // The poll loop's timer takes the first command out of the queue.
    ASSERT_TRUE(t.root->Engine().Queue().Text().startsWith(QStringLiteral("st -l\r\r\n")));
    // Raising the signal by name runs the connected slots before the call returns, so the queue
    // can be read on the next line without waiting out the 60 ms.
    ASSERT_TRUE(QMetaObject::invokeMethod(t.root->Timers().findChild<QTimer *>("Timer1"), "timeout"));
    // The entry at the head carried an extra carriage return, "st -l\r\r\n", which tells it from
    // the plain "st -l\r\n" behind it. The text now begins with the plain one, so exactly the head
    // entry has gone and the rest has kept its order.
    EXPECT_EQ(t.root->Engine().Queue().Text(), QStringLiteral("st -l\r\nse -p\r\n"));

    t.prompt.answers = {PromptAnswer::Yes};
    window.show();
    EXPECT_TRUE(window.close());
    for (const auto &timer : timers)
        EXPECT_FALSE(t.root->Timers().findChild<QTimer *>(timer.name)->isActive()) << timer.name;
}

TEST(MainForm, AStartOnAFullDiskKeepsTheWindowOpenAndTheLinkStartsOnceTheDiskHasRoom)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    MainForm &window = program.Window();
    {
        // The limit of 0 bytes holds as long as this object lives, so the closing brace gives the
        // disk its room back. Start has to run inside the block for its writes to fail.
        FileSizeLimit full(0);
        // A start that cannot write still returns true: the window stays open, the failure goes
        // into the message queue and a timer is left to try again.
        ASSERT_TRUE(window.Start({}, [] { return true; }));
    }
    ASSERT_EQ(t.root->ErrorQueue().Count(), 1);
    // Dequeue takes the message out as well as reading it, so the queue is empty afterwards.
    EXPECT_TRUE(t.root->ErrorQueue().Dequeue().startsWith(QStringLiteral("(MainForm.Load) Error '61': Disk full.")));
    EXPECT_TRUE(window.findChild<QTimer *>("MBoxTimer")->isActive());
    // The link must not run before the start has succeeded, so its timers stay at rest while the
    // retry timer is running.
    EXPECT_FALSE(t.root->Timers().findChild<QTimer *>("Timer1")->isActive());
    auto *retry = t.root->Starter().findChild<QTimer *>("StartRetryTimer");
    ASSERT_NE(retry, nullptr);
    EXPECT_TRUE(retry->isActive());

    // The disk has room again when the retry timer next fires.
    ASSERT_TRUE(QMetaObject::invokeMethod(retry, "timeout"));
    // The retry completes what the first start could not: the link timers run, the retry timer
    // rests and the file of a running program appears.
    EXPECT_TRUE(t.root->Timers().findChild<QTimer *>("Timer2")->isActive());
    EXPECT_FALSE(retry->isActive());
    EXPECT_TRUE(QFileInfo::exists(data.File("#Brevanto.tmp")));

    t.prompt.answers = {PromptAnswer::Yes};
    window.show();
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(QFileInfo::exists(data.File("Brevanto.tmp")));
}

TEST(MainForm, ADisclaimerRefusedWhenTheStartIsTriedAgainClosesTheWindow)
{
    TempDataFolder parent;
    // The folder named here is not created yet, so the first start cannot get as far as the
    // disclaimer. That is how Start returns true below although its lambda would refuse.
    const QString dataPath = QDir(parent.Path()).filePath(QStringLiteral("later"));
    TestRoot t(dataPath);
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    MainForm &window = program.Window();
    ASSERT_TRUE(window.Start({}, [] { return false; }));
    window.show();
    // With the folder in place the retry reaches the disclaimer and asks the lambda handed to the
    // earlier Start call. A callable given to Start must therefore stay valid after Start has
    // returned.
    ASSERT_TRUE(QDir().mkpath(dataPath));
    ASSERT_TRUE(QMetaObject::invokeMethod(t.root->Starter().findChild<QTimer *>("StartRetryTimer"), "timeout"));
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(t.prompt.shown.isEmpty()) << t.prompt.shown.value(0).text.toStdString();   // closing asked nothing
    EXPECT_FALSE(t.root->Timers().findChild<QTimer *>("Timer1")->isActive());
    EXPECT_FALSE(QFileInfo::exists(QDir(dataPath).filePath("#Brevanto.tmp")));
}

TEST(MainForm, TheStatusBarShowsTheLinkStatusAsItChanges)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    MobileStatusField &mobileStatus = t.root->Engine().MobileStatus();
    // Set before the window exists, so the label has to read the present status when it is built
    // and cannot rely on hearing of a change.
    mobileStatus.SetMobileStatus(22);
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    MainForm &window = program.Window();
    auto *field = window.findChild<QLabel *>("MobileStatusField");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QStringLiteral("East Atlantic"));

    // Start is not called and no timer is ticked in this test, so the label has to follow the
    // change itself and not a periodic refresh.
    t.root->Engine().ReportLostConnection();
    EXPECT_EQ(field->text(), QStringLiteral("Mobile not connected"));
    mobileStatus.SetMobileStatus(24);
    EXPECT_EQ(field->text(), QStringLiteral("Pacific Ocean"));
}

// A queued message is shown without a loop of its own: the call returns with the box open, and
// the next message waits until this one is closed.
TEST(MainForm, AQueuedMessageIsOpenedWithoutHoldingUpTheProgram)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    MainForm &window = program.Window();
    ASSERT_TRUE(window.Start({}, [] { return true; }));
    window.show();
    auto *queueTimer = window.findChild<QTimer *>("MBoxTimer");
    t.root->ErrorQueue().PostMessageBox(QStringLiteral("first"), QString());
    t.root->ErrorQueue().PostMessageBox(QStringLiteral("second"), QString());

    // Takes one message from the queue and returns while its box is still open; of the two posted,
    // one must be left in the count below.
    window.ShowNextQueuedMessage();
    auto *box = window.findChild<QMessageBox *>("QueuedMessageBox");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), QStringLiteral("first"));
    // While a box stands the queue timer must rest, otherwise its next tick would open the second
    // message over the first.
    EXPECT_FALSE(queueTimer->isActive()) << "one box at a time";
    EXPECT_EQ(t.root->ErrorQueue().Count(), 1);
    auto *screenSaverTimer = window.findChild<QTimer *>("ScreensaverTimer");
    ASSERT_NE(screenSaverTimer, nullptr);
    EXPECT_TRUE(screenSaverTimer->isActive()) << "the screen saver is kept off while the notice stands";
    EXPECT_EQ(screenSaverTimer->interval(), 2000);

    // Closing the box hands over in both directions: the queue timer starts again because "second"
    // still waits, and the screen saver timer stops because no notice is left standing.
    box->accept();
    EXPECT_TRUE(queueTimer->isActive());
    EXPECT_FALSE(screenSaverTimer->isActive());
    t.prompt.answers = {PromptAnswer::Yes};
    EXPECT_TRUE(window.close());
}

TEST(MainForm, AQueuedMessageIsShownUnderItsOwnTitleAsPlainText)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    MainForm &window = program.Window();
    ASSERT_TRUE(window.Start({}, [] { return true; }));
    const QString reported = QStringLiteral("ERROR 121: <b>Illegal</b> value");
    t.root->ErrorQueue().PostMessageBox(reported, QStringLiteral("Error"), cErrorQueue::Exclamation);
    t.root->ErrorQueue().PostMessageBox(QStringLiteral("Notice"));
    // The first message brings its own title and the Exclamation style, which becomes the Warning
    // icon. The second was posted with a text alone, so it gets the fixed title and no icon.
    for (const auto &[text, title, icon] : {std::tuple{reported, QStringLiteral("Error"), QMessageBox::Warning},
                                            std::tuple{QStringLiteral("Notice"), QStringLiteral("Brevanto Info"), QMessageBox::NoIcon}}) {
        window.ShowNextQueuedMessage();
        auto *box = window.findChild<QMessageBox *>("QueuedMessageBox");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), title);
        EXPECT_EQ(box->text(), text);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->icon(), icon);
        box->accept();
        // The closed box is deleted through a posted event. Delivering that event now keeps the
        // next findChild from returning the old box, which has the same object name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A long notice is shown within the screen with every line whole: a paragraph longer than the
// widest box wraps between its words and the list after it keeps a line per item; a text
// taller than the screen shows its first lines, a paragraph cut at a word, and the whole of it
// scrolls in the details, which keep the box within the screen once shown.
TEST(MainForm, ALongQueuedNoticeIsShownWithinTheScreenEveryLineWhole)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    MainForm &window = program.Window();
    ASSERT_TRUE(window.Start({}, [] { return true; }));
    window.show();
    QStringList list;
    // The number is padded to six digits: n = 1 gives 27000001.out and n = 12 gives 27000012.out,
    // so the paths are equally long.
    for (int n = 1; n <= 12; ++n)
        list.append(QStringLiteral("/srv/brevanto/sent items/27%1.out").arg(n, 6, 10, QLatin1Char('0')));
    QStringList report;
    for (int n = 1; n <= 300; ++n)
        report.append(QStringLiteral("Line %1 of what the transceiver reported").arg(n));
    // A refusal whose words the unit gives on one line, longer than the screen holds.
    const QString refusal = QStringLiteral("Error 130: ")
        + QStringLiteral("the unit gave its reason on one line that runs on and on without a break; ").repeated(200);
    // The three cases cover a text that fits once wrapped, a text with too many lines, and a
    // single paragraph too tall by itself. For the last two shownAtLeast sets a minimum, so a box
    // that shows next to nothing before the cut would fail; the refusal must show at least its
    // first 400 characters.
    const struct
    {
        const char *what;
        QStringList lines;
        QStringList ownLines;   // each on a line of its own, not wrapped
        bool inDetails;
        QString shownAtLeast;   // the start the box shows, when the rest is in the details
    } cases[] = {
        {"a paragraph before a list",
         QStringList{QStringLiteral("What happened comes first, then what the crew is to do about it. ").repeated(8)} + list, list,
         false, {}},
        {"more lines than the screen holds", report, report.mid(0, 10), true, report.mid(0, 10).join(QStringLiteral("\r\n"))},
        {"one paragraph taller than the screen", {QStringLiteral("Message Transmission failed."), QString(), refusal},
         {QStringLiteral("Message Transmission failed.")}, true, QStringLiteral("Message Transmission failed.\r\n\r\n") + refusal.left(400)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = c.lines.join(QStringLiteral("\r\n"));
        t.root->ErrorQueue().PostMessageBox(text);
        window.ShowNextQueuedMessage();
        auto *box = window.findChild<QMessageBox *>(QStringLiteral("QueuedMessageBox"));
        ASSERT_NE(box, nullptr);
        // Sizes and positions are settled once the box is on the screen, so the measuring below
        // has to wait for that.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        ExpectShownWhole(*box, c.ownLines);
        if (!c.inDetails) {
            EXPECT_EQ(box->text(), text);
            EXPECT_TRUE(box->detailedText().isEmpty());
        } else {
            // The details hold the whole text with plain line feeds, while the message was posted
            // with carriage return and line feed. That is why the lines are joined again here
            // instead of being compared with text.
            EXPECT_EQ(box->detailedText(), c.lines.join(u'\n'));
            const QString shown = box->text();
            ASSERT_TRUE(shown.endsWith(QStringLiteral("\u2026")));
            // The ellipsis is a single character, so chopping one leaves exactly the part taken
            // from the message.
            const QString start = shown.chopped(1);
            EXPECT_TRUE(text.startsWith(start)) << "its first lines";
            EXPECT_TRUE(start.startsWith(c.shownAtLeast)) << shown.toStdString();
            // A cut is good when it follows a line break or when the next character of the full
            // text is a space. In "the unit gave", a cut after "unit" passes and a cut after "un"
            // does not. The size is tested first so that at() stays within the text.
            EXPECT_TRUE(start.endsWith(u'\n') || (start.size() < text.size() && text.at(start.size()).isSpace()))
                << "cut between lines or words";
            // The details button is made by QMessageBox itself and has no name to search for, so
            // it is recognised by its role. If there were several action buttons, the last one
            // found would be taken.
            QAbstractButton *details = nullptr;
            for (QAbstractButton *button : box->findChildren<QAbstractButton *>())
                if (box->buttonRole(button) == QMessageBox::ActionRole)
                    details = button;
            ASSERT_NE(details, nullptr);
            details->click();
            // The box grows when its details open. Pending layout and resize events have to be
            // handled before the frame, title bar included, is compared with the usable area of
            // the screen.
            QCoreApplication::processEvents();
            EXPECT_TRUE(box->screen()->availableGeometry().contains(box->frameGeometry()))
                << "details shown: " << box->width() << "x" << box->height();
        }
        box->accept();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(MainForm, AQueuedMessagesFixedTitleIsInTheUsersLanguage)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    MainForm &window = program.Window();
    ASSERT_TRUE(window.Start({}, [] { return true; }));
    // The language changes after the start and before the messages are posted, so the titles
    // cannot have been fixed in English when the window was built.
    t.root->Texts().SetLanguage(Localisation::Russian);
    t.root->ErrorQueue().PostMessageBox(QStringLiteral("ERROR 121: Illegal value"), QStringLiteral("Error"), cErrorQueue::Exclamation);
    t.root->ErrorQueue().PostMessageBox(QStringLiteral("Notice"));
    t.root->ErrorQueue().PostMessageBox(QStringLiteral("Noon position"), QStringLiteral("MV Polar Star"));
    // Three kinds of title in the order posted: "Error" is translated, a missing title becomes
    // text 4862 in the current language, and a title that belongs to the message, here a ship's
    // name, stays as it was given.
    for (const QString &title : {QStringLiteral("Ошибка"), t.root->Texts().LoadResString(4862), QStringLiteral("MV Polar Star")}) {
        window.ShowNextQueuedMessage();
        auto *box = window.findChild<QMessageBox *>("QueuedMessageBox");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), title);
        box->accept();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Without this the second title could pass untranslated: if text 4862 were the same in both
    // languages, the loop would prove nothing about it.
    EXPECT_NE(t.root->Texts().LoadResString(4862), QStringLiteral("Brevanto Info"));
}

namespace
{
// Keeps each question open until the test answers it.
struct WaitingPrompt final : IUserPrompt
{
    void Show(const QString &text, const QString &, PromptButtons, Answered answered) override
    {
        questions.append(text);
        // The callback is kept and not called, so the asker gets control back with its question
        // still open.
        pending.append(std::move(answered));
    }
    // Answers the oldest open question. At least one must be pending, because takeFirst needs a
    // list that is not empty.
    void Answer(PromptAnswer answer)
    {
        // Taken out of the list before it is called: the callback may ask a further question,
        // which would append to the same list.
        Answered answered = pending.takeFirst();
        if (answered)
            answered(answer);
    }
    QStringList questions;
    QList<Answered> pending;
};
}

// The closing questions stay open while the program goes on; the answer closes the window.
TEST(MainForm, ClosingAsksWithoutHoldingUpTheProgram)
{
    TempDataFolder data;
    // Declared before the root, which keeps a pointer to it, so that it is destroyed after the
    // root. The options are filled in by hand here because the prompt has to be this one.
    WaitingPrompt prompt;
    AppRootOptions options;
    options.dataPath = data.Path();
    options.userSettingsFile = data.File(QStringLiteral("user-settings.ini"));
    options.clock = std::make_unique<ManualClock>(QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
    options.prompt = &prompt;
    AppRoot root(std::move(options));
    // Points the SLP client at the local host, so that a lookup made by the start does not go out
    // to the network.
    root.Engine().Slp().SetTarget(QHostAddress::LocalHost, SlpClient::Port);
    MainWindowAssembly program(root, TestWindowOptions(root));
    MainForm &window = program.Window();
    ASSERT_TRUE(window.Start({}, [] { return true; }));
    window.show();

    EXPECT_FALSE(window.close()) << "the question is open";
    ASSERT_EQ(prompt.pending.size(), 1);
    EXPECT_TRUE(root.Timers().findChild<QTimer *>("Timer2")->isActive());
    EXPECT_FALSE(window.close()) << "a second request waits for the first answer";
    // The second request adds no question of its own; a duplicate would need two answers and could
    // close the window twice.
    EXPECT_EQ(prompt.pending.size(), 1);

    prompt.Answer(PromptAnswer::No);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(root.Timers().findChild<QTimer *>("Timer2")->isActive());

    // The No emptied the pending list, so this request asks a new question and the answer below
    // goes to that one.
    EXPECT_FALSE(window.close());
    prompt.Answer(PromptAnswer::Yes);
    // close() has already returned false by now, so the window is closed from within the answer's
    // callback, without another call by whoever asked for the close.
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(root.Timers().findChild<QTimer *>("Timer2")->isActive());
    EXPECT_TRUE(QFileInfo::exists(data.File(QStringLiteral("Brevanto.tmp")))) << "a clean end";
}

TEST(MainForm, TheDebugDisplayShowsTheQueueWithATypedPasswordMasked)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    MainForm &window = program.Window();
    auto *queue = window.findChild<QLabel *>("Label4");
    auto *ticks = window.findChild<QLabel *>("Label10");
    ASSERT_TRUE(queue && ticks);
    // A child counts as visible only when its window is shown, so without this the check that the
    // label is hidden would pass for the wrong reason.
    window.show();
    EXPECT_FALSE(queue->isVisible());

    window.SetDebugMode(true);
    EXPECT_TRUE(queue->isVisible());
    // The second argument marks the line as typed secret text. In the display each of its
    // characters becomes a star while the line end stays: "abc\r\n" shows as "***\r\n", and the
    // command queued after it stays readable.
    t.root->Engine().Queue().AppendLine(QStringLiteral("abc\r\n"), true);
    t.root->Engine().Queue().SendCommand(QStringLiteral("ver"), false, false);
    // The tick is called directly, on a window that was not started. It brings both labels up to
    // date, and a single tick shows as a single star.
    t.root->Engine().Poll().tick();
    EXPECT_EQ(queue->text(), QStringLiteral("***\r\nver\r\n"));
    EXPECT_EQ(ticks->text(), QStringLiteral("T1: *"));

    window.SetDebugMode(false);
    EXPECT_FALSE(queue->isVisible());
    EXPECT_FALSE(t.root->Engine().Poll().DebugMode());
}

// The fetch indicator (" , " while nothing is fetched) is a debug display: outside debug
// mode the status strip shows no stray comma.
TEST(MainForm, TheFetchIndicatorShowsOnlyInDebugMode)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    MainForm &window = program.Window();
    auto *fetching = window.findChild<QLabel *>("Label6");
    ASSERT_TRUE(fetching);
    window.show();
    // Off, on and off again: the last round shows that leaving debug mode hides the indicator and
    // does not merely leave it unshown at first.
    for (const bool debug : {false, true, false}) {
        window.SetDebugMode(debug);
        EXPECT_EQ(fetching->isVisible(), debug);
        QStringList shown;
        for (const QLabel *label : window.findChild<QWidget *>("StatusPanelIndicators")->findChildren<QLabel *>())
            if (label->isVisible())
                shown.append(label->text());
        // The filter keeps the visible labels that contain a comma, so it has to be empty exactly
        // when debug mode is off. The joined texts name the culprit on failure.
        EXPECT_EQ(shown.filter(QStringLiteral(",")).isEmpty(), !debug) << shown.join(u'|').toStdString();
    }
}

TEST(MainForm, TerminalModeTakesTheWaitWindowAwayAndOpensTheTerminalAtTheIdleTick)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    MainForm &window = program.Window();
    auto *wait = window.findChild<WaitForm *>("WaitForm");
    auto *terminal = window.findChild<TerminalModeForm *>("TerminalModeForm");
    ASSERT_TRUE(wait && terminal);
    EXPECT_TRUE(window.findChild<QWidget *>("MSG_Transfer")) << "the transfer progress window waits for an upload";
    t.root->Engine().Waits().ShowWaitForm();
    EXPECT_TRUE(wait->isVisible());

    // Enter only asks for terminal mode. The windows change places at the next idle tick, so the
    // wait window is still up and the terminal still hidden when this returns.
    t.root->Engine().Terminal().Enter();
    EXPECT_FALSE(terminal->isVisible()) << "until the poll loop is idle";
    t.root->Engine().Poll().tick();
    EXPECT_FALSE(wait->isVisible());
    EXPECT_TRUE(terminal->isVisible());
}

TEST(MainForm, TheEgcSetUpCommandOpensTheEgcSetUpWindow)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    MainForm &window = program.Window();
    window.RequestEgcConfiguration();
    // Without a transceiver it shows at once, over the main window.
    auto *form = window.findChild<QDialog *>(QStringLiteral("EGCForm"));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->parentWidget(), &window);
}

// Whatever a label or a box shows, from the transceiver, a message or a file, is shown as it
// stands: markup in it is text.
TEST(MainForm, EveryLabelAndBoxShowsPlainText)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    MainForm &window = program.Window();
    ASSERT_TRUE(window.Start({}, [] { return true; }));
    window.show();
    t.root->ErrorQueue().PostMessageBox(QStringLiteral("<b>ERROR 121:</b> from the unit"), QStringLiteral("Error"));
    window.ShowNextQueuedMessage();
    // Lets the newly opened box finish its set-up before its labels are collected.
    QCoreApplication::processEvents();
    QList<QLabel *> labels = window.findChildren<QLabel *>();
    auto *box = window.findChild<QMessageBox *>(QStringLiteral("QueuedMessageBox"));
    ASSERT_NE(box, nullptr);
    labels += box->findChildren<QLabel *>();
    // A minimum count, since the loop below would pass without checking anything if the search had
    // found no labels.
    ASSERT_GT(labels.size(), 10);
    for (const QLabel *label : std::as_const(labels))
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
}
