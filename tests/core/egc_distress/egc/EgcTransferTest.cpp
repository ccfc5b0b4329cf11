/*
 * Follows a received broadcast from its arrival to the delete command that ends its handling, and
 * checks the traces it leaves: stored files, list rows, alarms, printouts, settings and queued
 * commands. Each test builds its own EgcFetchRig, prepares settings or session first and then
 * calls Receive, because the outcome depends on what is in place when the text arrives. The last
 * two tests go through the same cycle in single steps (List, Log, Type) with a manual clock, to
 * see when the watchdog ends it.
 */
#include "EgcFetchRig.h"

#include "settings/AppName.h"
#include "settings/UserSettings.h"
#include "system/StatusText.h"

#include "support/RemotePacket.h"

#include <gtest/gtest.h>

namespace
{
// Two lines of 16 characters, each with CR LF, so the size shown in a list row is 36.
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
        // The recorder reports a closed list unless told otherwise, so this has to come before
        // Receive.
        f.windows.listShown = true;
        f.Receive(QStringLiteral("005"), Text, c.priority);
        // Both sizes are asserted, not just expected, because element 0 of each list is read
        // below.
        ASSERT_EQ(f.Stored().size(), 1);
        ASSERT_EQ(f.windows.rows.size(), 1);
        const EgcEntry &row = f.windows.rows[0];
        EXPECT_EQ((QStringList{row.DiskFile, row.TransceiverFile, row.Les, row.DateTime, row.Size, row.MsgSeq, row.Flags}),
                  (QStringList{f.Stored()[0], "EGC.005", "044", "2026-12-13 09:41", QString::number(Text.size()), "2001", "+M"}));
        EXPECT_EQ((QList<int>{row.Service, row.Priority, row.Presentation}), (QList<int>{31, c.priority, 0}));
        EXPECT_TRUE(row.Unread);
        // The red row and the alarm share one threshold: priority 1 gives neither, priority 2
        // gives both.
        EXPECT_EQ(row.Red, c.alarm);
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
    // The mark moves on although nothing was stored, unlike with a remote configuration packet.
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
    // Both conditions have to hold: product type 3 does not print even with the setting on, and
    // type 5 does not with it off.
    for (const Case c : {Case{5, "1", true}, Case{4, "1", true}, Case{5, "0", false}, Case{3, "1", false}}) {
        SCOPED_TRACE(testing::Message() << c.productType << " " << c.setting);
        EgcFetchRig f;
        f.Session().SetProductType(c.productType);
        f.Root().User().WriteSetting(AppName, QStringLiteral("Settings"), QStringLiteral("PrintEgcs"), QLatin1String(c.setting));
        f.Receive(QStringLiteral("001"), Text, 0);
        EXPECT_EQ(f.printer.printed, c.printed ? QStringList{Text} : QStringList{});
        // Printing has no bearing on storing: the file is there in all four cases.
        EXPECT_EQ(f.Stored().size(), 1);
    }
}

TEST(EgcTransfer, ARemoteConfigurationPacketIsCarriedOutAndDeletedButNeverStored)
{
    // The digest is made from this time and the password, so the session below is given the same
    // two before the packet arrives.
    const QDateTime transceiverUtc(QDate(2026, 12, 14), QTime(7, 50), Qt::UTC);
    const QString packet = RemotePacket::Make(RemotePacket::Digest(transceiverUtc, QStringLiteral("sesame")), QStringLiteral("$SETDEFLES#12&&&"));
    for (const char *allowed : {"1", "0"}) {
        SCOPED_TRACE(allowed);
        const bool on = QLatin1String(allowed) == QLatin1String("1");
        EgcFetchRig f;
        f.Session().SetSystemTime(transceiverUtc);
        f.Session().SetSystemTimeSet(true);
        ASSERT_TRUE(f.Root().Passwords().Remote().Write(QStringLiteral("sesame")));
        f.Root().User().WriteSetting(AppName, QStringLiteral("Settings"), QStringLiteral("AllowRemoteConfig"), QLatin1String(allowed));
        // Read before the packet arrives, so the case with the setting off can show that the value
        // stayed as it was.
        const QString westBefore = f.Setting(QStringLiteral("[Default LES West]"));
        f.Receive(QStringLiteral("001"), packet, 0);
        EXPECT_TRUE(f.Stored().isEmpty());
        EXPECT_EQ(f.Index(), "<missing>");
        // The packet is deleted from the transceiver in both cases, whether or not it was carried
        // out.
        EXPECT_EQ(f.Queued().last(), QStringLiteral("delete EGC.001"));
        EXPECT_EQ(f.Setting(QStringLiteral("[LastEgcNumber]")), QString()) << "a packet does not move the mark";
        EXPECT_EQ(f.windows.formsMenuUpdates, on ? 1 : 0);
        EXPECT_EQ(f.Setting(QStringLiteral("[Default LES West]")), on ? QStringLiteral("12") : westBefore);
        if (on) {
            EXPECT_EQ(f.Posted(), QStringList{QStringLiteral("Remote configuration completed successfully.")});
            EXPECT_EQ(RemotePacket::LogLines(f.rig.e.data.File(QStringLiteral("RemoteLog.txt"))).at(3),
                      QStringLiteral("Packet accepted from EGC.001, LES 044, reference 2001"));
        } else {
            EXPECT_TRUE(f.Posted().isEmpty());
            EXPECT_FALSE(QFile::exists(f.rig.e.data.File(QStringLiteral("RemoteLog.txt"))));
        }
    }
}

TEST(EgcFetch, TheWatchdogEndsACycleAMinuteAfterItsStart)
{
    EgcFetchRig f;
    f.List({{"001", 10, "09:41"}});
    ASSERT_TRUE(f.Running());
    // 59 s lies within the minute; the 2 s added further down make 61 s since the listing, which
    // is past it.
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
    // Three files are reported, but the third is not requested until the first has been handled.
    f.Log({EgcFetchRig::LogLine("EGC.001", 0, 5), EgcFetchRig::LogLine("EGC.002", 0, 5), EgcFetchRig::LogLine("EGC.003", 0, 5)});
    ASSERT_EQ(f.Queued().filter(QStringLiteral("ty EGC.003")).size(), 0) << "asked for once 001 is handled";
    clock.AdvanceSecs(50);
    // Taking the line off the queue plays the part of sending it, so the text given next answers a
    // command that has gone out.
    ASSERT_EQ(f.rig.Engine().Queue().TakeLine(), QStringLiteral("ty EGC.001 -b -k\r\n"));
    f.Type(QStringLiteral("EGC.001"), QStringLiteral("first"));
    // This request, made 50 s into the cycle, starts the minute again.
    ASSERT_EQ(f.Queued().filter(QStringLiteral("ty EGC.003")).size(), 1);
    clock.AdvanceSecs(50);
    f.Egc().EventTick();
    EXPECT_TRUE(f.Running()) << "100 s into a cycle that asked for a file 50 s ago";
    // 50 + 11 = 61 s since EGC.003 was asked for, with no further request in between.
    clock.AdvanceSecs(11);
    f.Egc().EventTick();
    EXPECT_FALSE(f.Running()) << "a minute without a file asked for ends it";
}
