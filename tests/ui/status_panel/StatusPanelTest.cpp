/*
 * Checks what the status panel shows and signals for a given state of the engine. The tests set
 * values in the session, the mobile status or the control unit indicator, call Refresh as a tick
 * would, and then read the lamps and labels by object name or count signals with spies. The panel
 * is never shown, so visibility is judged by the hidden flag and clicks are sent as events
 * straight to the widgets.
 */
#include "status_panel/StatusPanel.h"

#include "support/TestEngine.h"

#include "l10n/Localisation.h"

#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
// A left click as the widget gets it, shown or not.
void Click(QWidget *target)
{
    const QPointF at(1, 1);
    // Press and release are both sent, as a real click brings both. On the release no button is
    // held any more, so the buttons argument is empty while the button that caused the event is
    // still the left one.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers before it returns, so a spy can be read on the next line.
        QCoreApplication::sendEvent(target, &event);
    }
}

// The members are built from top to bottom: the folder, the engine on it, the panel on the
// engine's parts, the spy on the panel. The order matters, since each one refers to those above
// it.
struct StatusPanelTest : testing::Test
{
    // The first refresh runs when all members exist, so the spy already hears the connection state
    // told at the start.
    StatusPanelTest() { panel.Refresh(); }

    CommandEngine &Engine() { return e.engine; }
    CSession &Session() { return Engine().Session(); }
    IndicatorLamp *Lamp(const char *name) { return panel.findChild<IndicatorLamp *>(QLatin1String(name)); }
    QLabel *Label(const char *name) { return panel.findChild<QLabel *>(QLatin1String(name)); }
    QString StatusText() { return Label("MobileStatusField")->text(); }

    TempDataFolder data;
    TestEngine e{data.Path()};
    StatusPanel panel{{.session = Engine().Session(),
                       .mobileStatus = Engine().MobileStatus(),
                       .indicator = Engine().Indicator(),
                       .texts = e.stored.texts}};
    QSignalSpy edges{&panel, &StatusPanel::ConnectionChanged};
};
}

TEST_F(StatusPanelTest, TheLampsFollowSynchronisationSignalStrengthAndGps)
{
    // Each step of signal strength is worth 20 on the lamp, held between 20 and 100: 3 gives 60, 0
    // is raised to 20, and 9 would be 180 but stays at 100. The GPS lamp is good for the text OK
    // and not for another text or none.
    const struct
    {
        bool synchronised;
        quint8 strength;
        const char *gps;
        bool antennaGood;
        int antennaValue;
        bool gpsGood;
    } cases[] = {
        {false, 3, "OK", false, 100, true},   // not synchronised: a full red bar whatever the strength
        {true, 0, "No fix", true, 20, false}, // no strength still shows one step
        {true, 3, "OK", true, 60, true},
        {true, 5, "", true, 100, false},
        {true, 9, "OK", true, 100, true},     // more than the bar holds: full
    };
    for (const auto &c : cases) {
        Session().SetSyncronization(c.synchronised);
        Session().SetSignalStrength(c.strength);
        Session().SetGpsStatus(QLatin1String(c.gps));
        // The lamps are read only after a refresh, which is when the panel takes over the
        // session's values.
        panel.Refresh();
        EXPECT_EQ(Lamp("AntenneBar")->Good(), c.antennaGood) << int(c.strength);
        EXPECT_EQ(Lamp("AntenneBar")->value(), c.antennaValue) << int(c.strength);
        EXPECT_EQ(Lamp("GPSBar")->Good(), c.gpsGood) << c.gps;
    }
}

TEST_F(StatusPanelTest, TheConnectionEdgeIsToldOnceAndTheLinkStatusFollowsIt)
{
    EXPECT_EQ(edges.count(), 1);   // the state at start
    // takeFirst also empties the spy, so the next count starts from zero and needs no difference.
    EXPECT_FALSE(edges.takeFirst().first().toBool());
    EXPECT_FALSE(Lamp("PCConnBar")->Good());

    Session().SetMesConnected(true);
    // Several ticks in the same state, to show that the signal comes from the change and not from
    // the tick.
    for (int tick = 0; tick < 3; ++tick)
        panel.Refresh();
    ASSERT_EQ(edges.count(), 1);
    EXPECT_TRUE(edges.takeFirst().first().toBool());
    EXPECT_TRUE(Lamp("PCConnBar")->Good());
    // Nobody but the panel has set this status: seeing the connection come up, it moves the link
    // status to 3, and to 0 when the connection goes.
    EXPECT_EQ(Engine().MobileStatus().Status(), 3);
    EXPECT_EQ(StatusText(), QStringLiteral("Connected to mobile"));

    // Another status shown while connected stays.
    Engine().MobileStatus().SetMobileStatus(4);
    // The connection has not changed since the last tick, so this refresh must not put 3 back over
    // the 4.
    panel.Refresh();
    EXPECT_EQ(StatusText(), QStringLiteral("Logged out"));
    Engine().MobileStatus().SetMobileStatus(3);

    Session().SetMesConnected(false);
    for (int tick = 0; tick < 3; ++tick)
        panel.Refresh();
    ASSERT_EQ(edges.count(), 1);
    EXPECT_FALSE(edges.takeFirst().first().toBool());
    EXPECT_FALSE(Lamp("PCConnBar")->Good());
    EXPECT_EQ(Engine().MobileStatus().Status(), 0);
    EXPECT_EQ(StatusText(), QStringLiteral("Mobile not connected"));
}

TEST_F(StatusPanelTest, TheModelPictureFollowsTheProductTypeAndNamesTheModel)
{
    using P = StatusPanel::Picture;
    // The type alone does not settle the picture: type 1 gives Picture6410 with model 2 but
    // Picture6470 with model 1. Type 0 has no picture, which the null name stands for.
    const struct
    {
        int type;
        int model;
        P picture;
        const char *name;
    } cases[] = {{0, 0, P::None, nullptr},
                 {1, 2, P::Picture6410, "Picture6410"},
                 {1, 1, P::Picture6470, "Picture6470"},
                 {2, 3, P::Picture6410, "Picture6410"},
                 {3, 4, P::Picture6440A, "Picture6440A"},
                 {4, 5, P::Picture6450, "Picture6450"},
                 {5, 6, P::Picture6470, "Picture6470"}};
    for (const auto &c : cases) {
        Session().SetProductType(c.type);
        Session().SetProductModel(c.model);
        panel.Refresh();
        EXPECT_EQ(panel.ShownPicture(), c.picture) << c.type;
        // All cases run on the same panel, so counting the visible pictures finds one left over
        // from the case before.
        int visible = 0;
        for (const char *name : {"Picture6410", "Picture6440A", "Picture6450", "Picture6470"}) {
            // isVisible would be false for every label here, because the parent panel is not
            // shown. isHidden tells what the panel itself set.
            const bool shown = !Label(name)->isHidden();
            visible += shown;
            if (shown) {
                EXPECT_TRUE(Label(name)->toolTip().startsWith(QStringLiteral("Mobile type: "))) << name;
            }
        }
        EXPECT_EQ(visible, c.name ? 1 : 0) << c.type;
        if (c.name) {
            EXPECT_FALSE(Label(c.name)->isHidden()) << c.type;
        }
    }
}

TEST_F(StatusPanelTest, TheMobileNumberAndTheUtcTimeShowWhatTheTransceiverGave)
{
    EXPECT_EQ(Label("MobileNumberLabel")->text(), QStringLiteral("IMN: <unknown>"));
    EXPECT_TRUE(Label("StatusBarPanel1")->text().isEmpty());
    EXPECT_TRUE(Label("StatusBarPanel1")->toolTip().isEmpty());

    Session().SetMobileNumber(412345678);
    // The 30 seconds are there to be dropped: both the label and the tooltip stop at the minute.
    Session().SetSystemTime(QDateTime(QDate(2026, 12, 14), QTime(9, 5, 30), Qt::UTC));
    // The time needs this flag as well; with the flag off the label is empty, which a later test
    // makes use of.
    Session().SetSystemTimeSet(true);
    panel.Refresh();
    EXPECT_EQ(Label("MobileNumberLabel")->text(), QStringLiteral("IMN: 412345678"));
    EXPECT_EQ(Label("StatusBarPanel1")->text(), QStringLiteral("09:05 UTC"));
    EXPECT_EQ(Label("StatusBarPanel1")->toolTip(), QStringLiteral("2026-12-14 09:05 UTC"));
}

TEST_F(StatusPanelTest, ATickRedrawsOnlyWhatChanged)
{
    Session().SetMobileNumber(412345678);
    panel.Refresh();
    // Text put there by hand stands as long as the session gives nothing new for it.
    Label("MobileNumberLabel")->setText(QStringLiteral("untouched"));
    Lamp("GPSBar")->setValue(42);
    // Gives the refresh something to redraw, so the test shows that a change in one value leaves
    // the other widgets alone.
    Session().SetSignalStrength(2);
    panel.Refresh();
    EXPECT_EQ(Label("MobileNumberLabel")->text(), QStringLiteral("untouched"));
    EXPECT_EQ(Lamp("GPSBar")->value(), 42);

    // The number differs from the last one drawn, so now the text set by hand is replaced.
    Session().SetMobileNumber(423456789);
    panel.Refresh();
    EXPECT_EQ(Label("MobileNumberLabel")->text(), QStringLiteral("IMN: 423456789"));
}

TEST_F(StatusPanelTest, ClicksLeadToTheirWindowsAndTheLinkOnesOnlyWhileConnected)
{
    QSignalSpy status{&panel, &StatusPanel::TransceiverStatusClicked};
    QSignalSpy gps{&panel, &StatusPanel::GpsStatusClicked};
    QSignalSpy number{&panel, &StatusPanel::MobileNumberClicked};
    QSignalSpy model{&panel, &StatusPanel::ModelPictureClicked};
    QSignalSpy time{&panel, &StatusPanel::UtcTimeClicked};
    // Sends one click to each widget. The list names its element type because lamps and labels are
    // different classes, from which the compiler could not deduce a common one.
    const auto clickAll = [this] {
        for (QWidget *target : std::initializer_list<QWidget *>{Lamp("AntenneBar"), Label("MobileStatusField"), Lamp("GPSBar"),
                                                                Label("MobileNumberLabel"), Label("Picture6410"),
                                                                Label("Picture6440A"), Label("StatusBarPanel1")})
            Click(target);
    };
    clickAll();
    EXPECT_EQ(status.count() + gps.count() + number.count(), 0);
    EXPECT_EQ(model.count(), 1);   // the 6440A picture leads nowhere
    EXPECT_EQ(time.count(), 1);

    // No refresh follows, so the clicks have to go by the connection as it is now and not by what
    // was last drawn.
    Session().SetMesConnected(true);
    clickAll();
    // Two widgets lead to the transceiver's status, the antenna lamp and the status text, hence
    // two signals from one round.
    EXPECT_EQ(status.count(), 2);
    EXPECT_EQ(gps.count(), 1);
    EXPECT_EQ(number.count(), 1);
    // The spies are not emptied between the rounds: one click without a connection and one with it
    // make two.
    EXPECT_EQ(model.count(), 2);
}

TEST_F(StatusPanelTest, TheFetchIndicatorNamesTheFetchesThatRun)
{
    // A fetch that is not running leaves a space where its letter would be, so the text is three
    // characters long in all four cases.
    const struct
    {
        bool egcs;
        bool messages;
        const char *shown;
    } cases[] = {{false, false, " , "}, {true, false, "E, "}, {false, true, " ,M"}, {true, true, "E,M"}};
    for (const auto &c : cases) {
        Session().SetProcessingEgcs(c.egcs);
        Session().SetProcessingMsgs(c.messages);
        panel.Refresh();
        EXPECT_EQ(Label("Label6")->text(), QLatin1String(c.shown));
    }
}

TEST_F(StatusPanelTest, AStatusBarPanelClickIsKnownByItsText)
{
    QLabel message(QStringLiteral("Message received"));
    // The message label lies outside the panel, which hears its clicks only after being told to
    // watch it.
    panel.WatchStatusMessagePanel(&message);
    QSignalSpy infoLog{&panel, &StatusPanel::StatusMessageClicked};
    QSignalSpy time{&panel, &StatusPanel::UtcTimeClicked};
    Session().SetSystemTime(QDateTime(QDate(2026, 12, 14), QTime(9, 5, 30), Qt::UTC));
    Session().SetSystemTimeSet(true);
    panel.Refresh();

    Click(&message);
    EXPECT_EQ(infoLog.count(), 1);
    EXPECT_EQ(time.count(), 0);
    Click(Label("StatusBarPanel1"));
    EXPECT_EQ(infoLog.count(), 1);
    EXPECT_EQ(time.count(), 1);

    // Two panels that read alike: a click on either does what each does, the info log first.
    Session().SetSystemTimeSet(false);
    // Without a set time the refresh empties the time label. Once the message is cleared too, both
    // texts are empty and so equal, and a click on one can no longer be told from a click on the
    // other.
    panel.Refresh();
    message.clear();
    Click(&message);
    // Both counts stood at 1, and this single click raises each of them.
    EXPECT_EQ(infoLog.count(), 2);
    EXPECT_EQ(time.count(), 2);
}

TEST_F(StatusPanelTest, TheControlUnitLampFollowsTheIndicator)
{
    // Set just once in this test, so the lamp has to go out by itself when no further prompt is
    // reported for the hold time.
    Session().PromptSeen = true;
    Engine().Indicator().Tick(false);
    panel.Refresh();
    EXPECT_TRUE(Lamp("TCUConnBar")->Good());
    // The test engine's own clock is moved, so the hold time passes without waiting. The lamp
    // changes only after the next Tick and Refresh.
    e.clock.AdvanceMs(ControlUnitIndicator::PromptHoldMs);
    Engine().Indicator().Tick(false);
    panel.Refresh();
    EXPECT_FALSE(Lamp("TCUConnBar")->Good());
}

// What the control unit's lamp says in the link status is in the operator's language of the
// moment.
TEST_F(StatusPanelTest, TheControlUnitsLinkStatusIsInTheLanguageOfTheMoment)
{
    const struct
    {
        int language;
        const char *text;
    } cases[] = {{Localisation::French, "Connecté au TCU"},
                 {Localisation::Russian, "Подключено к TCU"},
                 {Localisation::English, "Connected to TCU"}};
    // The same panel and indicator serve all three rounds, so the language changes under a running
    // program and not before its start.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        e.stored.texts.SetLanguage(c.language);
        // Reported and ticked again after the change of language, so that the link status is
        // written anew in each round.
        Session().PromptSeen = true;
        Engine().Indicator().Tick(false);
        panel.Refresh();
        // Accented and Cyrillic letters take more than one byte in UTF-8, so the QLatin1String
        // used elsewhere here would garble them.
        EXPECT_EQ(StatusText(), QString::fromUtf8(c.text));
    }
}
