/*
 * Sends short transceiver replies, one command per test group, and checks what each leaves in the
 * session, the configuration, the command queue or a signal. Most tests run a table of cases for
 * each line end in LineEnds and build a fresh rig per case, so no case inherits values from
 * another. Values are often preset to something no reply contains, which makes "left unchanged"
 * visible. Calls straight to a handler are used where the exact reply text matters.
 */
#include "StatusReplyRig.h"

#include <QLocale>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
const QString Stx(QChar(2));
const QString Etx(QChar(3));

// Encloses a value in the two control characters by which the handlers find it in a line.
QString Marked(const QString &value)
{
    return Stx + value + Etx;
}
}

TEST(SignalStrengthReply, TheMarkedNumberIsTheStrengthAndNoSignalAsksForTheStatusReport)
{
    const struct
    {
        QString line;
        // 33 is the preset strength, so it stands for a reply that changed nothing. A leading
        // space and trailing letters are accepted: "12dB" gives 12. 256 does not fit a byte and is
        // the one case that is logged.
        int strength;
        bool asksForStatus;
        bool logged;
    } cases[] = {
        {"Signal strength  : " + Marked("47"), 47, false, false},
        {"Signal strength  : " + Marked(" 255"), 255, false, false},
        {"Signal strength  : " + Marked("0"), 0, true, false},
        {"Signal strength  : " + Marked("12dB"), 12, false, false},
        {"Signal strength  : 47", 33, false, false},                // no mark
        {"Signal strength  : " + Marked("256"), 33, false, true},   // no byte
        {"Signal strength  : " + Marked("-1"), 33, false, false},  // no number
    };
    for (const QString &le : LineEnds) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.line.toStdString());
            StatusReplyRig rig(le);
            rig.Session().SetSignalStrength(33);
            rig.Reply(QStringLiteral("st -s"), {c.line});
            EXPECT_EQ(rig.Session().SignalStrength(), c.strength);
            // A strength of 0 means no signal, and the handler then queues the status report
            // command.
            EXPECT_EQ(rig.Asked(QStringLiteral("st -w")), c.asksForStatus);
            EXPECT_EQ(rig.ErrorLogLines().size(), c.logged ? 1 : 0);
        }
    }
}

TEST(SignalStrengthReply, NoSecondStatusReportIsQueued)
{
    StatusReplyRig rig;
    // Queued in capitals, so the check for a waiting command has to ignore case.
    rig.Engine().Queue().SendCommand(QStringLiteral("ST -W"), true, false);
    rig.Handlers().HandleSignalStrength(QStringLiteral("st -s\r\n") + Marked("0") + QStringLiteral("\r\ncan0:/$ "));
    EXPECT_EQ(rig.Engine().Queue().Text().count(QStringLiteral("st -w"), Qt::CaseInsensitive), 1);
}

TEST(TransceiverTimeReply, TheDateAndTimeBecomeTheTransceiversClock)
{
    const struct
    {
        const char *line;
        // Seconds are dropped, so 14:05:09 becomes 14:05. Two-digit years fall in both centuries:
        // 75 is 1975 and 69 is 2069. A missing or impossible time gives midnight, but an
        // impossible date such as 30 February leaves the clock unset.
        QDateTime expected;   // invalid: unchanged
    } cases[] = {
        {"13-03-01  14:05:09", QDateTime(QDate(2013, 3, 1), QTime(14, 5), Qt::UTC)},
        {"75-01-01  00:00:00", QDateTime(QDate(1975, 1, 1), QTime(0, 0), Qt::UTC)},
        {"69-12-31  23:59:59", QDateTime(QDate(2069, 12, 31), QTime(23, 59), Qt::UTC)},
        {"13-03-01", QDateTime(QDate(2013, 3, 1), QTime(0, 0), Qt::UTC)},
        {"13-03-01  25:00:00", QDateTime(QDate(2013, 3, 1), QTime(0, 0), Qt::UTC)},
        {"13-02-30  10:00:00", QDateTime()},
        {"no clock set here", QDateTime()},
    };
    for (const QString &le : LineEnds) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.line);
            StatusReplyRig rig(le);
            rig.Reply(QStringLiteral("ti -u"), {QString::fromLatin1(c.line)});
            EXPECT_EQ(rig.Session().SystemTimeSet(), c.expected.isValid());
            // A clock that was never set reads as the start of 1970.
            EXPECT_EQ(rig.Session().SystemTime(), c.expected.isValid() ? c.expected : QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
        }
    }
}

TEST(TransceiverTimeReply, AReplyOfTwentyCharactersOrFewerChangesNothing)
{
    StatusReplyRig rig;
    // The echo with its line end is 7 characters and the rest 13, exactly 20 in all. The date in
    // it is valid, so the length alone decides.
    rig.Handlers().HandleTransceiverTime(QStringLiteral("ti -u\r\n13-03-01 14:0"));
    EXPECT_FALSE(rig.Session().SystemTimeSet());
}

TEST(UtcTimeReply, TheTransceiversTimeGoesIntoTheEditor)
{
    // The handler writes the month name in the default locale, so the expected text must be built
    // from that locale too.
    const QString march = QLocale().monthName(3, QLocale::LongFormat);
    const struct
    {
        // An impossible date, here month 13, still inserts the label and a line end, with no time
        // between them.
        QString reply;   // after the echo
        QString inserted;
    } cases[] = {
        {"13-03-01  14:05:00", "UTC Time: 01. " + march + " 2013 14:05\r\n"},
        {"85-03-01  14:05:00", "UTC Time: 01. " + march + " 1985 14:05\r\n"},
        {"13-13-01  14:05:00", "UTC Time: \r\n"},
    };
    for (const QString &le : LineEnds) {
        for (const auto &c : cases) {
            StatusReplyRig rig(le);
            QSignalSpy editor(&rig.Handlers(), &StatusReplies::EditorTextInserted);
            rig.Reply(QStringLiteral("ti u"), {c.reply});
            ASSERT_EQ(editor.count(), 1);
            EXPECT_EQ(editor[0].at(0).toString(), c.inserted);
        }
    }
    StatusReplyRig rig;
    QSignalSpy editor(&rig.Handlers(), &StatusReplies::EditorTextInserted);
    // The time is looked for after the echo line. This reply starts with the date itself, so none
    // is found and the bare label is inserted.
    rig.Handlers().InsertUtcTime(QStringLiteral("13-03-01  14:05:00\r\ncan0:/$ "));
    ASSERT_EQ(editor.count(), 1);
    EXPECT_EQ(editor[0].at(0).toString(), QStringLiteral("UTC Time: \r\n"));
}

TEST(ControlUnitVersionReply, TheDigitsAroundThePointAfterCpuAreTheVersion)
{
    const struct
    {
        const char *line;
        // The parts are read as whole numbers, so "1.05" and "1.5" both give minor 5.
        int major;
        int minor;
    } cases[] = {
        {"Control unit CPU software 2.13", 2, 13},
        {"CPU 1.05 build 7", 1, 5},
        {"CPU 1.5", 1, 5},
        {"Control unit software 2.13", 9, 9},   // no "CPU"
        {"cpu 2.13", 9, 9},                     // exact case
        {"CPU without a version", 9, 9},
        {"CPU x.yz", 9, 9},
    };
    for (const QString &le : LineEnds) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.line);
            StatusReplyRig rig(le);
            // 9.9 appears in no case line; finding it afterwards means that the reply was ignored.
            rig.Root().Configuration().SetMinicSwVersion(9, 9);
            rig.Reply(QStringLiteral("ver"), {QString::fromLatin1(c.line)});
            EXPECT_EQ(rig.Root().Configuration().GetMinicSwMajor(), c.major);
            EXPECT_EQ(rig.Root().Configuration().GetMinicSwMinor(), c.minor);
        }
    }
}

TEST(LesListReply, TheIdsOfTheOceanOfTheFirstAreStored)
{
    const struct
    {
        QStringList ids;
        // The ocean is the first digit of the first id once filled up to three digits: "2" becomes
        // 002, ocean 0. Later ids join that list whatever their own first digit, as 123 does. An
        // id with anything but digits is left out, and a first id of 412 names an ocean beyond 3,
        // so nothing is stored.
        int ocean;   // -1: nothing stored
        QString stored;
    } cases[] = {
        {{"2", "12", "123"}, 0, "002,012,123"},
        {{"102", "ab1", "104"}, 1, "102,104"},
        {{"312", "1e2", "-12"}, 3, "312"},
        {{"412", "102"}, -1, ""},
        {{"abc"}, -1, ""},
        {{}, -1, ""},
    };
    for (const QString &le : LineEnds) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.ids.join(u',').toStdString());
            StatusReplyRig rig(le);
            QStringList lines;
            for (const QString &id : c.ids)
                lines.append("LES id " + Marked(id) + "  name");
            rig.Reply(QStringLiteral("st -n"), lines);
            // All four oceans are read, so a list stored under the wrong one is noticed.
            for (quint8 ocean = 0; ocean < 4; ++ocean)
                EXPECT_EQ(rig.Root().Configuration().AvailableLESs(ocean), ocean == c.ocean ? c.stored : QString());
        }
    }
}

TEST(PositionReply, TheMarkedPositionCourseSpeedAndFixTimeAreStored)
{
    const QString position = "Position : " + Marked("55 40 12 N 12 30 45 W") + " at 08:05:30 UTC";
    const struct
    {
        QStringList lines;
        // Degrees, minutes and seconds are joined as "55,40.12N". Numbers lose leading zeros, so a
        // speed of 012 reads 12. A marked position without its last letter gives 255 in every
        // part, yet its fix time is still taken.
        QString text;
        QString course;
        QString speed;
        QString fixTime;
        // Becomes false just for the reply with the "Not Valid" line; without a status line the
        // position counts as valid.
        bool valid;
    } cases[] = {
        {{position, "Course   : " + Marked("123") + " degrees", "Speed    : " + Marked("012") + " knots"},
         "55,40.12N , 12,30.45W", "123", "12", "08:05:30 UTC", true},
        {{position, "Course   : " + Marked("123"), "Speed    : " + Marked("012"), "Position status : Not Valid"},
         "55,40.12N , 12,30.45W", "123", "12", "08:05:30 UTC", false},
        {{position}, "55,40.12N , 12,30.45W", "7", "3", "08:05:30 UTC", true},
        {{"Position : " + Marked("55 40 12 N 12 30 45") + " at 08:05:30 UTC"},
         "255,255.255N , 255,255.255E", "7", "3", "08:05:30 UTC", true},
        // No marked position: nothing is stored.
        {{"Position : 55 40 12 N 12 30 45 E"}, "1,2.03N , 4,5.06E", "7", "3", "", true},
        {{"Position : " + Stx + "55 40 12 N 12 30 45 E"}, "1,2.03N , 4,5.06E", "7", "3", "", true},
    };
    for (const QString &le : LineEnds) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.lines.join(u'|').toStdString());
            StatusReplyRig rig(le);
            // Old values for the cases to keep: replies without course and speed lines must leave
            // 7 and 3, and an unusable position line must leave "1,2.03N , 4,5.06E".
            rig.Session().SetPos(QStringLiteral("1 2 3 N 4 5 6 E"), QStringLiteral("7"), QString(), QStringLiteral("3"), true);
            rig.Reply(QStringLiteral("se -p"), c.lines);
            EXPECT_EQ(rig.Session().PositionText(), c.text);
            EXPECT_EQ(rig.Session().CourseText(), c.course);
            EXPECT_EQ(rig.Session().SpeedText(), c.speed);
            EXPECT_EQ(rig.Session().GetPosition().FixTime, c.fixTime);
            EXPECT_EQ(rig.Session().GetPosition().Valid, c.valid);
        }
    }
}

TEST(PositionReply, APartAboveAByteKeepsItsOldValueAndIsLoggedOnce)
{
    StatusReplyRig rig;
    rig.Session().SetPos(QStringLiteral("1 2 3 N 4 5 6 E"), QStringLiteral("7"), QString(), QStringLiteral("3"), true);
    // 312 does not fit a byte, so the latitude seconds stay at the old 3, shown as .03, while the
    // other parts are replaced.
    const QStringList reply{"Position : " + Marked("55 40 312 N 12 30 45 E") + " at 08:05:30 UTC"};
    rig.Reply(QStringLiteral("se -p"), reply);
    // The same fault a second time must not add another log line.
    rig.Reply(QStringLiteral("se -p"), reply);
    EXPECT_EQ(rig.Session().PositionText(), QStringLiteral("55,40.03N , 12,30.45E"));
    EXPECT_EQ(rig.ErrorLogLines().size(), 1);
    // The tick went on: the next reply is handled.
    rig.Reply(QStringLiteral("st -s"), {"Signal strength  : " + Marked("21")});
    EXPECT_EQ(rig.Session().SignalStrength(), 21);
}

TEST(GpsStatusReply, TheSummaryIsTheStatusAndTheReportIsCutForTheView)
{
    const struct
    {
        QStringList lines;
        bool ok;
        // The text starts at "Test Summary" and ends after "mph"; lines before and after are cut
        // off. An empty text here means that the case does not check it.
        QString text;
    } cases[] = {
        {{"GPS receiver self test", "Test Summary: OK", "Speed over ground : 12 mph", "more"}, true,
         "Test Summary: OK\r\nSpeed over ground : 12 mph"},
        {{"Test Summary: FAIL", "no speed"}, false, ""},
        {{"Test Summary: ok 1 mph"}, false, "Test Summary: ok 1 mph"},
        {{"No summary at all"}, true, ""},   // the status stays
    };
    for (const QString &le : LineEnds) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.lines.join(u'|').toStdString());
            StatusReplyRig rig(le);
            // Preset to OK, so a reply without a summary must leave it true. Only "OK" in capitals
            // counts as good: "ok" turns it false.
            rig.Session().SetGpsStatus(QStringLiteral("OK"));
            QSignalSpy view(&rig.Handlers(), &StatusReplies::GpsStatusChanged);
            rig.Reply(QStringLiteral("ru -g"), c.lines);
            EXPECT_EQ(rig.Session().GpsStatus(), c.ok);
            ASSERT_EQ(view.count(), 1);
            // Every LF becomes CR LF; the CR CR LF of some units keeps its extra CR.
            if (!c.text.isEmpty()) {
                EXPECT_EQ(view[0].at(0).toString().toStdString(),
                          QString(c.text).replace(QStringLiteral("\r\n"), le == QStringLiteral("\r\r\n") ? le : QStringLiteral("\r\n")).toStdString());
            }
            // The rest of this text is the time of the update and differs from run to run, so just
            // its start is compared.
            EXPECT_TRUE(view[0].at(1).toString().startsWith(QStringLiteral("GPS Status last updated at ")));
        }
    }
}

// The GPS status menu asks a connected transceiver and has the window shown by that reply
// only; without a link the window shows what it holds at once.
TEST(GpsStatusReply, TheMenusRequestShowsTheWindowOnce)
{
    StatusReplyRig rig;
    QSignalSpy window(&rig.Handlers(), &StatusReplies::GpsStatusWindowRequested);
    rig.Session().SetMesConnected(false);
    // Without a connection the request returns false and queues no command.
    EXPECT_FALSE(rig.Handlers().RequestGpsStatus());
    EXPECT_FALSE(rig.Asked(QStringLiteral("ru -g")));

    rig.Session().SetMesConnected(true);
    // An ordinary command is put in first, to show that the GPS request goes ahead of it.
    rig.Engine().Queue().SendCommand(QStringLiteral("st -v"), false, false);
    ASSERT_TRUE(rig.Handlers().RequestGpsStatus());
    EXPECT_TRUE(rig.Handlers().GpsStatusRequested());
    // Urgent (after the empty line an urgent command brings), and never queued twice.
    EXPECT_EQ(rig.Engine().Queue().Text(), QStringLiteral("\r\nru -g\r\nst -v\r\n"));
    // Asking again still succeeds, but the queue stays the same because the command is already
    // waiting.
    ASSERT_TRUE(rig.Handlers().RequestGpsStatus());
    EXPECT_EQ(rig.Engine().Queue().Text(), QStringLiteral("\r\nru -g\r\nst -v\r\n"));

    rig.Dispatch(QStringLiteral("ru -g\r\nTest Summary: OK\r\nSpeed 1 mph\r\ncan0:/$ "));
    EXPECT_EQ(window.count(), 1);
    // The first reply uses up the request. If it stayed set, each later reply would bring the
    // window up again.
    EXPECT_FALSE(rig.Handlers().GpsStatusRequested());
    // The status burst's next reply only refreshes the text.
    rig.Dispatch(QStringLiteral("ru -g\r\nTest Summary: OK\r\nSpeed 2 mph\r\ncan0:/$ "));
    EXPECT_EQ(window.count(), 1);
    EXPECT_EQ(rig.Handlers().GpsStatusText(), QStringLiteral("Test Summary: OK\r\nSpeed 2 mph"));
}

TEST(PrinterSettingReply, TheProductFamilyAndThePrinterLineDecideTheChoices)
{
    using P = PrinterChoices;
    const struct
    {
        // Types 4 and 5 give the same choices whatever the line says. Type 2 goes by the line, in
        // which case does not matter, and PRINTER=OFF wins when both settings are present.
        int productType;
        const char *line;
        // Exactly one of the last three flags is true in each case, so they act as a single
        // choice.
        P expected;
    } cases[] = {
        {4, "PRINTER=NO", P{false, false, true, false, false, true}},
        {5, "", P{false, false, true, false, false, true}},
        {2, "", P{true, true, false, false, true, false}},
        {2, "printer=no", P{true, true, false, true, false, false}},
        {2, "PRINTER=OFF", P{true, true, false, false, false, true}},
        {2, "PRINTER=NO PRINTER=OFF", P{true, true, false, false, false, true}},
    };
    for (const QString &le : LineEnds) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.line);
            StatusReplyRig rig(le);
            // An earlier choice is made first so that the empty line proves the reply sets the
            // choice anew instead of keeping the old one.
            rig.Reply(QStringLiteral("set -z"), {QStringLiteral("PRINTER=NO")});   // the PC's printer chosen before
            rig.Session().SetProductType(c.productType);
            // Created after the first reply, so the count of one belongs to the second reply
            // alone.
            QSignalSpy routing(&rig.Handlers(), &StatusReplies::PrinterChoicesChanged);
            rig.Reply(QStringLiteral("set -z"), {QString::fromLatin1(c.line)});
            EXPECT_TRUE(rig.Handlers().Printer() == c.expected);
            EXPECT_EQ(routing.count(), 1);
        }
    }
}

TEST(LinkTestReply, TheLatestResultsBecomeTheViewsText)
{
    for (const QString &le : LineEnds) {
        StatusReplyRig rig(le);
        QSignalSpy view(&rig.Handlers(), &StatusReplies::LinkTestWindowRequested);
        // The control characters around "Passed" must not reach the view, and "Other line" must be
        // cut off.
        rig.Reply(QStringLiteral("st -m"), {"Latest Link Test results", "Result : " + Marked("Passed"),
                                            "Test at UTC : 13-03-01 14:05", "Other line"});
        ASSERT_EQ(view.count(), 1);
        // Through the line end after the test time: nothing of the line after it.
        const QString expected = QStringLiteral("Latest Link Test results\r\nResult : Passed\r\nTest at UTC : 13-03-01 14:05\r\n");
        // The expected text has plain CR LF for each line end tried, unlike the GPS text, which
        // keeps an extra CR. The size printed on failure tells which line end it was.
        EXPECT_EQ(view[0].at(0).toString().toStdString(), expected.toStdString()) << le.size();

        // A reply that reports no results and one that is not recognised both show the same fixed
        // text.
        rig.Reply(QStringLiteral("st -m"), {"No test results available"});
        EXPECT_EQ(view.last().at(0).toString(), QStringLiteral("No LINK Test results available"));
        rig.Reply(QStringLiteral("st -m"), {"Something else"});
        EXPECT_EQ(view.last().at(0).toString(), QStringLiteral("No LINK Test results available"));
    }
}
