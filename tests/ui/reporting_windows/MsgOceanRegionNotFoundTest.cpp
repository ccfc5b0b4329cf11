#include "reporting_windows/MsgOceanRegionNotFound.h"

#include "core/link/engine/EngineOnSim.h"

#include "sending/SendCommandCheck.h"
#include "settings/CConfiguration.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{
// The send command's check on the program's link status and configuration; the notice opens,
// as the send command opens it, when no ocean region is known.
SendCommandVerdict Verdict(EngineOnSim &rig, QWidget &main)
{
    const SendCommandVerdict verdict = CheckSendCommand(
        SendCommandState::Read(rig.Engine().MobileStatus(), rig.t.root->Configuration(), rig.t.root->Settings(), 0, false));
    if (verdict == SendCommandVerdict::NoOceanRegion)
        (new MsgOceanRegionNotFound(rig.t.root->Texts(), &main))->show();
    return verdict;
}

QPointer<MsgOceanRegionNotFound> Shown(QWidget &main)
{
    return main.findChild<MsgOceanRegionNotFound *>(QStringLiteral("MsgOceanRegionNotFound"));
}

void ReleaseClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}

// Until the simulated transceiver has reported its ocean region the send command opens the
// notice instead of going on; once it has, it goes past it; once the link is lost it says
// "not connected", not "wait for an ocean region".
TEST(MsgOceanRegionNotFound, SendingWaitsForTheTransceiversOceanRegion)
{
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.handlers.StopWatching();
    QWidget main;
    ASSERT_EQ(rig.t.root->Configuration().LastOcean(), CConfiguration::NoOcean);

    EXPECT_EQ(Verdict(rig, main), SendCommandVerdict::NoOceanRegion);
    QPointer<MsgOceanRegionNotFound> notice = Shown(main);
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_FALSE(notice->isModal());
    EXPECT_EQ(notice->windowTitle(), QStringLiteral("Ocean Region Error"));
    EXPECT_EQ(notice->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
              QStringLiteral("Please wait until the Modem has found a valid Ocean Region!"));
    auto *ok = notice->findChild<QPushButton *>(QStringLiteral("OKButton"));
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    ok->click();
    ReleaseClosedWindows();
    EXPECT_FALSE(notice) << "OK releases it";

    rig.Engine().Queue().SendCommand(QStringLiteral("st -w"), false, false);
    ASSERT_TRUE(rig.Settle());
    ASSERT_EQ(rig.t.root->Configuration().LastOcean(), 1);
    EXPECT_NE(Verdict(rig, main), SendCommandVerdict::NoOceanRegion);
    EXPECT_FALSE(Shown(main));

    rig.sim.SetSilent(true);
    rig.Engine().Queue().SendCommand(QStringLiteral("st -w"), false, false);
    ASSERT_TRUE(rig.TickUntil([&] { return !rig.Engine().Session().MesConnected(); }, 500));
    EXPECT_EQ(rig.t.root->Configuration().LastOcean(), 1) << "the last ocean stays known";
    EXPECT_EQ(Verdict(rig, main), SendCommandVerdict::NotConnected);
    EXPECT_FALSE(Shown(main));
}

// The notice does not close by itself when a region is found later; Enter closes it, and
// Escape as well.
TEST(MsgOceanRegionNotFound, StaysOpenWhenARegionIsFoundLaterUntilEnterOrEscape)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        EngineOnSim rig;
        ASSERT_TRUE(rig.simStarted && rig.started);
        rig.handlers.StopWatching();
        QWidget main;
        EXPECT_EQ(Verdict(rig, main), SendCommandVerdict::NoOceanRegion);
        rig.Engine().Queue().SendCommand(QStringLiteral("st -w"), false, false);
        ASSERT_TRUE(rig.Settle());
        ASSERT_NE(Verdict(rig, main), SendCommandVerdict::NoOceanRegion);
        QPointer<MsgOceanRegionNotFound> notice = Shown(main);
        ASSERT_TRUE(notice);
        EXPECT_TRUE(notice->isVisible());
        QTest::keyClick(notice, key);
        ReleaseClosedWindows();
        EXPECT_FALSE(notice);
    }
}
