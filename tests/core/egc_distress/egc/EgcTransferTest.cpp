#include "EgcFetchRig.h"

#include "settings/AppName.h"
#include "settings/PasswordEncoding.h"
#include "settings/UserSettings.h"
#include "system/StatusText.h"

#include "support/FakeRemoteConfiguration.h"

#include <gtest/gtest.h>

namespace
{
const QString Text = QStringLiteral("NAVAREA I 123/26\r\nBuoy off station\r\n");
}

TEST(EgcTransfer, AnOpenListGetsARowAndOnlyUrgentAndDistressRaiseTheAlarm)
{
    struct Case
    {
        int priority;
        bool alarm;
        const char *name;
    };
    for (const Case c : {Case{0, false, "Routine"}, Case{1, false, "Safety"}, Case{2, true, "Urgent"}, Case{3, true, "Distress"}}) {
        SCOPED_TRACE(c.name);
        EgcFetchRig f;
        f.windows.listShown = true;
        f.Receive(QStringLiteral("005"), Text, c.priority);
        ASSERT_EQ(f.Stored().size(), 1);
        ASSERT_EQ(f.windows.rows.size(), 1);
        EXPECT_EQ(f.windows.rows[0].cells, (QStringList{f.Stored()[0], "EGC.005", "044", "MET/NAV Warning/Forecast", c.name, "7 Bit IA5",
                                                        "2026-12-13 09:41", QString::number(Text.size()), "2001", "+M"}));
        EXPECT_EQ(f.windows.rows[0].red, c.alarm);
        EXPECT_EQ(f.windows.alarms, c.alarm ? 1 : 0);
        EXPECT_EQ(f.Queued().last(), QStringLiteral("delete EGC.005"));
        EXPECT_EQ(f.Setting(QStringLiteral("[LastEgcNumber]")), QStringLiteral("005"));
    }
}

TEST(EgcTransfer, AnEnidDownloadIsNotedMarkedAndDeletedButNotStored)
{
    EgcFetchRig f;
    f.Receive(QStringLiteral("004"), QStringLiteral("ENID 12345 ADD"), 0, 33);
    EXPECT_TRUE(f.Stored().isEmpty());
    EXPECT_TRUE(f.Root().Status().Text().endsWith(QStringLiteral(" New ENID Downloaded"))) << f.Root().Status().Text().toStdString();
    EXPECT_EQ(f.Setting(QStringLiteral("[LastEgcNumber]")), QStringLiteral("004"));
    EXPECT_EQ(f.Setting(QStringLiteral("[LastEgcDate]")), QStringLiteral("2026-12-13 09:41"));
    EXPECT_EQ(f.Queued().last(), QStringLiteral("delete EGC.004"));
    EXPECT_EQ(f.windows.alarms, 0);
}

TEST(EgcTransfer, PrintsOnlyOnUnitsWithAPrinterPortWhenAskedTo)
{
    struct Case
    {
        int productType;
        const char *setting;
        bool printed;
    };
    for (const Case c : {Case{5, "1", true}, Case{4, "1", true}, Case{5, "0", false}, Case{3, "1", false}}) {
        SCOPED_TRACE(testing::Message() << c.productType << " " << c.setting);
        EgcFetchRig f;
        f.Session().SetProductType(c.productType);
        f.Root().User().WriteSetting(AppName, QStringLiteral("Settings"), QStringLiteral("PrintEgcs"), QLatin1String(c.setting));
        f.Receive(QStringLiteral("001"), Text, 0);
        EXPECT_EQ(f.printer.printed, c.printed ? QStringList{Text} : QStringList{});
        EXPECT_EQ(f.Stored().size(), 1);
    }
}

TEST(EgcTransfer, ARemoteConfigurationPacketIsCarriedOutInsteadOfStoredWhileAllowed)
{
    EgcFetchRig f;
    FakeRemoteConfiguration remote;
    f.Egc().Storing().SetRemoteConfiguration(&remote);
    f.Root().User().WriteSetting(AppName, QStringLiteral("Config"), QStringLiteral("Remote Password"),
                                 *PasswordEncoding::HexEncodeInverted(QStringLiteral("sesame")));
    f.Receive(QStringLiteral("001"), QStringLiteral("<<CFG SETVALUE CFG>>\r\n"), 0);
    EXPECT_TRUE(f.Stored().isEmpty());
    EXPECT_EQ(f.Queued().last(), QStringLiteral("delete EGC.001"));
    EXPECT_EQ(remote.passwords, QStringList{QStringLiteral("sesame")});
    EXPECT_EQ(f.windows.formsMenuUpdates, 1);
    EXPECT_EQ(f.Posted(), QStringList{QStringLiteral("Remote configuration completed successfully.")});
    EXPECT_EQ(f.Setting(QStringLiteral("[LastEgcNumber]")), QString()) << "a packet does not move the mark";

    // Not allowed: the broadcast is kept as an ordinary one.
    f.Root().User().WriteSetting(AppName, QStringLiteral("Settings"), QStringLiteral("AllowRemoteConfig"), QStringLiteral("0"));
    f.Session().SetProcessingEgcs(false);
    f.Receive(QStringLiteral("002"), QStringLiteral("<<CFG SETVALUE CFG>>\r\n"), 0);
    EXPECT_EQ(f.Stored().size(), 1);
    EXPECT_EQ(remote.passwords.size(), 1);
}

TEST(EgcFetch, TheWatchdogEndsACycleAMinuteAfterItsStart)
{
    EgcFetchRig f;
    f.List({{"001", 10, "09:41"}});
    ASSERT_TRUE(f.Running());
    f.rig.e.t.clock->AdvanceSecs(59);
    f.Egc().EventTick();
    EXPECT_TRUE(f.Running());
    // A later reply does not put the minute off.
    f.Log({EgcFetchRig::LogLine("EGC.001", 0, 10)});
    f.rig.e.t.clock->AdvanceSecs(2);
    f.Egc().EventTick();
    EXPECT_FALSE(f.Running());
}

TEST(EgcFetch, ACycleThatGoesOnAskingForFilesIsNotEndedByItsWatchdog)
{
    EgcFetchRig f;
    ManualClock &clock = *f.rig.e.t.clock;
    f.List({{"001", 5, "09:41"}, {"002", 5, "09:41"}, {"003", 5, "09:41"}});
    f.ClearQueue();
    f.Log({EgcFetchRig::LogLine("EGC.001", 0, 5), EgcFetchRig::LogLine("EGC.002", 0, 5), EgcFetchRig::LogLine("EGC.003", 0, 5)});
    ASSERT_EQ(f.Queued().filter(QStringLiteral("ty EGC.003")).size(), 0) << "asked for once 001 is handled";
    clock.AdvanceSecs(50);
    ASSERT_EQ(f.rig.Engine().Queue().TakeLine(), QStringLiteral("ty EGC.001 -b -k\r\n"));
    f.Type(QStringLiteral("EGC.001"), QStringLiteral("first"));
    ASSERT_EQ(f.Queued().filter(QStringLiteral("ty EGC.003")).size(), 1);
    clock.AdvanceSecs(50);
    f.Egc().EventTick();
    EXPECT_TRUE(f.Running()) << "100 s into a cycle that asked for a file 50 s ago";
    clock.AdvanceSecs(11);
    f.Egc().EventTick();
    EXPECT_FALSE(f.Running()) << "a minute without a file asked for ends it";
}
