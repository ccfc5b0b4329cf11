#include "pctime/PcTimeFromTransceiver.h"

#include "support/FileBytes.h"
#include "support/QueuedMessages.h"
#include "support/RecordingPcClock.h"
#include "support/TestRoot.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// Half an hour before midnight at the end of a month, so that one hour to the east changes the
// hour, the day and the month together.
const QDateTime TransceiverTime(QDate(2013, 1, 31), QTime(23, 30), Qt::UTC);
// Replies as the session delivers them: the echoed command, the answer and the next prompt.
const QString TimeReply = QStringLiteral("ti -u\r\n13-01-31  23:30:05\r\ncan0:/$ ");
const QString RefusedReply = QStringLiteral("ti -u\r\nERROR 120: Unknown command\r\ncan0:/$ ");
const QString RefusedLine =
    QStringLiteral("Error: PC time could not be set. Command does not exist or you do not have access to this command on current "
                   "user level.");

// The PC clock of a program in a zone of the test's choice, on a root whose settings and
// queue it uses.
struct PcTimeRig
{
    // The default zone is one hour east. Only pcTime is named here, but the members are built in
    // the order of their declaration, so the root and the clock that ServicesIn refers to already
    // exist.
    explicit PcTimeRig(QTimeZone zone = QTimeZone(3600)) : pcTime(ServicesIn(std::move(zone))) {}

    PcTimeFromTransceiver::Services ServicesIn(QTimeZone zone)
    {
        AppRoot &root = *t.root;
        return {root.Settings(), root.Engine().Queue(), root.Engine().Session(), root.Clock(), std::move(zone), &pcClock,
                root.ErrorLog(),  root.ErrorQueue(),    root.Texts()};
    }
    // Writes the text as given, so that tests can also store spellings that do not count as a
    // choice.
    void Store(const char *choice) { t.root->Settings().SetIniValue(QStringLiteral("[SETPCTIME]"), QLatin1String(choice), false); }
    // The time and the flag that it is known are separate values in the session, and a test needs
    // both.
    void KnowTheTransceiversTime()
    {
        t.root->Engine().Session().SetSystemTime(TransceiverTime);
        t.root->Engine().Session().SetSystemTimeSet(true);
    }
    QString Queue() { return t.root->Engine().Queue().Text(); }
    qsizetype ErrorLogCount(const QString &text)
    {
        return QString::fromLatin1(FileBytes(data.File(QStringLiteral("ErrorLog.txt")))).count(text);
    }
    QStringList Notices() { return TakeQueuedMessages(t.root->ErrorQueue()); }

    // The order matters: the root needs the folder, and pcTime needs the root and the clock. A
    // member moved behind pcTime would be used before it is built.
    TempDataFolder data;
    TestRoot t{data.Path()};
    RecordingPcClock pcClock;
    PcTimeFromTransceiver pcTime;
};

// Gives each TEST_F a new rig in the default zone. The zone test builds PcTimeRig itself, as it
// needs a different offset for each case.
struct PcTimeTest : testing::Test, PcTimeRig
{
};

using Set = QPair<QDate, QTime>;
}

TEST(PcTimeFromTransceiver, TheLocalDateAndTimeFollowTheZoneAcrossMidnight)
{
    // 23:30 plus one hour is 00:30 on 1 February; minus five hours it is 18:30 on the same day.
    const struct
    {
        const char *zone;
        int offsetSeconds;   // east of Greenwich positive
        Set set;
    } cases[] = {
        {"one hour east", 3600, {QDate(2013, 2, 1), QTime(0, 30)}},
        {"five hours west", -5 * 3600, {QDate(2013, 1, 31), QTime(18, 30)}},
        {"Greenwich", 0, {QDate(2013, 1, 31), QTime(23, 30)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.zone);
        PcTimeRig test(QTimeZone(c.offsetSeconds));
        test.Store("Yes");
        test.pcTime.StartUp();
        ASSERT_TRUE(test.pcTime.SetPcTime());
        // Nothing in this rig sends the queue, so requests stay in it and can be counted.
        EXPECT_EQ(test.Queue(), QStringLiteral("ti -u\r\n")) << "asked for at the start";
        test.KnowTheTransceiversTime();
        test.pcTime.SetPcTimeFromTransceiver(TimeReply);
        EXPECT_EQ(test.pcClock.asked, QList<Set>{c.set}) << "to the minute, the seconds 0";
        // The flag goes down with the setting, which is what makes the second reply harmless.
        EXPECT_FALSE(test.pcTime.SetPcTime());
        // Once a run: the status burst's replies leave the clock alone.
        test.pcTime.SetPcTimeFromTransceiver(TimeReply);
        EXPECT_EQ(test.pcClock.asked.size(), 1);
        EXPECT_EQ(test.pcTime.Times().local, c.set.first.toString(QStringLiteral("yyyy-MM-dd ")) + c.set.second.toString(QStringLiteral("hh:mm")));
    }
}

TEST_F(PcTimeTest, NothingIsSetBeforeTheTransceiversTimeIsKnownAndTheTimesShowUnknown)
{
    Store("Yes");
    pcTime.StartUp();
    EXPECT_EQ(pcTime.Times().utc, QStringLiteral("<unknown>"));
    EXPECT_EQ(pcTime.Times().local, QStringLiteral("<unknown>"));
    // A reply that cannot be read does not use up the setting of this run.
    pcTime.SetPcTimeFromTransceiver(QStringLiteral("ti -u\r\ngarbled\r\ncan0:/$ "));
    EXPECT_TRUE(pcClock.asked.isEmpty());
    EXPECT_TRUE(pcTime.SetPcTime()) << "a later reply sets it";
    KnowTheTransceiversTime();
    EXPECT_EQ(pcTime.Times().utc, QStringLiteral("2013-01-31 23:30"));
    EXPECT_EQ(pcTime.Times().local, QStringLiteral("2013-02-01 00:30"));
    pcTime.SetPcTimeFromTransceiver(TimeReply);
    EXPECT_EQ(pcClock.asked.size(), 1);
}

TEST_F(PcTimeTest, ATransceiverRefusingTheTimeIsLoggedAndToldOnceAndNothingIsSet)
{
    Store("Yes");
    pcTime.StartUp();
    KnowTheTransceiversTime();
    pcTime.SetPcTimeFromTransceiver(RefusedReply);
    // Log and notice are both counted after two refusals, so a message for each burst would show.
    pcTime.SetPcTimeFromTransceiver(RefusedReply);   // the next status burst's reply
    EXPECT_TRUE(pcClock.asked.isEmpty());
    EXPECT_EQ(ErrorLogCount(RefusedLine), 1);
    EXPECT_EQ(Notices(), QStringList{RefusedLine});
    EXPECT_FALSE(pcTime.SetPcTime()) << "nothing more is tried";
    // Even a good reply no longer sets the clock, because the refusal has cleared the flag.
    pcTime.SetPcTimeFromTransceiver(TimeReply);
    EXPECT_TRUE(pcClock.asked.isEmpty());

    // Until the crew chooses again.
    pcTime.ChooseSetting(true);
    pcTime.SetPcTimeFromTransceiver(TimeReply);
    EXPECT_EQ(pcClock.asked.size(), 1);
}

TEST_F(PcTimeTest, ASystemRefusingToSetItsClockIsLoggedAndToldOnce)
{
    Store("Yes");
    pcTime.StartUp();
    KnowTheTransceiversTime();
    // The recording clock notes the request and answers with this text, which ends up behind the
    // fixed beginning of the message.
    pcClock.refusal = QStringLiteral("Permission denied.");
    pcTime.SetPcTimeFromTransceiver(TimeReply);
    pcTime.SetPcTimeFromTransceiver(TimeReply);
    // The refused attempt is counted too: one request was made and none follows.
    EXPECT_EQ(pcClock.asked.size(), 1) << "not tried again at every burst";
    const QString line = QStringLiteral("Error: PC time could not be set. Permission denied.");
    EXPECT_EQ(ErrorLogCount(line), 1);
    EXPECT_EQ(Notices(), QStringList{line});
    EXPECT_FALSE(pcTime.SetPcTime());
}

TEST_F(PcTimeTest, TheQuestionIsDueUntilYesOrNoIsStoredInTheseLetters)
{
    // The cases run on one rig, each overwriting the entry of the one before. The case without an
    // entry must stay first, as nothing removes an entry again.
    const struct
    {
        const char *stored;   // nullptr: no entry
        bool due;
    } cases[] = {{nullptr, true}, {"", true}, {"yes", true}, {"NO", true}, {"Yes", false}, {"No", false}};
    for (const auto &c : cases) {
        if (c.stored)
            Store(c.stored);
        // A new spy in each round counts just the one tick that follows.
        QSignalSpy due(&pcTime, &PcTimeFromTransceiver::QuestionDue);
        pcTime.EventTick();
        EXPECT_EQ(due.count(), c.due ? 1 : 0) << (c.stored ? c.stored : "none");
    }
}

TEST_F(PcTimeTest, YesToTheQuestionAsksForTheTimeFirstAndStoresItAtOnce)
{
    // A command already waiting shows that the time request is put in front of it.
    t.root->Engine().Queue().SendCommand(QStringLiteral("st -l"), true, false);
    pcTime.AnswerQuestion(true);
    pcTime.AnswerQuestion(true);
    EXPECT_EQ(Queue(), QStringLiteral("\r\nti -u\r\nst -l\r\n")) << "urgent, and once";
    EXPECT_TRUE(pcTime.SetPcTime());
    // Read from the file while the program is still running, so the choice is not kept back until
    // the end.
    EXPECT_TRUE(FileBytes(data.File(QStringLiteral("Brevanto.ini"))).contains("[SETPCTIME]\r\nYes\r\n"));
    QSignalSpy due(&pcTime, &PcTimeFromTransceiver::QuestionDue);
    pcTime.EventTick();
    EXPECT_EQ(due.count(), 0) << "never asked again";

    // A second rig with its own folder and queue, since the first has already stored "Yes".
    PcTimeRig other;
    other.pcTime.AnswerQuestion(false);
    EXPECT_TRUE(other.Queue().isEmpty());
    EXPECT_FALSE(other.pcTime.SetPcTime());
    EXPECT_TRUE(FileBytes(other.data.File(QStringLiteral("Brevanto.ini"))).contains("[SETPCTIME]\r\nNo\r\n"));
}

TEST_F(PcTimeTest, TheWindowsChoiceStoresItAndYesSetsTheClockOnceMore)
{
    Store("Yes");
    pcTime.StartUp();
    // "No" chosen after the start: stored, but this run's setting still happens.
    pcTime.ChooseSetting(false);
    // AlwaysChosen follows the stored choice and SetPcTime the current run, so after this "No"
    // they disagree.
    EXPECT_FALSE(pcTime.AlwaysChosen());
    EXPECT_TRUE(pcTime.SetPcTime());
    KnowTheTransceiversTime();
    pcTime.SetPcTimeFromTransceiver(TimeReply);
    EXPECT_EQ(pcClock.asked.size(), 1);

    // Two "Yes" in a row: two requests, one setting.
    pcTime.ChooseSetting(true);
    pcTime.ChooseSetting(true);
    EXPECT_TRUE(pcTime.AlwaysChosen());
    // One request from the start and one from each "Yes"; the "No" adds none. Unlike the answer to
    // the question, a choice in the window asks every time.
    EXPECT_EQ(Queue().count(QStringLiteral("ti -u\r\n")), 3);
    pcTime.SetPcTimeFromTransceiver(TimeReply);
    pcTime.SetPcTimeFromTransceiver(TimeReply);
    // One setting from the start and one for both "Yes" together: the flag is raised twice but
    // cleared by the first reply.
    EXPECT_EQ(pcClock.asked.size(), 2);
}
