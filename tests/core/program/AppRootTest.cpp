/*
 * Checks the program's root object: that it works on the folder, clock, settings file and prompt
 * it is given, that its texts come in three languages, and that its event timer runs only when
 * needed. MakeRoot builds a root for the first two tests; the timer test takes a started one from
 * StatusReplyRig. Time comes from a manual clock and ticks are fired by hand, so nothing waits for
 * real time.
 */
#include "AppRoot.h"

#include "settings/AppName.h"

#include "ProgramTimers.h"

#include "core/link/status/StatusReplyRig.h"

#include "support/RecordingPrompt.h"
#include "support/TempDataFolder.h"

#include <QFile>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{
// The root gets the prompt as a plain pointer, so the prompt must outlive it. Callers declare data
// and prompt before the root, which is therefore destroyed first.
std::unique_ptr<AppRoot> MakeRoot(const TempDataFolder &data, RecordingPrompt &prompt)
{
    AppRootOptions options;
    options.dataPath = data.Path();
    options.userSettingsFile = data.File(QStringLiteral("user-settings.ini"));
    options.clock = std::make_unique<ManualClock>(QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
    options.prompt = &prompt;
    return std::make_unique<AppRoot>(std::move(options));
}
}

TEST(AppRoot, OwnsTheRunsObjectsOnItsOwnDataFolder)
{
    TempDataFolder data;
    RecordingPrompt prompt;
    auto root = MakeRoot(data, prompt);
    EXPECT_EQ(root->Configuration().DataPath(), data.Path());
    EXPECT_EQ(root->Clock().Now(), QDateTime(QDate(2026, 12, 14), QTime(8, 0)));

    EXPECT_EQ(root->Settings().GetIniValue(QStringLiteral("[COM Settings]")), QStringLiteral("115200,n,8,1"));
    EXPECT_TRUE(QFile::exists(data.File(QStringLiteral("Brevanto.ini"))));
    // The value goes to the user settings file named in the options, which keeps the test away
    // from the settings of whoever runs it.
    root->User().WriteSetting(AppName, QStringLiteral("Settings"), QStringLiteral("CommandTimeOut"), QStringLiteral("6"));
    EXPECT_TRUE(QFile::exists(data.File(QStringLiteral("user-settings.ini"))));
    EXPECT_TRUE(prompt.shown.isEmpty());
}

TEST(AppRoot, TheBuiltInTablesAnswerInAllThreeLanguages)
{
    TempDataFolder data;
    RecordingPrompt prompt;
    auto root = MakeRoot(data, prompt);
    Localisation &texts = root->Texts();
    // Where expected is null, the text must differ from the English one. That comparison knows
    // only 2696 and 2963, so a new row of this kind with another number needs its own English
    // text.
    const struct
    {
        int language;
        int id;
        const char *expected;
    } cases[] = {
        {Localisation::English, 2740, "Mobile not connected"},
        {Localisation::English, 2696, "Brevanto instance already running."},
        {Localisation::English, 2808, "Message not saved due to very low disk space. Information was lost. "},
        {Localisation::French, 2963, nullptr},
        {Localisation::Russian, 2963, nullptr},
        {Localisation::French, 2696, nullptr},
        {Localisation::Russian, 2696, nullptr},
    };
    // The English texts are fetched before the loop, because the language belongs to the shared
    // object and the loop changes it.
    texts.SetLanguage(Localisation::English);
    const QString englishInstance = texts.LoadResString(2696);
    const QString englishWest = texts.LoadResString(2963);
    for (const auto &c : cases) {
        texts.SetLanguage(c.language);
        const QString text = texts.LoadResString(c.id);
        EXPECT_FALSE(text.isEmpty()) << c.language << " " << c.id;
        if (c.expected)
            EXPECT_EQ(text, QString::fromUtf8(c.expected));
        else
            EXPECT_NE(text, c.id == 2696 ? englishInstance : englishWest) << c.language << " " << c.id;   // translated
    }
    texts.SetLanguage(Localisation::Russian);
    EXPECT_EQ(texts.LoadResString(2963).at(0).script(), QChar::Script_Cyrillic);
}

// The session events' tick runs only while something waits for it: a fetch's watchdog, a
// change of transceiver, the distress test's window request, the PC clock's question.
TEST(AppRoot, TheSessionEventsTickOnlyWhileSomethingWaitsForIt)
{
    StatusReplyRig rig;
    AppRoot &root = rig.Root();
    root.Settings().SetIniValue(QStringLiteral("[HOST Interface]"), QStringLiteral("COM"), true);
    ASSERT_EQ(root.Starter().Run({}, [] { return true; }), StartUpOutcome::Started);
    auto *events = root.Timers().findChild<QTimer *>(QStringLiteral("EventTimer"));
    ASSERT_NE(events, nullptr);
    // Fires the timer's signal by name instead of waiting for its interval, and does so even when
    // the timer is stopped.
    const auto tick = [&] { ASSERT_TRUE(QMetaObject::invokeMethod(events, "timeout")); };
    const auto replyHandled = [&] { emit root.Engine().Poll().ReplyHandled(); };
    QSignalSpy question(&root.PcTime(), &PcTimeFromTransceiver::QuestionDue);
    // The first tick raises the question and the timer keeps running for the answer. Once
    // answered, a further tick asks nothing more and stops it.
    tick();
    EXPECT_EQ(question.count(), 1);
    EXPECT_TRUE(events->isActive()) << "the PC clock's question is not answered";
    root.PcTime().AnswerQuestion(false);
    tick();
    EXPECT_EQ(question.count(), 1);
    EXPECT_FALSE(events->isActive()) << "nothing waits";

    // An empty listing still leaves the session processing messages, which is the state the
    // watchdog looks after.
    rig.Dispatch(QStringLiteral("ls IN.*\r\n       0 file(s)     1990000 bytes free\r\ncan0:/$ "));
    ASSERT_TRUE(root.Engine().Session().ProcessingMsgs());
    replyHandled();
    EXPECT_TRUE(events->isActive()) << "the fetch's watchdog";
    // Moving the clock on by 61 seconds is enough for the next tick to end the fetch. Each stage
    // must leave the timer stopped, or the next could not show what started it.
    rig.e.t.clock->AdvanceSecs(61);
    tick();
    EXPECT_FALSE(root.Engine().Session().ProcessingMsgs());
    EXPECT_FALSE(events->isActive());

    root.Engine().Session().SetProductModel(3);
    replyHandled();
    EXPECT_TRUE(events->isActive()) << "another transceiver answers";
    // Attached after the reply and before the tick, so the one signal counted comes from the tick.
    QSignalSpy changed(&root.Engine(), &CommandEngine::TransceiverChanged);
    tick();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(events->isActive());

    // The request starts the timer by itself, with no reply handled in between.
    root.DistressTest().RequestWindow();
    EXPECT_TRUE(events->isActive()) << "the test window's request";
    tick();
    EXPECT_FALSE(events->isActive());
    root.Starter().Stop();
}
