// The position window's road against the simulated transceiver: the request, the refreshes
// while it is open, and a position typed by hand.
#include "position/ManualPosition.h"

#include "core/reporting/ReportingOnSim.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// Two directions are covered. Request() sends "se -p" and the reply opens the window, after which
// further replies refresh it until Close(); Send() checks typed fields, sends them as one "se -p"
// line and then asks for the position again. The refusals are read from the Outcome, from the
// Problem that names the field, and from an empty command queue. The last two tests call the
// validation and the splitting of the fix time directly, without a transceiver.
struct PositionOnSim : ReportingOnSim
{
    ManualPosition &Position() { return t.root->Position(); }
};

// A valid position to start from: 55° 40.05' N, 012° 35.50' E, course 270, speed 12. Tests that
// need a fault change single fields of it, so the rest can't be the cause of a refusal.
PositionEntry::Fields Typed()
{
    return {"55", "40", "05", "N", "012", "35", "50", "E", "270", "12"};
}
}

TEST(PositionOnSim, TheRequestOpensTheWindowAndEveryLaterReplyRefreshesItUntilItCloses)
{
    PositionOnSim rig;
    ASSERT_TRUE(rig.settled);
    QSignalSpy shown(&rig.Position(), &ManualPosition::ShowPosition);

    rig.Position().Request();
    EXPECT_TRUE(rig.Waits().WaitFormShown());
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(rig.ReceivedTexts(), QList<QByteArray>{"se -p"});
    EXPECT_EQ(shown.count(), 1);
    EXPECT_FALSE(rig.Waits().WaitFormShown());

    // Sent through the queue and not by Request(): while the window is open, any answer to "se -p"
    // refreshes it.
    rig.Engine().Queue().SendCommand(QStringLiteral("se -p"), true, false);
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(shown.count(), 2);

    rig.Position().Close();
    rig.Engine().Queue().SendCommand(QStringLiteral("se -p"), true, false);
    ASSERT_TRUE(rig.Settle());
    // The third reply came after Close(), so the count stays where the second one left it.
    EXPECT_EQ(shown.count(), 2);
}

TEST(PositionOnSim, OkSendsTheTypedPositionAsTypedThenAsksForIt)
{
    PositionOnSim rig;
    ASSERT_TRUE(rig.settled);
    std::optional<PositionEntry::Problem> problem;
    EXPECT_EQ(rig.Position().Send(Typed(), problem), ManualPosition::Outcome::Sent);
    ASSERT_TRUE(rig.Settle());
    // Leading zeros such as "05" and "012" go out as typed. The bare "se -p" must come second, so
    // that it reads back the new position.
    EXPECT_EQ(rig.ReceivedTexts(), (QList<QByteArray>{"se -p 55,40,05,N,012,35,50,E,270,12", "se -p"}));

    rig.sim.ClearCommandLog();
    // Empty fields are no fault: all ten go out empty, with only the nine commas between them.
    EXPECT_EQ(rig.Position().Send(PositionEntry::Fields{}, problem), ManualPosition::Outcome::Sent);
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(rig.ReceivedTexts(), (QList<QByteArray>{"se -p ,,,,,,,,,", "se -p"}));
}

TEST(PositionOnSim, APastedLetterOrAWrongHemisphereIsRefusedAndNothingIsSent)
{
    // The Problem must name the very field that was spoiled. "E" is a hemisphere letter, but not
    // one for the latitude, and a comma inside a field would shift every value behind it in the
    // comma-separated command.
    const struct
    {
        const char *name;
        QString PositionEntry::Fields::*field;
        QString text;
        QString focus;
    } cases[] = {
        {"letter in the degrees", &PositionEntry::Fields::LatDegText, "5a", "LatDegText"},
        {"blank in the speed", &PositionEntry::Fields::SpeedText, " 12", "SpeedText"},
        {"sign in the course", &PositionEntry::Fields::CourseText, "-1", "CourseText"},
        {"hemisphere X", &PositionEntry::Fields::NSHem, "X", "NSHem"},
        {"latitude hemisphere E", &PositionEntry::Fields::NSHem, "E", "NSHem"},
        {"comma in a field", &PositionEntry::Fields::LonHundText, "1,", "LonHundText"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PositionOnSim rig;
        ASSERT_TRUE(rig.settled);
        PositionEntry::Fields fields = Typed();
        fields.*c.field = c.text;
        std::optional<PositionEntry::Problem> problem;
        EXPECT_EQ(rig.Position().Send(fields, problem), ManualPosition::Outcome::Invalid);
        // Has to hold before problem is dereferenced on the next line.
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->field, c.focus);
        EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty());
    }
}

TEST(PositionOnSim, OkWithoutALinkKeepsTheWindowAndSaysNothingWasSent)
{
    PositionOnSim rig;
    ASSERT_TRUE(rig.settled);
    rig.Engine().Session().SetMesConnected(false);
    std::optional<PositionEntry::Problem> problem;
    // The fields are valid, so only the missing link can stop them.
    EXPECT_EQ(rig.Position().Send(Typed(), problem), ManualPosition::Outcome::NotConnected);
    EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty());
    EXPECT_EQ(rig.Queued(), QStringList{"No transceiver connection: nothing was sent."});
}

TEST(PositionEntry, RangesAndCombinedChecks)
{
    const Localisation texts(Localisation::BuiltInTables());
    // Limits are checked on combined values. 90° 00.00' and 89° 60' pass as exactly 90 degrees,
    // while 90° 00.01' fails although each part is in range by itself. Hundredths are read as a
    // number, so "1" means .01 and not .1: 60 and "1" make 60.01 minutes, just over the limit. A
    // course of 360 passes and 361 does not.
    const struct
    {
        QString latDeg, latMin, latHund, course;
        QString field;   // empty: passes
        QString text;
    } cases[] = {
        {"90", "0", "0", "360", {}, {}},
        {"89", "60", "00", "0", {}, {}},
        {"90", "00", "01", "0", "LatDegText", "Error: Latitude is 90° 00.01' N\r\nIt must be between 0 and 90 degrees"},
        {"10", "60", "1", "0", "LatMinText",
         "Error: Latitude minutes are 60.01' N\r\nIt must be between 0 and 60 minutes"},
        {"10", "0", "0", "361", "CourseText", "Error: Course field must contain a value between 0 and 360"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The hemisphere stays N from Typed(), which is where the "N" in the expected messages
        // comes from.
        PositionEntry::Fields fields = Typed();
        fields.LatDegText = c.latDeg;
        fields.LatMinText = c.latMin;
        fields.LatHundText = c.latHund;
        fields.CourseText = c.course;
        const std::optional<PositionEntry::Problem> problem = PositionEntry::Validate(fields, texts);
        EXPECT_EQ(problem.has_value(), !c.field.isEmpty());
        if (problem) {
            EXPECT_EQ(problem->field, c.field);
            EXPECT_EQ(problem->text, c.text);
            EXPECT_EQ(problem->title, "Validation error");
        }
    }
}

TEST(ManualPosition, FixTimeShowsHoursAndMinutes)
{
    // Seconds are cut off, not rounded: 12:34:56 gives "12:34". A time without a colon is left
    // empty but its zone is kept, and an empty fix gives two empty parts.
    const struct
    {
        QString fix, time, zone;
    } cases[] = {
        {"12:34:56 UTC", "12:34", "UTC"}, {"12:34 UTC", "12:34", "UTC"}, {"", "", ""}, {"1234 UTC", "", "UTC"}};
    for (const auto &c : cases) {
        const ManualPosition::FixTime parts = ManualPosition::SplitFixTime(c.fix);
        EXPECT_EQ(parts.time, c.time) << c.fix.toStdString();
        EXPECT_EQ(parts.zone, c.zone) << c.fix.toStdString();
    }
}
