// The maritime distress generator against the simulated transceiver: the request for its
// values, the report that opens the set-up window, the set-up's OK and the latest alert.
#include "distress/DistressGenerator.h"
#include "distress/LatestDistress.h"

#include "core/link/engine/EngineOnSim.h"
#include "sent/StoredOutboxLine.h"

#include "support/FileBytes.h"

#include <QDir>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// The rig for these tests: an engine on the simulated transceiver, already at rest and with an
// empty command log, plus short ways to the distress generator, the wait windows and the user
// messages.
struct DistressOnSim : EngineOnSim
{
    explicit DistressOnSim(LineEnding ending = LineEnding::CrLf) : EngineOnSim(ending)
    {
        handlers.StopWatching();
        // The traffic of the start must be over before the log is cleared; otherwise its late
        // commands would turn up among those a test expects.
        settled = Settle();
        sim.ClearCommandLog();
    }

    DistressGenerator &Distress() { return t.root->Distress(); }
    WaitWindows &Waits() { return Engine().Waits(); }
    // The user messages waiting, oldest first, but for the advice and notices that the first
    // identity of a unit brings.
    QStringList Queued()
    {
        QStringList texts;
        // An empty text from Dequeue ends the loop. The queue is drained on the way, so a second
        // call gives only the messages that have arrived since the first.
        for (QString text; !(text = t.root->ErrorQueue().Dequeue()).isEmpty();)
            if (!text.startsWith(QStringLiteral("When using Brevanto")) && !text.contains(QStringLiteral("not supported")))
                texts.append(text);
        return texts;
    }

    // A fatal assertion cannot be used in a constructor, so the result of settling is kept here
    // and the tests assert it before they go on.
    bool settled = false;
};

// A report of typed values, as a unit prints it, before the prompt.
QList<QByteArray> ExampleReport()
{
    // The header stands first, so mid(1) of this list is a report that lacks only its header. LES
    // 044 belongs to ocean 0.
    return {"Parameters for Distress Alert Generator:", "Current LES/NCS Id: 044", "Nature of Distress: E",
            "Position          : 55 40 12 N 012 35 50 E", "Time of Position  : 14:05",
            "Course            : 270 deg/true", "Speed             : 12 knots"};
}

DistressSetUp::Entry ExampleEntry()
{
    // Holds the same data as ExampleReport, field for field. The LES texts have one place for each
    // ocean, and only that of ocean 0 is filled, which is why tests using this entry log in to
    // ocean 0 before they expect anything to be sent.
    DistressSetUp::Entry entry;
    entry.natureIndex = 1;   // Explosion/Fire
    entry.LatDegText = QStringLiteral("55");
    entry.LatMinText = QStringLiteral("40");
    entry.LatHundText = QStringLiteral("12");
    entry.NordSydText = QStringLiteral("N");
    entry.LonDegText = QStringLiteral("012");
    entry.LonMinText = QStringLiteral("35");
    entry.LonHundText = QStringLiteral("50");
    entry.OestVestText = QStringLiteral("E");
    entry.TOPHourText = QStringLiteral("14");
    entry.TOPMinText = QStringLiteral("05");
    entry.CourseText = QStringLiteral("270");
    entry.SpeedText = QStringLiteral("12");
    entry.lesTexts = {QStringLiteral("044, Southbury"), {}, {}, {}};
    return entry;
}
}

TEST(DistressOnSim, TheRequestGoesOutInOneBlockAndItsReportOpensTheSetUpForEachLineEnding)
{
    // The blocks differ only in the se -m line, which product type 5 adds and type 1 leaves out.
    // The empty entries are bare line ends that the unit receives after st -n and after se -g.
    const struct
    {
        LineEnding ending;
        QByteArray model;   // 6470C: product type 5, which also asks for the LES of every ocean
        QList<QByteArray> block;
    } cases[] = {
        {LineEnding::CrLf, "6470C", {"st -i", "se -m ALL_OCEANS", "st -n", "", "se -g", ""}},
        {LineEnding::Lf, "", {"st -i", "st -n", "", "se -g", ""}},
        {LineEnding::CrCrLf, "", {"st -i", "st -n", "", "se -g", ""}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.block.size());
        DistressOnSim rig(c.ending);
        ASSERT_TRUE(rig.simStarted && rig.started && rig.settled);
        // The model and the session's product type are set to agree. The block is composed from
        // the type known when the request is made, before the unit has answered the st -i at its
        // head.
        rig.sim.Unit().Identity().model = c.model;
        rig.sim.SetCannedReply("se -g", ExampleReport());
        // The identity the request asks for first decides the block; the last one known is used.
        rig.Engine().Session().SetProductType(c.model.isEmpty() ? 1 : 5);
        QSignalSpy opened(&rig.Distress(), &DistressGenerator::OpenSetUpWindow);

        EXPECT_EQ(rig.Distress().RequestReport(), DistressGenerator::RequestOutcome::Requested);
        EXPECT_TRUE(rig.Waits().WaitFormShown());
        // The request sets this flag, which makes the next report open the set-up window. Once
        // that report has come the flag is down again, as the check at the end of the loop shows.
        EXPECT_TRUE(rig.Distress().OpenDistressGenerator());
        ASSERT_TRUE(rig.Settle());

        EXPECT_EQ(rig.ReceivedTexts(), c.block);
        const DistressGeneratorValues &v = rig.Distress().Values();
        EXPECT_EQ((QStringList{v.Nature, v.LatDeg, v.LatMin, v.LatHund, v.NordSyd, v.LonDeg, v.LonMin, v.LonHund,
                               v.OestVest, v.TOPHour, v.TOPMin, v.Course, v.Speed}),
                  (QStringList{"E", "55", "40", "12", "N", "012", "35", "50", "E", "14", "05", "270", "12"}));
        EXPECT_EQ(rig.t.root->Configuration().LastOcean(), 0);
        EXPECT_EQ(rig.t.root->Configuration().GetDistressGenLes(0), 44);
        EXPECT_EQ(rig.Distress().LandMobileDisplay().Combo1, QStringLiteral("044"))
            << "no list file names the station";
        EXPECT_EQ(opened.count(), 1);
        EXPECT_FALSE(rig.Waits().WaitFormShown());
        EXPECT_FALSE(rig.Distress().OpenDistressGenerator());
        EXPECT_EQ(rig.Queued(), QStringList());
    }
}

TEST(DistressOnSim, WithoutATransceiverNothingIsAskedAndTheSetUpOpensAtOnce)
{
    DistressOnSim rig;
    ASSERT_TRUE(rig.settled);
    // With no transceiver a report cannot arrive, so the outcome tells the caller to open the
    // window itself. Neither the flag nor the wait window may be left on, because no reply would
    // come to clear them.
    rig.Engine().Session().SetMesConnected(false);
    EXPECT_EQ(rig.Distress().RequestReport(), DistressGenerator::RequestOutcome::OpenSetUpNow);
    EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty());
    EXPECT_FALSE(rig.Distress().OpenDistressGenerator());
    EXPECT_FALSE(rig.Waits().WaitFormShown());
}

TEST(DistressOnSim, AnErrorReplyIsShownOnceAndClosesTheWaitWindow)
{
    DistressOnSim rig;
    ASSERT_TRUE(rig.settled);
    rig.sim.FailCommand("se -g", 100, "Parameter error");
    QSignalSpy opened(&rig.Distress(), &DistressGenerator::OpenSetUpWindow);
    QSignalSpy closed(&rig.Distress(), &DistressGenerator::CloseSetUpWindow);

    rig.Distress().RequestReport();
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(rig.Queued(), QStringList{QStringLiteral("ERROR 100: Parameter error")});
    EXPECT_FALSE(rig.Waits().WaitFormShown());
    EXPECT_EQ(opened.count(), 0);
    // An error closes the set-up window instead of opening it, and the error text reaches the
    // operator through the message queue.
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(rig.Distress().Values().Nature, QString()) << "nothing was read";

    // The request was answered: a later report, asked by nobody, opens nothing.
    rig.sim.ClearScriptedReplies();
    rig.Engine().Queue().SendCommand(QStringLiteral("se -g"), true, false);
    ASSERT_TRUE(rig.Settle());
    // With the scripted error gone the simulator answers from its own state, whose nature is U.
    // Finding U here shows that the report was read, even though no window opened for it.
    EXPECT_EQ(rig.Distress().Values().Nature, QStringLiteral("U"));
    EXPECT_EQ(opened.count(), 0);
}

TEST(DistressOnSim, Error550IsIgnoredAltogether)
{
    DistressOnSim rig;
    ASSERT_TRUE(rig.settled);
    rig.sim.FailCommand("se -g", 550, "Busy");
    QSignalSpy opened(&rig.Distress(), &DistressGenerator::OpenSetUpWindow);
    QSignalSpy closed(&rig.Distress(), &DistressGenerator::CloseSetUpWindow);

    rig.Distress().RequestReport();
    ASSERT_TRUE(rig.Settle());
    EXPECT_TRUE(rig.Queued().isEmpty());
    EXPECT_EQ(opened.count() + closed.count(), 0);
    // Error 550 leaves the request pending. The wait window and the flag both stay on, unlike
    // after error 100, so a later report can still open the set-up window.
    EXPECT_TRUE(rig.Waits().WaitFormShown());
    EXPECT_TRUE(rig.Distress().OpenDistressGenerator());
}

TEST(DistressOnSim, AReportWithoutItsHeaderCannotBeLoaded)
{
    // The first reply lacks only its header: the values count as not loaded, yet the set-up window
    // opens. The second holds no part of a report and the window stays closed. Both give the same
    // message and close the wait window.
    const struct
    {
        QList<QByteArray> reply;
        int opened;
    } cases[] = {
        {ExampleReport().mid(1), 1},
        // A unit that does not know the command: the set-up window has nothing to show.
        {{"Illegal argument"}, 0},
    };
    for (const auto &c : cases) {
        DistressOnSim rig;
        ASSERT_TRUE(rig.settled);
        rig.sim.SetCannedReply("se -g", c.reply);
        QSignalSpy opened(&rig.Distress(), &DistressGenerator::OpenSetUpWindow);

        rig.Distress().RequestReport();
        ASSERT_TRUE(rig.Settle());
        EXPECT_EQ(rig.Queued(), QStringList{QStringLiteral("Error: Distress generator values could not be loaded")});
        EXPECT_FALSE(rig.Waits().WaitFormShown());
        EXPECT_EQ(opened.count(), c.opened);

        // A report asked for by the set-up's own OK later does not open the window again.
        rig.sim.ClearScriptedReplies();
        rig.Engine().Queue().SendCommand(QStringLiteral("se -g"), true, false);
        ASSERT_TRUE(rig.Settle());
        // The count must not move: the failed report already ended the request, so this one finds
        // no flag to act on.
        EXPECT_EQ(opened.count(), c.opened);
    }
}

TEST(DistressOnSim, TypedValuesGoOutAsTheSettingLineAndTheNewReportShowsThem)
{
    DistressOnSim rig;
    ASSERT_TRUE(rig.settled);
    rig.Engine().Session().SetProductType(1);
    // SetUp refuses to send without an ocean. Ocean 0 also decides which of the entry's LES texts
    // goes out, here the 044 in the first place.
    rig.t.root->Configuration().SetLastOcean(0);

    const DistressSetUp::Outcome outcome = rig.Distress().SetUp(ExampleEntry());
    EXPECT_TRUE(outcome.sent);
    EXPECT_FALSE(outcome.notice);
    EXPECT_TRUE(rig.Waits().WaitFormShown());
    ASSERT_TRUE(rig.Settle());

    // After the LES comes the nature letter, where index 1 gives E. Each hemisphere then stands
    // before its numbers, N,55,40,12 and E,012,35,50, the reverse of the order in a report. Time,
    // course and speed end the line, and the plain se -g after it reads the settings back.
    EXPECT_EQ(rig.ReceivedTexts(), (QList<QByteArray>{"se -g 044,E,N,55,40,12,E,012,35,50,14,05,270,12", "se -g"}));
    // No canned reply is set here, so these values come from the simulator's own state and show
    // that the unit took the setting line.
    const DistressGeneratorValues &v = rig.Distress().Values();
    EXPECT_EQ((QStringList{v.Nature, v.LatDeg, v.NordSyd, v.LonDeg, v.OestVest, v.TOPHour, v.TOPMin, v.Course, v.Speed}),
              (QStringList{"E", "55", "N", "012", "E", "14", "05", "270", "12"}));
    EXPECT_EQ(rig.t.root->Configuration().GetDistressGenLes(0), 44);
    EXPECT_FALSE(rig.Waits().WaitFormShown()) << "the report closes the wait window";
}

TEST(DistressOnSim, ARefusedSettingLineIsShownToTheOperatorAndClosesTheWaitWindow)
{
    DistressOnSim rig;
    ASSERT_TRUE(rig.settled);
    rig.Engine().Session().SetProductType(1);
    rig.t.root->Configuration().SetLastOcean(0);
    // The failure is tied to the complete setting line, so the plain se -g that follows is still
    // answered normally.
    rig.sim.FailCommand("se -g 044,E,N,55,40,12,E,012,35,50,14,05,270,12", 121, "Illegal value");

    ASSERT_TRUE(rig.Distress().SetUp(ExampleEntry()).sent);
    EXPECT_TRUE(rig.Waits().WaitFormShown());
    // Waits for the message and not for silence on the link, so the wait window is checked at the
    // moment the refusal is shown. The report that follows is awaited separately below.
    ASSERT_TRUE(rig.TickUntil([&rig] { return !rig.t.prompt.shown.isEmpty(); }));

    ASSERT_EQ(rig.t.prompt.shown.size(), 1);
    EXPECT_EQ(rig.t.prompt.shown[0].title, QStringLiteral("Distress Generator Error"));
    EXPECT_EQ(rig.t.prompt.shown[0].text, QStringLiteral("ERROR 121: Illegal value\r\n\r\nDistress generator not updated."));
    EXPECT_FALSE(rig.Waits().WaitFormShown());
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(rig.ReceivedTexts().last(), QByteArray("se -g")) << "the report still shows what the unit holds";
}

TEST(DistressOnSim, AnAcceptedSettingLineShowsNothing)
{
    DistressOnSim rig;
    ASSERT_TRUE(rig.settled);
    rig.Engine().Session().SetProductType(1);
    rig.t.root->Configuration().SetLastOcean(0);
    ASSERT_TRUE(rig.Distress().SetUp(ExampleEntry()).sent);
    ASSERT_TRUE(rig.Settle());
    // The steps are those of the refused line but for the scripted failure, so a message here
    // could not be blamed on the unit.
    EXPECT_TRUE(rig.t.prompt.shown.isEmpty());
    EXPECT_FALSE(rig.Waits().WaitFormShown());
}

TEST(DistressOnSim, TheGpsOptionOnProductType4SendsTheGpsLineAndTheLesOfEveryOcean)
{
    DistressOnSim rig;
    ASSERT_TRUE(rig.settled);
    // On this product type the set-up also sends a LES for every ocean on a line of its own,
    // followed by the query that reads them back.
    rig.Engine().Session().SetProductType(4);
    CConfiguration &configuration = rig.t.root->Configuration();
    configuration.SetLastOcean(1);
    configuration.SetDistressGenLes(1, 102);
    // A LES is stored beforehand so that the 0 found at the end is a real change and not just the
    // starting value.
    configuration.SetDistressGenLes(2, 210);
    DistressSetUp::Entry entry;
    entry.useGps = true;
    // Index 10 is the letter P, which appears on the setting line and again in the unit's report.
    entry.natureIndex = 10;
    entry.LatDegText = QStringLiteral("999");   // not checked: the GPS gives the position
    // Ocean 1, the one logged into, is left to automatic choice. The setting line then begins with
    // 401 and not with the 102 stored above.
    entry.lesTexts = {QStringLiteral("012, Southbury"), QStringLiteral("LES automatically selected by mobile"),
                      QStringLiteral("LES automatically selected by mobile"), QStringLiteral("305, Perth")};

    EXPECT_TRUE(rig.Distress().SetUp(entry).sent);
    // Unlike the typed set-up on product type 1, this one leaves the wait window closed.
    EXPECT_FALSE(rig.Waits().WaitFormShown());
    ASSERT_TRUE(rig.Settle());

    // From S onwards the first line is fixed text that the GPS option sends whatever was typed.
    // The second gives one LES for each ocean in order, with 0 for automatic: 012, 0, 0, 305. The
    // last two lines read both settings back.
    EXPECT_EQ(rig.ReceivedTexts(), (QList<QByteArray>{"se -g 401,P,S,127,63,0,W,255,63,0,23,59,359,180",
                                                      "se -m 012,0,0,305", "se -m ALL_OCEANS", "se -g"}));
    EXPECT_EQ(rig.sim.Unit().Distress().oceanLes, (QList<QByteArray>{"012", "0", "0", "305"}));
    EXPECT_EQ(configuration.GetDistressGenLes(2), 0) << "an automatic ocean keeps no LES";
    // The unit took its GPS position, which its report now gives.
    EXPECT_EQ(rig.Distress().Values().LatDeg, QStringLiteral("55"));
    EXPECT_EQ(rig.Distress().Values().Nature, QStringLiteral("P"));
}

// The time, course and speed boxes go on the setting line as typed: a value that passes the
// number check but holds a blank or a line break would add to the line or start another, so
// nothing is sent and the operator is told.
TEST(DistressOnSim, ATypedValueThatIsNotOneWordSendsNothingAndIsTold)
{
    const struct
    {
        // A pointer to member lets each case name the box it spoils, while the other boxes keep
        // the good values of ExampleEntry.
        QString DistressSetUp::Entry::*field;
        const char *value;
        const char *told;
    } cases[] = {
        {&DistressSetUp::Entry::SpeedText, "12 -x", "\"12 -x\" holds a blank, so the command was not sent to the transceiver."},
        {&DistressSetUp::Entry::CourseText, "270\r\nlo",
         "\"270??lo\" holds a control character, so the command was not sent to the transceiver."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        DistressOnSim rig;
        ASSERT_TRUE(rig.settled);
        rig.Engine().Session().SetProductType(1);
        rig.t.root->Configuration().SetLastOcean(0);
        DistressSetUp::Entry entry = ExampleEntry();
        entry.*c.field = QString::fromLatin1(c.value);

        const DistressSetUp::Outcome outcome = rig.Distress().SetUp(entry);
        EXPECT_FALSE(outcome.sent);
        ASSERT_TRUE(outcome.notice);
        EXPECT_EQ(outcome.notice->text, QLatin1String(c.told));
        EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty());
        EXPECT_FALSE(rig.Waits().WaitFormShown());
        ASSERT_TRUE(rig.Settle());
        // An empty queue could also mean that the line had already gone out. Only the simulator's
        // log, read after settling, shows that the unit received nothing.
        EXPECT_TRUE(rig.ReceivedTexts().isEmpty());
    }
}

TEST(DistressOnSim, OkWithoutATransceiverSendsNothingAndSaysSo)
{
    // The GPS option and the typed position produce different setting lines, so the missing
    // transceiver has to be noticed on both ways.
    for (const bool gps : {false, true}) {
        SCOPED_TRACE(gps);
        DistressOnSim rig;
        ASSERT_TRUE(rig.settled);
        rig.Engine().Session().SetMesConnected(false);
        // With an ocean set, the refusal for a missing ocean cannot be the one that answers.
        rig.t.root->Configuration().SetLastOcean(0);
        DistressSetUp::Entry entry = ExampleEntry();
        entry.useGps = gps;

        const DistressSetUp::Outcome outcome = rig.Distress().SetUp(entry);
        EXPECT_FALSE(outcome.sent);
        ASSERT_TRUE(outcome.notice);
        EXPECT_EQ(outcome.notice->text,
                  QStringLiteral("No transceiver is connected: the distress generator settings were not sent."));
        EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty());
        EXPECT_FALSE(rig.Waits().WaitFormShown());
    }
}

TEST(DistressOnSim, WithoutAnOceanRegionNothingIsSent)
{
    DistressOnSim rig;
    ASSERT_TRUE(rig.settled);
    // No SetLastOcean comes before this call, so there is no current ocean to say which of the
    // four LES texts belongs on the setting line.
    const DistressSetUp::Outcome outcome = rig.Distress().SetUp(ExampleEntry());
    EXPECT_FALSE(outcome.sent);
    ASSERT_TRUE(outcome.notice);
    EXPECT_EQ(outcome.notice->text,
              QStringLiteral("Can not set distress generator. Please log in to an Ocean region and try again"));
    EXPECT_EQ(outcome.notice->title, QStringLiteral("Info"));
    EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty());
    EXPECT_FALSE(rig.Waits().WaitFormShown());
}

TEST(DistressOnSim, AnAlertReportedByTheTransceiverClosesTheSetUpAndKeepsItsLes)
{
    DistressOnSim rig;
    ASSERT_TRUE(rig.settled);
    rig.sim.SetCannedReply("se -g", ExampleReport());
    const QString sent = rig.data.File(QStringLiteral("sent items"));
    // The index of the sent items is written into this folder, which has to exist before the
    // report arrives.
    ASSERT_TRUE(QDir().mkpath(sent));
    rig.t.root->State().Folders.OutboxDir = sent;
    // This flag makes the next report enter the alert among the sent items. The status 2 set after
    // it is read back from that entry as Conf.Ok.
    rig.Engine().Session().SetAddDistressAlertToOutbox(true);
    rig.Engine().Session().SetDistressAlertStatus(2);
    QSignalSpy opened(&rig.Distress(), &DistressGenerator::OpenSetUpWindow);
    QSignalSpy closed(&rig.Distress(), &DistressGenerator::CloseSetUpWindow);

    // The query goes straight into the queue and not through RequestReport, so no request is
    // pending: the report closes the set-up window and must not open it.
    rig.Engine().Queue().SendCommand(QStringLiteral("se -g"), true, false);
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(rig.t.root->Configuration().GetDistressGenLes(0), 44);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(opened.count(), 0);
    // One report uses the flag up, so the next one cannot enter the same alert a second time.
    EXPECT_FALSE(rig.Engine().Session().AddDistressAlertToOutbox());
    const QString index = QString::fromLatin1(FileBytes(sent + QStringLiteral("/OUT.IDX")));
    ASSERT_EQ(index.count(QStringLiteral("\r\n")), 1) << "the alert entered the sent items";
    const QString line = index.trimmed();
    const StoredOutboxLine alert(line);
    EXPECT_TRUE(alert.IsDistressAlert());
    EXPECT_EQ(alert.Status(), QStringLiteral("Conf.Ok"));
    EXPECT_TRUE(rig.Queued().isEmpty());
}

TEST(DistressOnSim, TheLatestDistressShowsTheTranslatedOutcomes)
{
    // The same word from the unit reads differently in the two places: accepted becomes "received
    // by MRCC" for an alert but "successful" for a test. ACCEPTED in capitals shows that case does
    // not matter, while none, rejected and pending are shown as they are.
    const struct
    {
        QByteArray alert, test;
        QString shownAlert, shownTest;
    } cases[] = {
        {"accepted", "none", "received by MRCC", "none"},
        {"none", "ACCEPTED", "none", "successful"},
        {"rejected", "pending", "rejected", "pending"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.alert.constData());
        DistressOnSim rig;
        ASSERT_TRUE(rig.settled);
        rig.sim.Unit().Distress().latestAlert = c.alert;
        rig.sim.Unit().Distress().latestTest = c.test;
        LatestDistress &latest = rig.t.root->Latest();
        QList<LatestDistress::Outcomes> shown;
        QObject::connect(&latest, &LatestDistress::Show, [&](const LatestDistress::Outcomes &o) { shown.append(o); });

        latest.Request();
        // Read before Settle sends the queue off: st -a must stand at its very front, behind a
        // line end of its own.
        EXPECT_TRUE(rig.Engine().Queue().Text().startsWith(QStringLiteral("\r\nst -a\r\n"))) << "urgent";
        EXPECT_TRUE(rig.Waits().WaitFormShown());
        ASSERT_TRUE(rig.Settle());
        EXPECT_TRUE(rig.ReceivedTexts().contains("st -a"));
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].alert, c.shownAlert);
        EXPECT_EQ(shown[0].test, c.shownTest);
        EXPECT_FALSE(rig.Waits().WaitFormShown());
        // The reply takes the request flag down, which is what keeps the unasked reply below from
        // being shown.
        EXPECT_FALSE(latest.LatestDistressRequested());

        // A reply nobody asked for is not shown.
        rig.Engine().Queue().SendCommand(QStringLiteral("st -a"), false, true);
        ASSERT_TRUE(rig.Settle());
        EXPECT_EQ(shown.size(), 1);
    }
}

TEST(DistressOnSim, TheRequestIsQueuedWholeEvenWhenItsLinesAlreadyWait)
{
    DistressOnSim rig;
    ASSERT_TRUE(rig.settled);
    rig.Engine().Session().SetProductType(4);
    CommandQueue &queue = rig.Engine().Queue();
    // Two lines of the coming block already wait, and in another order. If the request skipped
    // what is queued, its block would lose these lines and with them its sequence.
    queue.SendCommand(QStringLiteral("se -g"), true, false);
    queue.SendCommand(QStringLiteral("st -n"), true, false);
    rig.Distress().RequestReport();
    // The waiting lines keep their place at the front and the block follows unbroken. The doubled
    // line ends after its st -n and se -g are the empty lines that belong to it.
    EXPECT_EQ(queue.Text(), QStringLiteral("se -g\r\nst -n\r\nst -i\r\nse -m ALL_OCEANS\r\nst -n\r\n\r\nse -g\r\n\r\n"));
}
