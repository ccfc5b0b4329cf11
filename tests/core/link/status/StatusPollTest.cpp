/*
 * Checks which commands the timers and requests put in the queue for a given session state, by
 * comparing the queue's text. The poll and link tests set the session's connection, model and
 * class by hand, fire a tick or a request, and play no answer, so the queued commands stay there
 * to be read. Until the session counts as connected, the status poll queues a single command
 * instead of its burst. The last test stands apart and feeds whole replies to ShowReplyError with
 * a recording prompt.
 */
#include "status/ShowReplyError.h"

#include "core/link/engine/EngineWithScriptedLink.h"

#include <gtest/gtest.h>

namespace
{
// Splits the queue's text into its commands, which relies on each one ending in CR LF.
QStringList Lines(const QString &queue)
{
    QStringList lines = queue.split(QStringLiteral("\r\n"));
    // The final CR LF leaves an empty piece after the split: "a\r\nb\r\n" gives "a", "b" and "".
    // Text without that ending would lose its last command here.
    lines.removeLast();
    return lines;
}
}

TEST(StatusPoll, TheBurstLeavesOutWhatTheModelDoesNotKnow)
{
    // The distress query depends on both values: model 7 gets it with class 3 but not with class
    // 1, while models 1 and 6 go without it even with class 3. The second program query appears
    // for model 7 alone among these rows.
    const struct
    {
        int model;
        int solas;
        bool distressQuery;
        bool secondProgram;
    } cases[] = {{0, 0, true, false}, {1, 3, false, false}, {6, 3, false, false},
                 {7, 1, false, true}, {7, 3, true, true}};
    for (const auto &c : cases) {
        EngineWithScriptedLink e;
        CSession &session = e.Engine().Session();
        // Without this the tick would queue just "st -l", and the queries under test would be
        // missing for the wrong reason.
        session.SetMesConnected(true);
        session.SetProductModel(c.model);
        session.SetSolasType(c.solas);
        e.Engine().Status().tick();
        const QStringList queued = Lines(e.Engine().Queue().Text());
        EXPECT_EQ(queued.contains("se -q"), c.distressQuery) << c.model << " " << c.solas;
        EXPECT_EQ(queued.contains("se -r 1"), c.secondProgram) << c.model;
        EXPECT_EQ(queued.first(), QStringLiteral("st -l"));
        EXPECT_EQ(queued.last(), QStringLiteral("ls EGC.*"));
    }
}

TEST(StatusPoll, TheBurstSkipsRunningFetchesAndAsksForTheLesListOnce)
{
    EngineWithScriptedLink e;
    CSession &session = e.Engine().Session();
    session.SetMesConnected(true);
    // Stands for a message fetch under way, during which the burst must not ask for "ls IN.*".
    session.SetProcessingMsgs(true);
    session.SetCurrentChannel(QStringLiteral("NCS"));
    e.Engine().Status().RequestTransceiverStatus();
    EXPECT_FALSE(e.Engine().Queue().Text().contains("ls IN.*"));
    // Before a line ending is learnt the command goes with CR LF alone.
    EXPECT_TRUE(e.Engine().Queue().Text().endsWith("ls EGC.*\r\nst -n\r\n"));

    // Queued in capitals, so the next request must recognise the command whatever its case. The
    // count of 2 is the first burst's "st -n" plus this one, and the second request adds none.
    e.Engine().Queue().SendCommand("ST -N", true, false);
    const QString before = e.Engine().Queue().Text();
    e.Engine().Status().RequestTransceiverStatus();
    EXPECT_EQ(e.Engine().Queue().Text().count("st -n", Qt::CaseInsensitive), 2);
    // What was queued before keeps its place, and a further request may only append.
    EXPECT_TRUE(e.Engine().Queue().Text().startsWith(before));
}

TEST(StatusPoll, WhileTheTransceiverIsSilentOnlyTheStatusPollIsAsked)
{
    EngineWithScriptedLink e;
    e.Engine().Status().tick();
    // A second tick must not pile up another "st -l" while the first still waits.
    e.Engine().Status().tick();
    EXPECT_EQ(e.Engine().Queue().Text(), QStringLiteral("st -l\r\n"));
    e.Engine().Status().MinuteTick();
    EXPECT_EQ(e.Engine().Queue().Text(), QStringLiteral("st -l\r\n"));

    e.Engine().Session().SetMesConnected(true);
    e.Engine().Status().MinuteTick();
    // The position query is likewise queued once for two minute ticks.
    e.Engine().Status().MinuteTick();
    EXPECT_EQ(e.Engine().Queue().Text(), QStringLiteral("st -l\r\nse -p\r\n"));
}

TEST(LinkEvents, AnotherTransceiverIsAskedItsModelQuestionsAndTheEgcFetchStartsAfresh)
{
    EngineWithScriptedLink e;
    SettingsTable &settings = e.t.root->Settings();
    // Seeded with a number so that the emptied entry below shows a reset and not a value that was
    // never set.
    settings.SetIniValue("[LastEgcNumber]", "17", false);
    CSession &session = e.Engine().Session();
    session.SetProductModel(7);
    session.SetSolasType(3);
    session.SetProductType(4);
    e.Engine().EventTick();
    EXPECT_EQ(e.Engine().Queue().Text(), QStringLiteral("se -g\r\nse -m ALL_OCEANS\r\n"));
    // Qt treats a null and an empty QString as equal, so this holds for a removed entry as well as
    // for an emptied one.
    EXPECT_EQ(settings.GetIniValue("[LastEgcNumber]"), QString());

    e.Engine().EventTick();   // the same transceiver: nothing more
    EXPECT_EQ(e.Engine().Queue().Text(), QStringLiteral("se -g\r\nse -m ALL_OCEANS\r\n"));
}

TEST(LinkEvents, ClosingTheLinkLeavesTheTransceiverUnconnected)
{
    EngineWithScriptedLink e;
    e.Engine().Session().SetMesConnected(true);
    e.Engine().CloseLink();
    EXPECT_FALSE(e.Engine().Session().MesConnected());
    EXPECT_TRUE(e.Engine().LinkClosed());
}

TEST(ShowReplyError, ShowsTheFirstErrorLineOfAReply)
{
    RecordingPrompt prompt;
    EXPECT_FALSE(ShowReplyError(&prompt, "se -g 1\r\nOK\r\n", "Distress Generator", "Not updated."));
    // The same kind of error line after a bare LF is not found, so a reply has to come with CR LF
    // line ends.
    EXPECT_FALSE(ShowReplyError(&prompt, "se -g 1\nERROR 33: x\n", "Distress Generator", "Not updated."));
    EXPECT_TRUE(prompt.shown.isEmpty());
    EXPECT_TRUE(ShowReplyError(&prompt, "se -g 1\r\nERROR 33: Invalid\r\nERROR 34: y\r\n", "Routing", "Text."));
    // A reply cut off before its line end still counts, and the box text gets its own CR LF and
    // empty line.
    EXPECT_TRUE(ShowReplyError(&prompt, "se -g 1\r\nERROR 35: cut", "Routing", "Text."));
    ASSERT_EQ(prompt.shown.size(), 2);
    EXPECT_EQ(prompt.shown[0].text, QStringLiteral("ERROR 33: Invalid\r\n\r\nText."));
    EXPECT_EQ(prompt.shown[0].title, QStringLiteral("Routing Error"));
    EXPECT_EQ(prompt.shown[1].text, QStringLiteral("ERROR 35: cut\r\n\r\nText."));
}
