/*
 * Checks what happens when one reply of the transceiver carries a great many INFO and ERROR
 * records. At most ten reports per kind get a message of their own, the rest are summed up in one
 * closing line, and distress reports stay outside that limit. All records are still logged, with a
 * single write of the file for the reply. Most tests pass a made-up reply through CInfoRig and
 * compare the messages in order; CountingRig adds a log whose writes can be counted or made to
 * fail.
 */
#include "CInfoRig.h"

#include "l10n/Localisation.h"

#include <gtest/gtest.h>

namespace
{
// count records "<keyword> <code>: Report n", numbered from 1, each a different text.
QStringList Records(const QString &keyword, int code, int count)
{
    // Records("INFO", 40, 2) gives "INFO 40: Report 1" and "INFO 40: Report 2". The running number
    // shows which records were kept and in what order.
    QStringList lines;
    for (int n = 1; n <= count; ++n)
        lines << QStringLiteral("%1 %2: Report %3").arg(keyword).arg(code).arg(n);
    return lines;
}

// The rig with a second handler whose info log counts its writes; a full disk fails them.
struct CountingRig : CInfoRig
{
    // The second handler takes over the report routes of the rig's own one, so its reports lead to
    // the same places. The base rig is complete by then, and so are the members below.
    explicit CountingRig(bool diskFull = false) : diskFull(diskFull) { counted.SetReportRoutes(info.ReportRoutes()); }

    bool diskFull;
    int writes = 0;
    cInfoLog log{data.Path(), t.root->Texts(), t.root->ErrorQueue(), t.root->ErrorLog(),
                 [this](const QString &path, const QByteArray &contents) -> std::optional<RuntimeError> {
                     // Counted before the outcome is decided, so a failed attempt counts as a
                     // write too.
                     ++writes;
                     if (diskFull)
                         return RuntimeError::FromNumber(RuntimeError::DiskFull);
                     return WholeFile::Save(path, contents);
                 }};
    // Declared after the log because it is built with it. It shares the session and the error
    // queue with the rig, which is why Messages() also shows what this handler reports.
    CInfo counted{{t.root->ErrorQueue(), log, t.root->Status(), t.root->Clock(), t.root->Texts()}, session, format};
};
}

// In the last row INFO 132 and nine others fill the first ten. The unknown error and nine known
// ones fill the second, which leaves one error for the closing line. With six of each kind neither
// limit is reached, so all twelve are shown.
TEST(CInfoFlood, AReplyQueuesAtMostTenReportsForTheUserAndCountsTheRest)
{
    const QStringList infos = Records(QStringLiteral("INFO"), 40, 13);
    const QStringList errors = Records(QStringLiteral("ERROR"), 111, 12);
    const QStringList unshown = Records(QStringLiteral("INFO"), 150, 5);   // logged, not shown
    const struct
    {
        const char *name;
        QStringList reply;
        QStringList messages;   // oldest first
    } cases[] = {
        {"ten reports", infos.mid(0, 10), infos.mid(0, 10)},
        {"one more", infos.mid(0, 11), infos.mid(0, 10) << QStringLiteral("\u2026 and 1 more report was written to the info log.")},
        {"three more", infos, infos.mid(0, 10) << QStringLiteral("\u2026 and 3 more reports were written to the info log.")},
        {"errors", errors, errors.mid(0, 10) << QStringLiteral("\u2026 and 2 more reports were written to the info log.")},
        {"reports not shown do not count", unshown + infos.mid(0, 10) + unshown, infos.mid(0, 10)},
        // INFO and ERROR records are read by two calls, each with its own ten.
        {"both kinds", infos.mid(0, 6) + errors.mid(0, 6), infos.mid(0, 6) + errors.mid(0, 6)},
        {"132 and unknown errors count too",
         QStringList{QStringLiteral("INFO 132: Confirmation")} + infos.mid(0, 9) + QStringList{QStringLiteral("ERROR abc: x")}
             + errors.mid(0, 10),
         QStringList{QStringLiteral("INFO 132: Confirmation")} + infos.mid(0, 9)
             << QStringLiteral("Unknown error received from mobile: abc") << errors.mid(0, 9)
             << QStringLiteral("\u2026 and 1 more report was written to the info log.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each row keeps messages and log lines of one case out of the next.
        CInfoRig rig;
        rig.Check(rig.Reply(c.reply));
        EXPECT_EQ(rig.Messages(), c.messages);
        // Every record is logged all the same.
        EXPECT_EQ(rig.LogLines().size(), c.reply.size());
    }
}

// A distress alert's outcome and a broken distress button always have a box of their own,
// wherever they stand in the reply, and leave the ten to the other reports.
TEST(CInfoFlood, DistressReportsAreNeverFoldedIntoTheCount)
{
    const QStringList infos = Records(QStringLiteral("INFO"), 40, 11);
    const QStringList errors = Records(QStringLiteral("ERROR"), 111, 11);
    const QString acknowledged = QStringLiteral("INFO 21: Distress Acknowledgement received");
    const QString failed = QStringLiteral("INFO 20: Distress alert failed");
    const QString sending = QStringLiteral("INFO 22: Distress alert being sent");
    const QString button = QStringLiteral("ERROR 325: Hardware problems. Distress button failure.");
    const QString oneMore = QStringLiteral("\u2026 and 1 more report was written to the info log.");
    const struct
    {
        const char *name;
        QStringList reply;
        QStringList messages;   // oldest first
    } cases[] = {
        {"acknowledgement last of twelve", infos + QStringList{acknowledged}, infos.mid(0, 10) << acknowledged << oneMore},
        {"acknowledgement first takes none of the ten", QStringList{acknowledged} + infos,
         QStringList{acknowledged} + infos.mid(0, 10) << oneMore},
        {"failure and sending after the ten", infos.mid(0, 10) + QStringList{failed, sending}, infos.mid(0, 10) << failed << sending},
        {"the distress button error last of twelve", errors + QStringList{button}, errors.mid(0, 10) << button << oneMore},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CInfoRig rig;
        rig.Check(rig.Reply(c.reply));
        EXPECT_EQ(rig.Messages(), c.messages);
    }
}

TEST(CInfoFlood, TheTestSoftwareWarningHeldBackIsShownWithTheNextReply)
{
    CInfoRig rig;
    const QString warning = QStringLiteral("INFO 116: WARNING Test software.");
    // The warning is the eleventh record, so it falls into the count. Being counted must not mark
    // it as shown.
    rig.Check(rig.Reply(Records(QStringLiteral("INFO"), 40, 10) << warning));
    EXPECT_FALSE(rig.Messages().contains(warning));
    rig.Check(rig.Reply({warning}));
    EXPECT_EQ(rig.Messages(), QStringList{warning});
    rig.Check(rig.Reply({warning}));
    // Once it has had its own message, the same warning is not shown again.
    EXPECT_TRUE(rig.Messages().isEmpty());
}

TEST(CInfoFlood, EachReplyStartsItsOwnCount)
{
    CInfoRig rig;
    const QStringList infos = Records(QStringLiteral("INFO"), 40, 11);
    rig.Check(rig.Reply(infos));
    // Ten reports and the closing line.
    EXPECT_EQ(rig.Messages().size(), 11);
    rig.Check(rig.Reply(Records(QStringLiteral("INFO"), 50, 1)));
    EXPECT_EQ(rig.Messages(), QStringList{QStringLiteral("INFO 50: Report 1")});
}

TEST(CInfoFlood, AReplyOfFiftyThousandInfoRecordsIsReadWholeWithOneWriteOfTheLog)
{
    CountingRig rig;
    // A message the unit took and reported taken: the flood ends in its outcome.
    ASSERT_TRUE(rig.SetSentItems({{QStringLiteral("26121401.out"), QStringLiteral("021")}}, false));
    ASSERT_TRUE(rig.AnsweredInThisRun({QStringLiteral("26121401.out")}));
    rig.t.root->Deliveries().HandleInfo82(QStringLiteral("INFO 82: Message queued as OUT.777"));
    ASSERT_EQ(rig.SentItems()[0].RefNo, QStringLiteral("OUT.777"));
    constexpr int Count = 50000;
    QStringList lines;
    // Every thousandth record from 0 to 49000 is an INFO 119, which makes 50 of them. The closing
    // INFO 81 brings the total to Count.
    for (int n = 0; n < Count - 1; ++n)
        lines << (n % 1000 == 0 ? QStringLiteral("INFO 119: Distress settings changed, record %1").arg(n)
                                : QStringLiteral("INFO 40: Scanning, record %1").arg(n));
    lines << QStringLiteral("INFO 81: Done File OUT.777 Reference number 4711");
    int listed = 0;
    rig.log.SetEntryAdded([&listed](const InfoLogEntry &) { ++listed; });

    const QString reply = rig.Reply(lines);
    rig.counted.CheckInfos(reply);
    rig.counted.CheckErrors(reply);

    // One write for 50,000 records: the file is saved once for the reply, not once for each
    // record.
    EXPECT_EQ(rig.writes, 1);
    // Every record reaches the list window and the status bar; the log keeps the newest.
    EXPECT_EQ(listed, Count);
    EXPECT_EQ(rig.t.root->Status().Text(), QStringLiteral("2026-12-14 08:00:00: INFO 81: Done File OUT.777 Reference number 4711"));
    const QStringList log = rig.LogLines();
    ASSERT_EQ(log.size(), cInfoLog::MaxLines);
    // Records 49500 to 49998 are 499 lines, and the closing INFO 81 is the 500th, which fills the
    // log to its limit.
    EXPECT_EQ(log.first(), QStringLiteral("1 40 Scanning, record 49500"));
    EXPECT_EQ(log.last(), QStringLiteral("1 81 Done File OUT.777 Reference number 4711"));
    // Each INFO 119 asks for the distress generator settings; the last record moves the sent message.
    EXPECT_EQ(rig.queue.Text(), QStringLiteral("se -g\r\n").repeated(50));
    EXPECT_EQ(rig.SentItems()[0].RefNo, QStringLiteral("4711"));
    EXPECT_EQ(rig.SentItems()[0].Status, QStringLiteral("Delivered"));

    QStringList shown{QStringLiteral("INFO 119: Distress settings changed, record 0")};
    for (int n = 1; n < 10; ++n)
        shown << QStringLiteral("INFO 40: Scanning, record %1").arg(n);
    // Records 0 to 9 are shown and records 10 to 49998 make up the 49,989. The closing INFO 81 is
    // neither shown nor counted; its effect is the change to the sent message.
    shown << QStringLiteral("\u2026 and 49,989 more reports were written to the info log.");
    EXPECT_EQ(rig.Messages(), shown);
}

TEST(CInfoFlood, WhenTheLogCannotBeWrittenTheCountSaysSo)
{
    CountingRig rig(true);
    const QStringList infos = Records(QStringLiteral("INFO"), 40, 12);
    rig.counted.CheckInfos(rig.Reply(infos));
    EXPECT_EQ(rig.writes, 1);
    const QStringList messages = rig.Messages();
    // Ten reports, the error of the failed write and the closing line. The error takes none of the
    // ten places and stands before the count.
    ASSERT_EQ(messages.size(), 12);
    EXPECT_EQ(messages.mid(0, 10), infos.mid(0, 10));
    EXPECT_TRUE(messages[10].startsWith(QStringLiteral("(InfoLog.AddInfo) Error: Not enough disk space."))) << messages[10].toStdString();
    // The wording changes with the outcome of the write, so the user is not sent to a log that
    // lacks these reports.
    EXPECT_EQ(messages[11], QStringLiteral("\u2026 and 2 more reports, which could not be written to the info log."));
}

// The count is the program's own text: it is read in the user's language, logged or not.
TEST(CInfoFlood, TheCountIsInTheUsersLanguage)
{
    const QStringList infos = Records(QStringLiteral("INFO"), 40, 13);
    // Ten reports are always shown, so 11, 12 and 13 reports leave 1, 2 and 3 for the count. The
    // rows cover the forms for one and for several, with the log written and with the write
    // failed.
    const struct
    {
        int language;
        int reports;
        bool diskFull;
        const char *count;
    } cases[] = {
        {Localisation::Russian, 11, false, "\u2026 и ещё 1 сообщение записано в информационный журнал."},
        {Localisation::Russian, 13, false, "\u2026 и ещё сообщений: 3 — записаны в информационный журнал."},
        {Localisation::Russian, 12, true, "\u2026 и ещё сообщений: 2 — их не удалось записать в информационный журнал."},
        {Localisation::French, 11, true, "\u2026 et 1 autre compte rendu, qui n'a pas pu être écrit dans le journal d'infos."},
        {Localisation::French, 13, false, "\u2026 et 3 autres comptes rendus ont été écrits dans le journal d'infos."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + " " + std::to_string(c.reports));
        CountingRig rig(c.diskFull);
        // The language is set before the reply is read, because the closing line is put into words
        // while the reply is handled.
        rig.t.root->Texts().SetLanguage(c.language);
        rig.counted.CheckInfos(rig.Reply(infos.mid(0, c.reports)));
        const QStringList messages = rig.Messages();
        ASSERT_FALSE(messages.isEmpty());
        // The count is the last message in every case, also when the error of a failed write comes
        // before it.
        EXPECT_EQ(messages.last(), QString::fromUtf8(c.count));
    }
}
