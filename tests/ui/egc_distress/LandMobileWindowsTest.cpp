// The land-mobile alert windows and the distress test window over the simulated
// transceiver: opened by the replies, filled from them, and what their buttons send.
#include "egc_distress/DistressModeForm.h"
#include "egc_distress/LandMobileWindows.h"

#include "distresstest/DistressTestMode.h"

#include "core/link/engine/EngineOnSim.h"
#include "support/CentredOver.h"
#include "support/FileBytes.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{
// The base class starts the engine on the simulated transceiver first, which is why the members
// below can already reach into Root(). The owner window is declared before the windows built with
// its address, so it also outlives them.
struct LandMobileWindowsOnSim : EngineOnSim
{
    LandMobileWindowsOnSim()
    {
        handlers.StopWatching();
        // Start-up traffic has to finish before the log is cleared, or its commands would turn up
        // among those a test expects. The result is stored because a gtest ASSERT cannot be used
        // in a constructor, so each test checks it first.
        settled = Settle();
        sim.ClearCommandLog();
        // The owner must be on screen for its frame geometry to serve as the reference of the
        // centring checks.
        owner.show();
    }

    AppRoot &Root() { return *t.root; }
    // Looks through the top-level widgets for one that has this object name and is visible. A
    // closed window that still exists gives null just as a deleted one does, so null here means
    // only that it is not on screen.
    QWidget *Shown(const char *name) const
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible())
                return w;
        return nullptr;
    }
    // Null when no child has both this name and this type. The tests use the result unchecked, so
    // a renamed widget shows up as a crash and not as a failed expectation.
    template <typename T> T *In(QWidget *window, const char *name) const { return window->findChild<T *>(QLatin1String(name)); }
    testing::AssertionResult CentredOverTheOwner(const QWidget *window) const { return CentredOver(*window, owner.frameGeometry()); }

    bool settled = false;
    QMainWindow owner;
    LandMobileWindows windows{
        {Root().LandMobile(), Root().Distress(), Root().Engine().Session(), Root().Texts(), Root().Stations()}, &owner};
};
}

TEST(LandMobileWindows, TheSettingsWindowOpensFilledAndSendsTheSameInFrench)
{
    // A new rig for each language, so no setting or open window carries over. The commands
    // expected at the end are the same for both, because what is sent is the letter of the nature
    // and not its translated caption.
    for (const int language : {Localisation::English, Localisation::French}) {
        LandMobileWindowsOnSim rig;
        ASSERT_TRUE(rig.simStarted && rig.started && rig.settled);
        rig.Root().Texts().SetLanguage(language);
        // One station for each ocean region: the first entry ends up in AORWCombo and the second
        // in AORECombo.
        rig.sim.Unit().Distress().oceanLes = {"044", "000", "000", "000"};
        rig.sim.Unit().Distress().nature = "F";
        rig.Root().Engine().Session().SetProductType(5);
        // Every line of the list file is offered, one that is no station too.
        ASSERT_TRUE(WriteFileBytes(rig.data.File(QStringLiteral("les_aorw.dat")), "044|Burum\r\n999|Nowhere\r\n"));

        // The list file was written after the windows object was built and its lines still appear,
        // so the list must not be read before this click.
        rig.windows.LMAlertSetting_Click();
        ASSERT_TRUE(rig.Settle());
        QWidget *form = rig.Shown("Option112Form");
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(rig.CentredOverTheOwner(form));
        auto *west = rig.In<QComboBox>(form, "AORWCombo");
        QStringList westItems;
        // Row 0 is left out of the comparison; the lines of the file start at row 1.
        for (int row = 1; row < west->count(); ++row)
            westItems.append(west->itemText(row));
        EXPECT_EQ(westItems, (QStringList{"044, Burum", "999, Nowhere"}));
        EXPECT_TRUE(rig.In<QComboBox>(form, "AORWCombo")->currentText().startsWith(QStringLiteral("044")));
        EXPECT_EQ(rig.In<QComboBox>(form, "AORECombo")->currentText(), QStringLiteral("000"));
        auto *nature = rig.In<QComboBox>(form, "DistressNatureCombo");
        EXPECT_EQ(nature->currentIndex(), 2);
        EXPECT_EQ(nature->currentText(), language == Localisation::French ? QStringLiteral("Incendie") : QStringLiteral("Fire"));

        rig.sim.ClearCommandLog();
        rig.In<QPushButton>(form, "OKButton")->click();
        ASSERT_TRUE(rig.Settle());
        // Only the number goes out, though the box shows the station's name after it. OK sends two
        // commands, each followed by an empty text: first the four ocean stations, then the first
        // station with the nature.
        EXPECT_EQ(rig.ReceivedTexts(), (QList<QByteArray>{"se -m 044,000,000,000", "", "se -m 044,n,F", ""}));
        EXPECT_EQ(rig.Shown("Option112Form"), nullptr);
    }
}

TEST(LandMobileWindows, TheGeneratorWindowOpensWithTheReplyAndStaysOpenForAStationThatIsNoLes)
{
    LandMobileWindowsOnSim rig;
    ASSERT_TRUE(rig.settled);
    rig.Root().Engine().Session().SetMobileType(1);
    // The reply holds a text that is no station number, so the first OK below must be refused.
    rig.sim.Unit().Distress().les = "Ple";

    rig.windows.DistressGeneratorMenu_Click();
    ASSERT_TRUE(rig.Settle());
    QWidget *form = rig.Shown("DistressGeneratorLMForm");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(rig.CentredOverTheOwner(form));
    EXPECT_FALSE(rig.Root().Engine().Waits().WaitFormShown());

    // Cleared before the refused OK and not again before the accepted one. The list checked at the
    // end therefore also shows that the refused click sent nothing.
    rig.sim.ClearCommandLog();
    rig.In<QComboBox>(form, "DistressNatureCombo")->setCurrentIndex(2);
    rig.In<QPushButton>(form, "OKButton")->click();
    EXPECT_EQ(rig.In<QLabel>(form, "NoticeLabel")->text(), QStringLiteral("Please choose a valid LES."));
    EXPECT_NE(rig.Shown("DistressGeneratorLMForm"), nullptr);

    rig.In<QComboBox>(form, "Combo1")->setCurrentText(QStringLiteral("044"));
    rig.In<QPushButton>(form, "OKButton")->click();
    ASSERT_TRUE(rig.Settle());
    // The command is a dialogue: after "se -m ?" the station, an empty text and the letter of the
    // nature follow as separate texts. Index 2 of the nature list gives F.
    EXPECT_EQ(rig.ReceivedTexts(), (QList<QByteArray>{"se -m ?", "044", "", "F"}));
    EXPECT_EQ(rig.Shown("DistressGeneratorLMForm"), nullptr);
}

TEST(LandMobileWindows, TheTestWindowShowsTheStateAndItsCancelSendsTheTestModeOff)
{
    LandMobileWindowsOnSim rig;
    ASSERT_TRUE(rig.settled);
    DistressTestMode &test = rig.Root().DistressTest();
    // The test still reads the label and the button through this pointer after the window has
    // closed, so closing must hide the form and not delete it.
    auto *form = new DistressModeForm(test, rig.Root().Texts(), &rig.owner);
    EXPECT_EQ(rig.In<QLabel>(form, "DistressHeader")->text(), QStringLiteral("DISTRESS TEST MODE"));

    test.StartTest();
    ASSERT_TRUE(rig.Settle());
    test.Tick();
    ASSERT_EQ(rig.Shown("DistressModeForm"), form);
    // The text wraps, so the height it needs depends on the width; heightForWidth gives that
    // height, and a lower label would cut off the last line.
    auto *status = rig.In<QLabel>(form, "StatusLabel");
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("Distress buttons are under test.")));
    // The whole wrapped text shows, in a window centred over the main window.
    EXPECT_GE(status->height(), status->heightForWidth(status->width()));
    EXPECT_TRUE(rig.CentredOverTheOwner(form));
    auto *cancel = rig.In<QPushButton>(form, "CancelButton");
    EXPECT_TRUE(cancel->isEnabled());

    rig.sim.ClearCommandLog();
    cancel->click();
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(rig.ReceivedTexts(), (QList<QByteArray>{"", "se -q 0"}));
    EXPECT_EQ(rig.Shown("DistressModeForm"), nullptr);
    EXPECT_EQ(rig.In<QLabel>(form, "StatusLabel")->text(), QStringLiteral("Distress buttons test not running"));
    EXPECT_FALSE(cancel->isEnabled());
}

// The transceiver answers again while the windows are open: each shows the new answer.
TEST(LandMobileWindows, OpenWindowsFollowTheTransceiversNextAnswer)
{
    LandMobileWindowsOnSim rig;
    ASSERT_TRUE(rig.settled);
    CSession &session = rig.Root().Engine().Session();
    session.SetProductType(5);
    session.SetMobileType(1);
    SimDistressGenerator &unit = rig.sim.Unit().Distress();
    unit.oceanLes = {"044", "000", "000", "000"};
    unit.nature = "F";
    unit.les = "044";
    rig.windows.LMAlertSetting_Click();
    ASSERT_TRUE(rig.Settle());
    rig.windows.DistressGeneratorMenu_Click();
    ASSERT_TRUE(rig.Settle());
    // Both pointers are kept across the new answer, so the windows already open must refill
    // themselves.
    QWidget *settings = rig.Shown("Option112Form");
    QWidget *generator = rig.Shown("DistressGeneratorLMForm");
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(generator, nullptr);
    ASSERT_EQ(rig.In<QComboBox>(settings, "DistressNatureCombo")->currentIndex(), 2);
    ASSERT_TRUE(rig.In<QComboBox>(generator, "Combo1")->currentText().startsWith(QStringLiteral("044")));

    // The station moves from the first region to the second, so one box must fall back to 000
    // while its neighbour fills.
    unit.oceanLes = {"000", "102", "000", "000"};
    unit.nature = "R";
    unit.les = "102";
    ICommandSender &commands = rig.Root().Engine().Queue();
    // The queries go straight into the queue, past the click methods of the windows, so the refill
    // has to come from the replies alone.
    commands.SendCommand(QStringLiteral("se -m "), true, false);
    commands.SendCommand(QStringLiteral("se -m ALL_OCEANS"), true, false);
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(rig.In<QComboBox>(settings, "AORWCombo")->currentText(), QStringLiteral("000"));
    EXPECT_TRUE(rig.In<QComboBox>(settings, "AORECombo")->currentText().startsWith(QStringLiteral("102")));
    // R stands at index 9 of the nature list, in this window and in the generator's.
    EXPECT_EQ(rig.In<QComboBox>(settings, "DistressNatureCombo")->currentIndex(), 9);
    EXPECT_TRUE(rig.In<QComboBox>(generator, "Combo1")->currentText().startsWith(QStringLiteral("102")));
    EXPECT_EQ(rig.In<QComboBox>(generator, "DistressNatureCombo")->currentIndex(), 9);
}
