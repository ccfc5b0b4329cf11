#include "StationsOnSim.h"

#include "reporting_windows/GPSStatusForm.h"
#include "reporting_windows/LesServicesForm.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

// The GPS status command shows the wait window while "ru -g" is out; its reply closes it
// and opens the status window.
TEST(StationWaitWindows, TheGpsStatusReplyClosesTheWaitWindow)
{
    StationsOnSim s;
    ASSERT_TRUE(s.ok);
    s.MenuItem("GPSStatusMenu")->trigger();
    EXPECT_TRUE(s.wait.isVisible());
    EXPECT_EQ(s.main.findChild<GPSStatusForm *>(), nullptr);

    ASSERT_TRUE(s.rig.Settle());
    EXPECT_EQ(s.SentCount("ru -g"), 1);
    EXPECT_FALSE(s.wait.isVisible());
    auto *form = s.main.findChild<GPSStatusForm *>();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
}

// Info shows the wait window while "status -n" is out; the asked station's block closes it
// and shows the station's services.
TEST(StationWaitWindows, TheStationsServicesCloseTheWaitWindow)
{
    StationsOnSim s;
    ASSERT_TRUE(s.ok);
    s.AskServicesOf(QStringLiteral("112"));
    EXPECT_TRUE(s.wait.isVisible());

    ASSERT_TRUE(s.rig.Settle());
    EXPECT_EQ(s.SentCount("status -n"), 1);
    EXPECT_FALSE(s.wait.isVisible());
    auto *services = s.main.findChild<LesServicesForm *>();
    ASSERT_TRUE(services);
    EXPECT_TRUE(services->isVisible());
    EXPECT_TRUE(services->findChild<QLabel *>(QStringLiteral("ServicesText"))->text().startsWith(QStringLiteral("LES id 112")));
}

// A reply without the asked station's block leaves the wait window standing until Escape.
TEST(StationWaitWindows, WithoutTheStationsBlockTheWaitWindowStaysUntilEscape)
{
    StationsOnSim s;
    ASSERT_TRUE(s.ok);
    s.AskServicesOf(QStringLiteral("150"));
    ASSERT_TRUE(s.rig.Settle());
    EXPECT_EQ(s.SentCount("status -n"), 1);
    s.wait.ProgTimer_Timer();
    EXPECT_TRUE(s.wait.isVisible());
    EXPECT_EQ(s.main.findChild<LesServicesForm *>(), nullptr);

    QTest::keyClick(&s.wait, Qt::Key_Escape);
    EXPECT_FALSE(s.wait.isVisible());
}

// A transceiver that falls silent after the question: once the time-out has marked it not
// connected, the wait window goes at its next check.
TEST(StationWaitWindows, ALostLinkClosesTheWaitWindowAtItsNextCheck)
{
    for (const char *menuOrStation : {"GPSStatusMenu", "112"}) {
        SCOPED_TRACE(menuOrStation);
        StationsOnSim s;
        ASSERT_TRUE(s.ok);
        if (QAction *menu = s.MenuItem(menuOrStation))
            menu->trigger();
        else
            s.AskServicesOf(QLatin1String(menuOrStation));
        ASSERT_TRUE(s.wait.isVisible());
        ASSERT_TRUE(s.LoseTheLink());
        EXPECT_TRUE(s.wait.isVisible()) << "until its check";
        s.wait.ProgTimer_Timer();
        EXPECT_FALSE(s.wait.isVisible());
    }
}
