// The land-mobile distress alert against the simulated transceiver: the "se -m" replies
// that fill the two windows, when the windows open, and what their OK buttons send.
#include "landmobile/LandMobileAlert.h"
#include "landmobile/LandMobileNatureCodes.h"

#include "core/link/engine/EngineOnSim.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// A row of the nature list, counted from 0; it goes to the unit as the letter F.
constexpr int Fire = 2;

// Brings the simulated link to rest before a test starts: the station lists are known, the error
// queue is empty and the command log is cleared. What a test finds in them afterwards therefore
// comes from its own actions.
struct LandMobileOnSim : EngineOnSim
{
    explicit LandMobileOnSim(LineEnding ending = LineEnding::CrLf) : EngineOnSim(ending)
    {
        handlers.StopWatching();
        settled = Settle();
        // The West Atlantic list names one station; the other lists are empty.
        const std::pair<const char *, QByteArray> lists[] = {
            {"les_aorw.dat", "044|Southbury\r\n"}, {"les_aore.dat", {}}, {"les_por.dat", {}}, {"les_ior.dat", {}}};
        listWritten = true;
        for (const auto &[name, lines] : lists) {
            QFile list(data.File(QLatin1String(name)));
            // The earlier result stands last in the condition, so that a failure with one file
            // does not keep the others from being written, yet still leaves the flag false.
            listWritten = list.open(QIODevice::WriteOnly | QIODevice::Truncate) && list.write(lines) == lines.size() && listWritten;
        }
        Drain();
        sim.ClearCommandLog();
    }

    LandMobileAlert &Alert() { return t.root->LandMobile(); }
    WaitWindows &Waits() { return Engine().Waits(); }
    // Takes every waiting message and returns them in order. An empty text means that the queue
    // has run out, so an empty message would end the loop early.
    QStringList Drain()
    {
        QStringList texts;
        for (QString text; !(text = t.root->ErrorQueue().Dequeue()).isEmpty();)
            texts.append(text);
        return texts;
    }

    // The constructor cannot use ASSERT, which returns from the function it stands in, so it
    // leaves its results here for the tests to check.
    bool settled = false;
    bool listWritten = false;
};

// The four texts as the settings window holds them, number and name, with the West Atlantic at
// index 0. "000" stands for no station.
std::array<QString, 4> OnlyWest()
{
    return {QStringLiteral("044, Southbury"), QStringLiteral("000, None"), QStringLiteral("000, None"),
            QStringLiteral("000, None")};
}
}

TEST(LandMobileOnSim, TheAlertLesRepliesFillTheSettingsInEachLayoutAndOpenTheWindow)
{
    const struct
    {
        const char *name;
        // The literals are split after \x02 because a hex escape takes in all hex digits that
        // follow: "\x02044" would be read as one character.
        QList<QByteArray> reply;
        // Index is the ocean number. A number found in that ocean's list gets its name, so 044
        // becomes "044, Southbury", while the others stay bare because their lists are empty. An
        // ocean missing from the reply leaves its own place empty and does not move the next one
        // up: 321 stays at index 3.
        std::array<QString, 4> oceanLes;
    } cases[] = {
        {"land mobile, Pacific missing",
         {"Land Mobile", "ocean 0 LES  : 044\x03", "ocean 1 LES  : 000\x03", "ocean 3 LES  : 321\x03"},
         {"044, Southbury", "000", "", "321"}},
        {"list", {"LES IDs           : 044, 000, 212, 321"}, {"044, Southbury", "000", "212", "321"}},
        // The maritime layout holds the distress generator's stations: the window opens empty.
        {"maritime", {"Alert LES", "ocean 0   : \x02" "044\x03", "ocean 1   : \x02" "1x2\x03", "ocean 2   : \x02" "212\x03",
                      "ocean 3   : \x02" "321\x03"}, {"", "", "", ""}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LandMobileOnSim rig;
        ASSERT_TRUE(rig.simStarted && rig.started && rig.settled && rig.listWritten);
        rig.sim.SetCannedReply("se -m ALL_OCEANS", c.reply);
        // The unit's own station and nature, which it reports in answer to "se -m ".
        rig.sim.Unit().Distress().les = "044";
        rig.sim.Unit().Distress().nature = "F";
        // With this product type the request asks for all oceans as well; with type 1, further
        // down, "se -m " is the only query.
        rig.Engine().Session().SetProductType(5);
        QSignalSpy opened(&rig.Alert(), &LandMobileAlert::ShowAlertSettingsWindow);

        ASSERT_TRUE(rig.Alert().RequestAlertSettings());
        // The request has only been queued so far, so the wait window must be up before the link
        // runs.
        EXPECT_TRUE(rig.Waits().WaitFormShown());
        ASSERT_TRUE(rig.Settle());
        EXPECT_EQ(rig.ReceivedTexts(), (QList<QByteArray>{"se -m ", "se -m ALL_OCEANS"}));
        EXPECT_EQ(rig.Alert().Settings().oceanLes, c.oceanLes);
        EXPECT_EQ(rig.Alert().Settings().natureRow, Fire) << "\"Maritime Flooding\" names the letter F";
        EXPECT_EQ(rig.Alert().Generator().les, QStringLiteral("044, Southbury"));
        EXPECT_EQ(opened.count(), 1) << "the window waits for the second reply and opens once";
        EXPECT_FALSE(rig.Waits().WaitFormShown());
        EXPECT_FALSE(rig.Alert().AlertSettingsRequested());
        EXPECT_TRUE(rig.Drain().isEmpty());
    }
}

TEST(LandMobileOnSim, TheMaritimeLayoutSetsTheDistressGeneratorStationsThatAreNumbers)
{
    LandMobileOnSim rig;
    ASSERT_TRUE(rig.settled);
    CConfiguration &configuration = rig.t.root->Configuration();
    // Set beforehand to show that "1x2", which is no number, leaves the old value alone instead of
    // clearing it.
    configuration.SetDistressGenLes(1, 101);
    rig.sim.SetCannedReply("se -m ALL_OCEANS", {"Alert LES", "ocean 0   : \x02" "044\x03", "ocean 1   : \x02" "1x2\x03",
                                                "ocean 2   : \x02" "212\x03", "ocean 3   : \x02" "321\x03"});
    QSignalSpy opened(&rig.Alert(), &LandMobileAlert::ShowAlertSettingsWindow);

    // Asked by the distress generator's request, not by the operator: no window.
    rig.Engine().Queue().SendCommand(QStringLiteral("se -m ALL_OCEANS"), true, false);
    ASSERT_TRUE(rig.Settle());
    // Stored as a number, so the leading zero of "044" is gone.
    EXPECT_EQ(configuration.GetDistressGenLes(0), 44);
    EXPECT_EQ(configuration.GetDistressGenLes(1), 101);
    EXPECT_EQ(configuration.GetDistressGenLes(2), 212);
    EXPECT_EQ(configuration.GetDistressGenLes(3), 321);
    EXPECT_EQ(opened.count(), 0);
}

TEST(LandMobileOnSim, AReplyThatBreaksOffKeepsWhatWasReadAndSaysWhere)
{
    LandMobileOnSim rig;
    ASSERT_TRUE(rig.settled);
    // The line of ocean 1 has no closing \x03, so its station cannot be cut out. Ocean 0 is
    // complete and is kept.
    rig.sim.SetCannedReply("se -m ALL_OCEANS", {"Land Mobile", "ocean 0 LES  : 044\x03", "ocean 1 LES  : 000"});
    rig.Engine().Session().SetProductType(4);
    QSignalSpy opened(&rig.Alert(), &LandMobileAlert::ShowAlertSettingsWindow);

    rig.Alert().RequestAlertSettings();
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(rig.Alert().Settings().oceanLes[0], QStringLiteral("044, Southbury"));
    EXPECT_EQ(rig.Alert().Settings().oceanLes[1], QString());
    EXPECT_EQ(rig.Drain(), QStringList{QStringLiteral("(ExtractOption112Les) Error '5': Invalid procedure call or argument.")});
    // A reply that could not be read to its end does not open the window, but it must still close
    // the wait window and clear the request, or the operator would be left waiting.
    EXPECT_EQ(opened.count(), 0);
    EXPECT_FALSE(rig.Waits().WaitFormShown()) << "the request is answered";
    EXPECT_FALSE(rig.Alert().AlertSettingsRequested());
}

TEST(LandMobileOnSim, WithoutAnAllOceansQueryTheNatureReplyOpensEachWindow)
{
    LandMobileOnSim rig;
    ASSERT_TRUE(rig.settled);
    rig.sim.Unit().Distress().les = "044";
    rig.sim.Unit().Distress().nature = "D";
    // With this type no second reply is to come, so the nature reply itself has to open the
    // window.
    rig.Engine().Session().SetProductType(1);
    QSignalSpy settingsOpened(&rig.Alert(), &LandMobileAlert::ShowAlertSettingsWindow);
    QSignalSpy generatorOpened(&rig.Alert(), &LandMobileAlert::ShowGeneratorWindow);

    ASSERT_TRUE(rig.Alert().RequestAlertSettings());
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(rig.ReceivedTexts(), QList<QByteArray>{"se -m "});
    EXPECT_EQ(settingsOpened.count(), 1);
    EXPECT_FALSE(rig.Waits().WaitFormShown());
    EXPECT_EQ(rig.Alert().Settings().natureRow, 7) << "\"Disabled and adrift\" is the Accident row";

    rig.sim.ClearCommandLog();
    rig.Alert().RequestGenerator();
    EXPECT_TRUE(rig.Waits().WaitFormShown());
    // Both queries go out as one text with line ends before and after. This has to be read before
    // Settle, which lets the queue run empty.
    EXPECT_EQ(rig.Engine().Queue().Text(), QStringLiteral("\r\nse -m \r\nst -n\r\n\r\n"));
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(generatorOpened.count(), 1);
    EXPECT_FALSE(rig.Waits().WaitFormShown());
    EXPECT_FALSE(rig.Alert().GeneratorRequested());
    EXPECT_EQ(rig.Alert().Generator().les, QStringLiteral("044, Southbury"));
    EXPECT_EQ(rig.Alert().Generator().natureRow, 7);
    // Both windows are filled from the same "se -m " reply, so each opens only if its own request
    // is pending. The first request was cleared when it was answered.
    EXPECT_EQ(settingsOpened.count(), 1) << "the settings window was not asked for again";
}

TEST(LandMobileOnSim, TheGeneratorQueryEndsItsLinesAsTheTransceiverEndsItsOwn)
{
    const struct
    {
        LineEnding ending;
        // The part of the queue text that holds both queries. The line end inside it has to be the
        // one learnt from the transceiver, since here it is written into the text between two
        // commands.
        QString queued;
    } cases[] = {{LineEnding::Lf, QStringLiteral("se -m \nst -n\n")},
                 {LineEnding::CrCrLf, QStringLiteral("se -m \r\r\nst -n\r\r\n")}};
    for (const auto &c : cases) {
        LandMobileOnSim rig(c.ending);
        ASSERT_TRUE(rig.settled);
        rig.sim.Unit().Distress().les = "044";
        rig.sim.Unit().Distress().nature = "D";
        QSignalSpy generatorOpened(&rig.Alert(), &LandMobileAlert::ShowGeneratorWindow);
        rig.Alert().RequestGenerator();
        EXPECT_TRUE(rig.Engine().Queue().Text().contains(c.queued)) << rig.Engine().Queue().Text().toStdString();
        ASSERT_TRUE(rig.Settle());
        EXPECT_EQ(generatorOpened.count(), 1);
        EXPECT_EQ(rig.Alert().Generator().les, QStringLiteral("044, Southbury"));
    }
}

TEST(LandMobileOnSim, WithoutATransceiverTheMenuAsksNothing)
{
    LandMobileOnSim rig;
    ASSERT_TRUE(rig.settled);
    rig.Engine().Session().SetMesConnected(false);
    // The refusal comes before anything is queued or shown: with no transceiver, no reply would
    // come to close the wait window.
    EXPECT_FALSE(rig.Alert().RequestAlertSettings());
    EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty());
    EXPECT_FALSE(rig.Waits().WaitFormShown());
}

TEST(LandMobileOnSim, TheSettingsOkSendsTheStationsAndTheNatureWithTheFirstStationSet)
{
    const struct
    {
        std::array<QString, 4> oceans;
        std::optional<int> nature;
        // Every command is followed by an empty line. The second command carries the nature and
        // the first station that is not 000: in the second case West is 000, so 112 is used, and
        // row 1 becomes E. With no station set it carries 000, and with no nature it is left out.
        QList<QByteArray> sent;
    } cases[] = {
        {OnlyWest(), Fire, {"se -m 044,000,000,000", "", "se -m 044,n,F", ""}},
        {{"000, None", "112, Eastfield", "000, None", "321"}, 1, {"se -m 000,112,000,321", "", "se -m 112,n,E", ""}},
        {{"000, None", "000, None", "000, None", "000, None"}, 9, {"se -m 000,000,000,000", "", "se -m 000,n,R", ""}},
        {OnlyWest(), std::nullopt, {"se -m 044,000,000,000", ""}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sent.front().constData());
        LandMobileOnSim rig;
        ASSERT_TRUE(rig.settled);
        EXPECT_EQ(rig.Alert().SendAlertSettings(c.oceans, c.nature), LandMobileAlert::Outcome::Sent);
        ASSERT_TRUE(rig.Settle());
        EXPECT_EQ(rig.ReceivedTexts(), c.sent);
    }
    // The cases above compare the text sent; this run checks that the unit takes it in and holds
    // the stations and the nature afterwards.
    LandMobileOnSim rig;
    ASSERT_TRUE(rig.settled);
    rig.Alert().SendAlertSettings(OnlyWest(), Fire);
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(rig.sim.Unit().Distress().oceanLes, (QList<QByteArray>{"044", "000", "000", "000"}));
    EXPECT_EQ(rig.sim.Unit().Distress().nature, "F");
}

// A station text that is not one word would add options or a line to the command.
TEST(LandMobileOnSim, TheSettingsOkSendsNothingForAStationThatIsNotOneWord)
{
    // The first has a blank before its comma, the second would read as an option, and the third
    // brings a line end that would start a new command.
    for (const QString &west : {QStringLiteral("04 , Westbury"), QStringLiteral("-v1"), QStringLiteral("4\r\n")}) {
        SCOPED_TRACE(west.toStdString());
        LandMobileOnSim rig;
        ASSERT_TRUE(rig.settled);
        // The other three stations are valid, so the refusal can only come from the first.
        std::array<QString, 4> oceans = OnlyWest();
        oceans[0] = west;
        EXPECT_EQ(rig.Alert().SendAlertSettings(oceans, Fire), LandMobileAlert::Outcome::Refused);
        EXPECT_EQ(rig.Alert().RefusalText(), QStringLiteral("Please choose a valid LES."));
        EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty());
        ASSERT_TRUE(rig.Settle());
        // Nothing may go out for the valid stations either: the settings are sent as a whole or
        // not at all.
        EXPECT_TRUE(rig.ReceivedTexts().isEmpty());
    }
}

TEST(LandMobileOnSim, TheGeneratorOkAnswersTheUnitsQuestionsInOneEntry)
{
    LandMobileOnSim rig;
    ASSERT_TRUE(rig.settled);
    // The queue holds other work, which must not come between the answers.
    rig.Engine().Queue().SendCommand(QStringLiteral("st -w"), false, false);
    EXPECT_EQ(rig.Alert().SendGenerator(QStringLiteral("044, Southbury"), Fire), LandMobileAlert::Outcome::Sent);
    rig.Engine().Queue().SendCommand(QStringLiteral("st -s"), false, false);
    // After "se -m ?" the unit takes the next lines as its answers: the station, an empty line and
    // the letter of the nature. A command that came between them would be taken for an answer, so
    // they are queued as one entry, behind "st -w" and ahead of "st -s".
    EXPECT_EQ(rig.Engine().Queue().Text(), QStringLiteral("st -w\r\nse -m ?\r\n044\r\n\r\nF\r\nst -s\r\n"));
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(rig.ReceivedTexts(), (QList<QByteArray>{"st -w", "se -m ?", "044", "", "F", "st -s"}));
    EXPECT_EQ(rig.sim.Unit().Distress().les, "044");
    EXPECT_EQ(rig.sim.Unit().Distress().nature, "F");
}

TEST(LandMobileOnSim, TheNatureIsTheListRowWhateverTheLanguage)
{
    LandMobileOnSim rig;
    ASSERT_TRUE(rig.settled);
    Localisation &texts = rig.t.root->Texts();
    texts.SetLanguage(Localisation::French);
    const QStringList natures = LandMobileNatureCodes::Texts(texts);
    ASSERT_EQ(natures.size(), LandMobileNatureCodes::Count);
    // Gives -1 if the text is not in the list, and the check below then stops the test before the
    // row is used.
    const int incendie = static_cast<int>(natures.indexOf(QStringLiteral("Incendie")));
    ASSERT_EQ(incendie, Fire);

    // The row is passed and not the French word, so the letter is F as in English. Both sends are
    // queued before the link runs and go out in the order of the calls.
    rig.Alert().SendAlertSettings(OnlyWest(), incendie);
    rig.Alert().SendGenerator(QStringLiteral("044, Southbury"), incendie);
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(rig.ReceivedTexts(),
              (QList<QByteArray>{"se -m 044,000,000,000", "", "se -m 044,n,F", "", "se -m ?", "044", "", "F"}));
}

TEST(LandMobileOnSim, TheGeneratorOkSendsNothingForAStationThatIsNoLesOrWithoutATransceiver)
{
    // "000, None" is refused here although the settings window accepts it for an ocean: an alert
    // needs a station to go to. The last case has a valid station, so the missing connection is
    // the only reason for its refusal, and the text says so.
    const struct
    {
        QString les;
        bool connected;
        LandMobileAlert::Outcome outcome;
        QString refusal;
    } cases[] = {
        {QStringLiteral("Please choose LES"), true, LandMobileAlert::Outcome::Refused, QStringLiteral("Please choose a valid LES.")},
        {QStringLiteral("000, None"), true, LandMobileAlert::Outcome::Refused, QStringLiteral("Please choose a valid LES.")},
        {QStringLiteral("4x4"), true, LandMobileAlert::Outcome::Refused, QStringLiteral("Please choose a valid LES.")},
        {QStringLiteral("044, Southbury"), false, LandMobileAlert::Outcome::Refused,
         QStringLiteral("No transceiver is connected: nothing was sent.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.les.toStdString());
        LandMobileOnSim rig;
        ASSERT_TRUE(rig.settled);
        rig.Engine().Session().SetMesConnected(c.connected);
        EXPECT_EQ(rig.Alert().SendGenerator(c.les, Fire), c.outcome);
        EXPECT_EQ(rig.Alert().RefusalText(), c.refusal);
        EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty());
    }
    LandMobileOnSim rig;
    ASSERT_TRUE(rig.settled);
    rig.Engine().Session().SetMesConnected(false);
    EXPECT_EQ(rig.Alert().SendAlertSettings(OnlyWest(), Fire), LandMobileAlert::Outcome::Refused);
    EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty());
    // Connected again, so that the missing nature is all that stops the next send. That is
    // reported as NothingSent and not as Refused.
    rig.Engine().Session().SetMesConnected(true);
    EXPECT_EQ(rig.Alert().SendGenerator(QStringLiteral("044"), std::nullopt), LandMobileAlert::Outcome::NothingSent);
    EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty());
}
