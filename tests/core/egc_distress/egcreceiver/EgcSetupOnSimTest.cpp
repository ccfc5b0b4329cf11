// The EGC receiver set-up against the simulated transceiver: opening asks for the settings,
// the replies fill the window's values, and OK sets the transceiver to them.
#include "egcreceiver/EgcReceiverSetup.h"

#include "EgcSetupWithoutTransceiver.h"

#include "core/link/engine/EngineOnSim.h"
#include "core/link/status/StatusReplyRig.h"
#include "tools/ReplyLineEndings.h"

#include "settings/AppName.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
const QString Config = QStringLiteral("Config");
const QString FixedPositionsKey = QStringLiteral("Fixed Positions");

// Simulated transceiver and engine, started and settled, with shortcuts to the set-up, the unit's
// EGC settings and the stored positions. A constructor cannot use ASSERT, so it leaves its result
// in ready, which a test asserts before anything else.
struct EgcSetupOnSim
{
    explicit EgcSetupOnSim(LineEnding ending) : rig(ending)
    {
        rig.handlers.StopWatching();
        ready = rig.simStarted && rig.started && rig.Settle();
        // Drops the commands exchanged while settling, so the first Sent() holds just what the
        // test caused.
        rig.sim.ClearCommandLog();
    }

    EgcReceiverSetup &Setup() { return rig.t.root->EgcSetup(); }
    EgcReceiver &Unit() { return rig.sim.Unit().EgcSettings(); }
    UserSettings &User() { return rig.t.root->User(); }
    // The fallback text tells a setting that was never written from one stored as empty.
    QString StoredPositions() { return User().ReadSetting(AppName, Config, FixedPositionsKey, QStringLiteral("<none>")); }

    // The command lines the transceiver got since the last call, each ended by CR LF.
    QStringList Sent()
    {
        QStringList lines;
        // A line that ended otherwise gets its end bytes added in hex, such as "se <0d>" for a
        // lone CR, so a comparison with the plain command fails and shows why.
        for (const ReceivedLine &line : rig.Received())
            lines.append(QString::fromLatin1(line.text + (line.lineEnd == "\r\n" ? "" : " <" + line.lineEnd.toHex() + ">")));
        // Reading empties the log, so a call whose result is ignored serves to discard earlier
        // commands.
        rig.sim.ClearCommandLog();
        return lines;
    }

    EngineOnSim rig;
    bool ready = false;
};

// What opening sends when the stored positions are 12,N,5,E: the positions go out with fx,
// followed by three queries without arguments.
const QStringList Queries{"fx 12,N,5,E", "se", "se -x", "se -sn"};
}

TEST(EgcSetupOnSim, OpeningFillsTheWindowFromTheTransceiverAndOkSendsTheWholeSetBack)
{
    for (const auto &e : ReplyLineEndings) {
        SCOPED_TRACE(e.bytes.toHex().toStdString());
        EgcSetupOnSim s(e.ending);
        ASSERT_TRUE(s.ready);
        s.User().WriteSetting(AppName, Config, FixedPositionsKey, QStringLiteral(" 12,N,5,E"));
        // A reference into the simulated unit, so the checks after Ok() see what the commands
        // changed there.
        EgcReceiver &unit = s.Unit();
        unit.egcOnly = false;
        unit.systemMessages = true;
        unit.safetyNet = false;
        unit.spareNavareas = {3, 16, 0, 0};
        unit.coastalAreas = "ABC";
        unit.serviceTypes = "ACL";
        // Connected before the request, so that a signal sent too early would be counted as well.
        QSignalSpy shown(&s.Setup(), &EgcReceiverSetup::ShowEgcForm);

        ASSERT_TRUE(s.Setup().RequestEgcConfiguration());
        // The stored rows are in the window before the transceiver answers.
        EXPECT_EQ(s.Setup().Values().fixedPositions[0], (FixedPosition{"12", "N", "5", "E"}));
        EXPECT_EQ(shown.count(), 0);
        ASSERT_TRUE(s.rig.Settle());
        EXPECT_EQ(s.Sent(), Queries);
        // Four commands were answered, yet the window is shown once.
        EXPECT_EQ(shown.count(), 1);

        // A copy: changes to it reach the set-up through SetValues().
        EgcSetupValues values = s.Setup().Values();
        EXPECT_EQ(values.egcOnly, EgcSetupValues::Clear);
        EXPECT_EQ(values.systemMessages, EgcSetupValues::Ticked);
        EXPECT_EQ(values.safetyNet, EgcSetupValues::Clear);
        EXPECT_TRUE(values.addNavarea);
        EXPECT_EQ(values.navareas, (std::array<int, 4>{3, 16, 0, 0}));
        EXPECT_EQ(values.coastalAreas, QStringLiteral("ABC"));
        EXPECT_EQ(values.services, QStringLiteral("ACL"));
        EXPECT_TRUE(values.fixedPositionsEnabled);
        EXPECT_TRUE(s.Setup().FixedPositionsSupported());
        // Learnt from the answer to se -sn.
        EXPECT_TRUE(s.rig.t.root->Configuration().Support4ExtraNavAreas());

        // Two options change, but all the settings are sent again, those left as they were read
        // included.
        values.egcOnly = EgcSetupValues::Ticked;
        values.safetyNet = EgcSetupValues::Ticked;
        s.Setup().SetValues(values);
        EXPECT_EQ(s.Setup().Ok().result, EgcReceiverSetup::OkResult::Sent);
        ASSERT_TRUE(s.rig.Settle());
        EXPECT_EQ(s.Sent(), QStringList({"se -e 1", "se -a 1", "se -w 1", "se -sn 3,16,0,0", "se -n 1", "se -x ABC",
                                         "se -y ACL", "fx 12,N,5,E"}));
        EXPECT_TRUE(unit.egcOnly && unit.safetyNet && unit.additionalNavareas);
        // The unit holds the item without the leading blank that the stored text has.
        EXPECT_EQ(unit.fixedPositions, QList<QByteArray>{"12,N,5,E"});
        EXPECT_EQ(s.StoredPositions(), QStringLiteral(" 12,N,5,E"));
        // The window has closed: the next opening starts afresh.
        EXPECT_EQ(s.Setup().Values(), EgcSetupValues{});
    }
}

TEST(EgcSetupOnSim, OkStoresTheCompleteRowsAndTheNextOpeningMovesThemUp)
{
    EgcSetupOnSim s(LineEnding::CrLf);
    ASSERT_TRUE(s.ready);
    s.User().WriteSetting(AppName, Config, FixedPositionsKey, QStringLiteral(" 12,N,5,E 40,N,20,W"));
    ASSERT_TRUE(s.Setup().RequestEgcConfiguration());
    ASSERT_TRUE(s.rig.Settle());
    EXPECT_EQ(s.Sent(), QStringList({"fx 12,N,5,E 40,N,20,W", "se", "se -x", "se -sn"}));

    EgcSetupValues values = s.Setup().Values();
    // Without its letter row 0 is incomplete, so it is neither sent nor stored.
    values.fixedPositions[0].eastWest.clear();
    // Row 2 stays blank in between; since complete rows are written without gaps, this one comes
    // back as row 1.
    values.fixedPositions[3] = {"0", "S", "180", "W"};
    s.Setup().SetValues(values);
    EXPECT_EQ(s.Setup().Ok().result, EgcReceiverSetup::OkResult::Sent);
    ASSERT_TRUE(s.rig.Settle());
    EXPECT_EQ(s.Sent().constLast(), QStringLiteral("fx 40,N,20,W 0,S,180,W"));
    EXPECT_EQ(s.StoredPositions(), QStringLiteral(" 40,N,20,W 0,S,180,W"));

    ASSERT_TRUE(s.Setup().RequestEgcConfiguration());
    // These rows come from the stored text, so they can be checked before the transceiver has
    // answered.
    EXPECT_EQ(s.Setup().Values().fixedPositions[0], (FixedPosition{"40", "N", "20", "W"}));
    EXPECT_EQ(s.Setup().Values().fixedPositions[1], (FixedPosition{"0", "S", "180", "W"}));
    // Lets the queries of the second opening be answered before the rig is destroyed.
    ASSERT_TRUE(s.rig.Settle());
}

TEST(EgcSetupOnSim, AUnitWithoutFixedPositionsOrSpareNavareasGetsNoFxAndShowsOneList)
{
    EgcSetupOnSim s(LineEnding::CrCrLf);
    ASSERT_TRUE(s.ready);
    s.User().WriteSetting(AppName, Config, FixedPositionsKey, QStringLiteral(" 12,N,5,E"));
    // The set-up does not know this beforehand: it still sends the usual four commands and learns
    // from the answers what the unit lacks.
    s.Unit().hasFixedPositions = false;
    s.Unit().hasSpareNavareas = false;
    QSignalSpy shown(&s.Setup(), &EgcReceiverSetup::ShowEgcForm);

    ASSERT_TRUE(s.Setup().RequestEgcConfiguration());
    ASSERT_TRUE(s.rig.Settle());
    EXPECT_EQ(s.Sent(), Queries);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_FALSE(s.Setup().Values().fixedPositionsEnabled);
    EXPECT_FALSE(s.rig.t.root->Configuration().Support4ExtraNavAreas());
    EXPECT_FALSE(s.Setup().Values().addNavarea);
    // The first list is visible but disabled, and the other three are hidden.
    const EgcReceiverSetup::NavareaLayout layout = s.Setup().CurrentNavareaLayout();
    EXPECT_FALSE(layout.firstEnabled || layout.othersVisible);

    // Emptied behind the open window, so the last check can tell that Ok() wrote the loaded rows
    // back and did not just leave the setting alone.
    s.User().WriteSetting(AppName, Config, FixedPositionsKey, QString());
    EXPECT_EQ(s.Setup().Ok().result, EgcReceiverSetup::OkResult::Sent);
    ASSERT_TRUE(s.rig.Settle());
    // No fx at the end, as the unit has no fixed positions. The test sets no coastal areas or
    // services; they go back as the window held them.
    EXPECT_EQ(s.Sent(), QStringList({"se -e 0", "se -a 1", "se -w 1", "se -sn 0", "se -n 0", "se -x ABCDEFGHIJK", "se -y ABDL"}));
    // The rows as they were loaded are still kept.
    EXPECT_EQ(s.StoredPositions(), QStringLiteral(" 12,N,5,E"));
}

// The rest of the heading line is the first line of the list, whatever line end the
// transceiver uses.
TEST(EgcSetupOnSim, SpareNavareasOnLinesOfTheirOwnLeaveTheFirstListAtNone)
{
    for (const auto &e : ReplyLineEndings) {
        SCOPED_TRACE(e.bytes.toHex().toStdString());
        EgcSetupOnSim s(e.ending);
        ASSERT_TRUE(s.ready);
        // Nothing follows the colon, so the first list reads 0; 3 and 16 fill the next two, and
        // the fourth, for which no line came, is 0.
        s.rig.sim.SetCannedReply("se -sn", {"Spare Navareas:", "3", "16"});
        ASSERT_TRUE(s.Setup().RequestEgcConfiguration());
        ASSERT_TRUE(s.rig.Settle());
        EXPECT_EQ(s.Setup().Values().navareas, (std::array<int, 4>{0, 3, 16, 0}));
        EXPECT_TRUE(s.Setup().Values().addNavarea);
        // Discards the queries of the opening, so the check below looks at the commands of Ok()
        // alone.
        s.Sent();
        // From here on the simulated unit handles the commands itself, which the last check needs
        // to find the new values in it.
        s.rig.sim.ClearScriptedReplies();
        EXPECT_EQ(s.Setup().Ok().result, EgcReceiverSetup::OkResult::Sent);
        ASSERT_TRUE(s.rig.Settle());
        EXPECT_TRUE(s.Sent().contains(QStringLiteral("se -sn 0,3,16,0")));
        EXPECT_EQ(s.Unit().spareNavareas, (std::array<int, 4>{0, 3, 16, 0}));
    }
}

TEST(EgcSetupReplyRoutes, OnlyAnFxWithItsBlankAndThePlainSeEchoesReachTheSetUp)
{
    // This rig hands over a command echo with its reply lines directly, so each case decides which
    // echo the answer belongs to.
    StatusReplyRig rig;
    EgcReceiverSetup &setup = rig.Root().EgcSetup();
    QSignalSpy shown(&setup, &EgcReceiverSetup::ShowEgcForm);
    // Sets support to true, so that the error below would show if it were taken as an answer to
    // the query.
    rig.Reply(QStringLiteral("fx 1,N,1,E"), {QStringLiteral("Fixed positions: 1")});
    EXPECT_TRUE(setup.FixedPositionsSupported());
    // "fx" alone clears the positions; its answer is no answer to the query.
    rig.Reply(QStringLiteral("fx"), {QStringLiteral("ERROR 120: Unknown command")});
    EXPECT_TRUE(setup.FixedPositionsSupported());
    // Setting commands carry arguments and match no query.
    rig.Reply(QStringLiteral("se -x ABC"), {QStringLiteral("value is XYZ")});
    rig.Reply(QStringLiteral("se -sn 3,0,0,0"), {QStringLiteral("Spare Navareas: 9")});
    EXPECT_EQ(setup.Values(), EgcSetupValues{});
    EXPECT_EQ(shown.count(), 0);
    // A plain "se -e" from the command window shows the window with its answer.
    rig.Reply(QStringLiteral("se -e"), {QStringLiteral(" -e  EGC receiver only, value is 1")});
    EXPECT_EQ(setup.Values().egcOnly, EgcSetupValues::Ticked);
    EXPECT_EQ(shown.count(), 1);
}

TEST(EgcReceiverSetup, WithoutATransceiverNothingIsAskedSentOrStoredAndTheWindowStaysOpen)
{
    EgcSetupWithoutTransceiver s;
    EgcReceiverSetup &setup = s.setup;
    CommandQueue &queue = s.e.engine.Queue();
    // The refusal is the return value; nothing may be left in the queue that would go out once a
    // link exists.
    EXPECT_FALSE(setup.RequestEgcConfiguration());
    EXPECT_TRUE(queue.Text().isEmpty());

    EgcSetupValues values;
    values.egcOnly = EgcSetupValues::Ticked;
    // A complete row that Ok() would store if it went through, which makes the check for an
    // unwritten setting below meaningful.
    values.fixedPositions[0] = {"12", "N", "5", "E"};
    setup.SetValues(values);
    const EgcReceiverSetup::OkOutcome outcome = setup.Ok();
    EXPECT_EQ(outcome.result, EgcReceiverSetup::OkResult::NotConnected);
    EXPECT_EQ(outcome.text, QStringLiteral("No transceiver connection: the EGC settings were not sent."));
    EXPECT_EQ(outcome.title, QStringLiteral("Information!"));
    EXPECT_TRUE(queue.Text().isEmpty());
    EXPECT_EQ(s.e.stored.user.ReadSetting(AppName, Config, FixedPositionsKey, QStringLiteral("<none>")), QStringLiteral("<none>"));
    // A successful Ok() resets the values; after this one the user's entries are still there.
    EXPECT_EQ(setup.Values(), values);
}

TEST(EgcReceiverSetup, AnOutOfRangeDegreeStopsOkWithItsMessage)
{
    StatusReplyRig rig;
    EgcReceiverSetup &setup = rig.Root().EgcSetup();
    // With a link up, the result comes from the degrees and not from a missing connection. The
    // values were not read from a transceiver either, yet Ok() reports the degrees, so validation
    // comes before that check.
    rig.Session().SetMesConnected(true);
    EgcSetupValues values;
    // Both kinds of error are present: the longitude in row 0 comes first in the table, but the
    // latitude in row 2 is the one reported.
    values.fixedPositions[0] = {"10", "N", "181", "E"};
    values.fixedPositions[2] = {"91", "N", "5", "E"};
    setup.SetValues(values);
    // The queue is compared with this copy and not with an empty text, as the rig may already have
    // commands waiting.
    const QString queued = rig.Engine().Queue().Text();

    EgcReceiverSetup::OkOutcome outcome = setup.Ok();
    EXPECT_EQ(outcome.result, EgcReceiverSetup::OkResult::Invalid);
    EXPECT_EQ(outcome.text, QStringLiteral("Error: Latitude degrees field must contain a value between 0 and 90"));
    EXPECT_EQ(outcome.title, QStringLiteral("Validation error"));
    EXPECT_EQ(outcome.failure.row, 2);

    // With 91 corrected to 9 the longitude of row 0 is the error that remains.
    values.fixedPositions[2].latitude = QStringLiteral("9");
    setup.SetValues(values);
    outcome = setup.Ok();
    EXPECT_EQ(outcome.text, QStringLiteral("Error: Longitude degrees field must contain a value between 0 and 180"));
    EXPECT_EQ(outcome.failure.row, 0);
    EXPECT_FALSE(outcome.failure.latitude);
    EXPECT_EQ(rig.Engine().Queue().Text(), queued);
    // A failed validation leaves the entries in place to be corrected.
    EXPECT_EQ(setup.Values(), values);
}

TEST(EgcReceiverSetup, TheCoastalAreasAndTheEgcOnlyBoxFollowTheProduct)
{
    const struct
    {
        int product;
        // Major version times 100 plus minor, the form SwVerInt() gives: 215 stands for 2.15.
        int version;
        int maxLength;
        bool egcOnlyVisible;
    } cases[] = {{0, 250, 11, true}, {3, 215, 11, true}, {4, 214, 11, false}, {4, 215, 26, false}, {5, 105, 26, false}};
    // Product 4 takes 26 areas from version 2.15 on, while product 3 stays at 11 with that same
    // version, and product 5 has 26 with 1.05. The EGC only box is there for products 0 and 3 and
    // not for 4 and 5.
    for (const auto &c : cases) {
        StatusReplyRig rig;
        rig.Session().SetProductType(c.product);
        // The minor part is padded to two digits: 105 has to become 1.05, not 1.5.
        rig.Session().SetSwVersion(QStringLiteral("%1.%2").arg(c.version / 100).arg(c.version % 100, 2, 10, QLatin1Char('0')));
        ASSERT_EQ(rig.Session().SwVerInt(), c.version);
        EXPECT_EQ(rig.Root().EgcSetup().CoastalAreasMaxLength(), c.maxLength) << c.product << " " << c.version;
        EXPECT_EQ(rig.Root().EgcSetup().EgcOnlyVisible(), c.egcOnlyVisible) << c.product;
    }
}

TEST(EgcReceiverSetup, TheNavareaListsFollowTheBoxAndTheSpareNavareas)
{
    // The tick box enables the first list, spare NAVAREAs make the other three visible, and those
    // are enabled when both hold.
    const struct
    {
        bool ticked, spare;
        EgcReceiverSetup::NavareaLayout layout;
    } cases[] = {{false, false, {false, false, false}}, {false, true, {false, true, false}},
                 {true, false, {true, false, false}}, {true, true, {true, true, true}}};
    EgcSetupWithoutTransceiver s;
    EgcReceiverSetup &setup = s.setup;
    for (const auto &c : cases) {
        EgcSetupValues values;
        values.addNavarea = c.ticked;
        setup.SetValues(values);
        s.e.configuration.SetSupport4ExtraNavAreas(c.spare);
        const EgcReceiverSetup::NavareaLayout layout = setup.CurrentNavareaLayout();
        EXPECT_EQ(layout.firstEnabled, c.layout.firstEnabled) << c.ticked << c.spare;
        EXPECT_EQ(layout.othersVisible, c.layout.othersVisible) << c.ticked << c.spare;
        EXPECT_EQ(layout.othersEnabled, c.layout.othersEnabled) << c.ticked << c.spare;
    }
}

// A window opened while the link was down holds clear boxes, not the transceiver's settings:
// sending them once the link is back would switch SafetyNET off.
TEST(EgcReceiverSetup, OkSendsOnlySettingsThatWereReadFromTheTransceiver)
{
    StatusReplyRig rig;
    EgcReceiverSetup &setup = rig.Root().EgcSetup();
    ASSERT_TRUE(rig.Session().MesConnected());
    const QString queued = rig.Engine().Queue().Text();
    const EgcReceiverSetup::OkOutcome outcome = setup.Ok();
    // The link is up, but the result is the same as without one; the text is what tells the two
    // cases apart.
    EXPECT_EQ(outcome.result, EgcReceiverSetup::OkResult::NotConnected);
    EXPECT_EQ(outcome.text, QStringLiteral("The EGC settings were not read from the transceiver: nothing was sent. "
                                           "Open the EGC set-up again with the transceiver connected."));
    EXPECT_EQ(rig.Engine().Queue().Text(), queued);

    // One answer to a plain se is enough for the values to count as read.
    rig.Reply(QStringLiteral("se"), {QStringLiteral(" -w  SafetyNET, value is 1")});
    EXPECT_TRUE(setup.Values().readFromTransceiver);
    EXPECT_EQ(setup.Ok().result, EgcReceiverSetup::OkResult::Sent);
    // The command carries the 1 just reported, not the clear box from before.
    EXPECT_TRUE(rig.Engine().Queue().IsCommandQueued(QStringLiteral("se -w 1")));
}

// Before the status poll has taught the line ending, the lines are cut at CR LF.
TEST(EgcReceiverSetup, SpareNavareasAreReadBeforeAnyLineEndingIsLearnt)
{
    EgcSetupWithoutTransceiver s;
    // States the precondition: had a line ending been learnt already, the test would pass without
    // trying the CR LF fallback.
    ASSERT_TRUE(s.e.engine.Format().LineEnd().isEmpty());
    EgcReceiverSetup &setup = s.setup;
    // Raw reply text with the echo in front and the prompt at the end. Neither counts as a
    // NAVAREA: 3 and 16 fill two lists and the others stay 0.
    setup.HandleSpareNavareas(QStringLiteral("se -sn\r\nSpare Navareas: 3\r\n16\r\ncan0:/$ "));
    EXPECT_EQ(setup.Values().navareas, (std::array<int, 4>{3, 16, 0, 0}));
    EXPECT_TRUE(s.e.configuration.Support4ExtraNavAreas());
}

// What the settings file or a reply gives goes on a command line only as one word: stored
// positions that would add an option are not sent (the transceiver is asked as with none), and
// coastal areas that would add one make OK refuse, telling why and sending nothing.
TEST(EgcSetupOnSim, AStoredOrReportedValueThatIsNotOneWordNeverReachesTheTransceiver)
{
    EgcSetupOnSim s(LineEnding::CrLf);
    ASSERT_TRUE(s.ready);
    // The first item is well formed, but the part after it spoils the whole text: row 0 stays
    // empty too.
    s.User().WriteSetting(AppName, Config, FixedPositionsKey, QStringLiteral(" 12,N,5,E -d"));
    s.Unit().coastalAreas = "AB -e 0";
    ASSERT_TRUE(s.Setup().RequestEgcConfiguration());
    EXPECT_EQ(s.Setup().Values().fixedPositions[0], FixedPosition{});
    ASSERT_TRUE(s.rig.Settle());
    const QStringList queries = s.Sent();
    ASSERT_FALSE(queries.isEmpty());
    // Trimmed because the query is sent as fx with a blank after it, which is what sets it apart
    // from the fx that clears the positions.
    EXPECT_EQ(queries.front().trimmed(), QStringLiteral("fx"));
    // The reported text is shown in the window unchanged; it is refused when it would be sent.
    EXPECT_EQ(s.Setup().Values().coastalAreas, QStringLiteral("AB -e 0"));

    const EgcReceiverSetup::OkOutcome ok = s.Setup().Ok();
    EXPECT_EQ(ok.result, EgcReceiverSetup::OkResult::Refused);
    EXPECT_EQ(ok.text, QStringLiteral("\"AB -e 0\" holds a blank, so the command was not sent to the transceiver."));
    ASSERT_TRUE(s.rig.Settle());
    // One refused value holds back the whole set: the commands for the other options are not sent
    // either.
    EXPECT_TRUE(s.Sent().isEmpty());
    EXPECT_EQ(s.Unit().coastalAreas, QByteArray("AB -e 0"));
}
