// The system information window on the simulated transceiver: opened from the Help menu, it
// shows what the program knows and follows the transceiver's identity while it is open.
#include "InfoWindowsOnSim.h"

#include "info_windows/SystemInfoForm.h"

#include "support/CentredOver.h"

#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace
{
QString Value(InfoWindowsOnSim &s, const char *name)
{
    return s.windows.SystemInfoWindow()->findChild<QLabel *>(QLatin1String(name))->text();
}
}

TEST(SystemInfoWindowOnSim, ShowsTheProgramAndTheTransceiverAndFollowsItsIdentityWhileOpen)
{
    InfoWindowsOnSim s;
    ASSERT_TRUE(s.ok);
    QAction *item = s.window.Menus().Item(QStringLiteral("SystemInfoMenu"));
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    SystemInfoForm *form = s.windows.SystemInfoWindow();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(CentredOver(*form, s.window.frameGeometry()));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("System Information"));
    EXPECT_EQ(form->findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(), QStringLiteral("Info"));
    EXPECT_EQ(form->findChild<QLabel *>(QStringLiteral("ComPortLabel"))->text(), QStringLiteral("Connection"));
    EXPECT_EQ(form->findChild<QLabel *>(QStringLiteral("Label1_7"))->text(), QStringLiteral(":"));
    // The identity is not asked for yet: only the program and the link are known.
    EXPECT_EQ(Value(s, "SwVersion"), s.Root().State().VersionText);
    EXPECT_EQ(Value(s, "Solas"), QStringLiteral("<unknown>"));
    EXPECT_EQ(Value(s, "ComPort"), QStringLiteral("COM port ") + s.rig.data.File(QStringLiteral("ttySIM")) + QStringLiteral(" @ 115200,n,8,1"));

    // The status burst reads the identity: the open window follows.
    s.rig.Engine().Status().tick();
    ASSERT_TRUE(s.rig.Settle());
    EXPECT_EQ(Value(s, "MobileType"), QStringLiteral("Maritime"));
    EXPECT_EQ(Value(s, "Product"), QStringLiteral("6470C "));
    EXPECT_EQ(Value(s, "Solas"), QStringLiteral("SOLAS"));
    // The firmware and the numbers come with the status report that follows the identity in
    // the burst: the window has them from the next identity on.
    EXPECT_EQ(Value(s, "SerieNr"), QStringLiteral("<unknown>"));
    s.rig.Engine().Status().tick();
    ASSERT_TRUE(s.rig.Settle());
    EXPECT_EQ(Value(s, "TransceiverSw"), QStringLiteral("2.05"));
    EXPECT_EQ(Value(s, "SerieNr"), QStringLiteral("62315"));
    EXPECT_EQ(Value(s, "MobileNumber"), QStringLiteral("492512345"));

    // OK closes it; a later identity opens nothing.
    form->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
    EXPECT_FALSE(form->isVisible());
    emit s.Root().Engine().Replies().IdentityChanged();
    EXPECT_TRUE(s.windows.SystemInfoWindow() == nullptr || !s.windows.SystemInfoWindow()->isVisible());
}
