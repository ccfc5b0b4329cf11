/*
 * Feeds written-out replies to the report reader through CInfoRig and compares the log lines, user
 * messages and queued commands that come of them. Most cases are rows of a table, whose
 * placeholders are expanded for each line ending before the reply is checked and the results
 * compared. The remaining tests look at the time a report is given, at how different prompts end a
 * record, and at messages that depend on earlier reports or on the terminal type. The rig reads
 * infos before errors, so expected results follow that order and not the order within the reply.
 */
#include "CInfoRig.h"

#include "text/TextHelpers.h"

#include <gtest/gtest.h>

namespace
{
// The lengths 1, 2 and 3 are what tells the endings apart in the trace of a failing case.
const QString LineEnds[] = {QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r\r\n")};

// In the texts below "|" stands for the transceiver's line ending and "$" for its prompt.
QString Expand(const char *text, const QString &le, const QString &prompt)
{
    // The prompt goes in last, so no character of it is taken for a line-ending placeholder. The
    // usual prompt "can0:/$ " has a "$" of its own, which is not expanded again.
    return QString::fromLatin1(text).replace(QLatin1Char('|'), le).replace(QLatin1Char('$'), prompt);
}

// Builds the expected texts. Log lines are cleaned as well, because the log holds a record without
// its line endings, while messages keep them. The prompt is passed as empty, so expected texts
// should not contain "$": it would simply disappear.
QStringList ExpandAll(const QList<const char *> &texts, const QString &le, bool asLogLine)
{
    QStringList out;
    for (const char *text : texts)
        out.append(asLogLine ? TextHelpers::CleanStatusText(Expand(text, le, {})) : Expand(text, le, {}));
    return out;
}

// One row is a reply and all that it must leave behind. An empty list or string is a check too:
// nothing may appear there. Most replies begin with the echoed command; the two rows about a
// keyword "at the very start" leave it out on purpose.
const struct
{
    const char *name;
    const char *reply;
    // Severity is 1 for infos and 2 for errors. Infos come first even in a mixed reply: INFO 82,
    // ERROR 333, INFO 30 are logged as 82, 30, 333. A record that cannot be read is logged with
    // code 0.
    QList<const char *> log;        // "severity code text", oldest first
    // A logged report need not be shown: INFO 220 has a log line and no message. Notes about sent
    // items can follow the infos, as in the mixed row, where the note on OUT.003 stands between
    // INFO 30 and ERROR 333.
    QList<const char *> messages;   // queued for the user, oldest first
    // Compared as it stands, without expansion, since queued commands end in CR LF for every line
    // ending of the reply.
    const char *commands;           // the command queue afterwards
} Cases[] = {
    {"distress acknowledged", "st -l|INFO 21: Distress Acknowledgement received|$",
     {"1 21 Distress Acknowledgement received"}, {"INFO 21: Distress Acknowledgement received"}, ""},
    {"record over two lines", "st -l|INFO 116: WARNING Test software. Inmarsat-C education version.|Not for use at sea.|$",
     {"1 116 WARNING Test software. Inmarsat-C education version.|Not for use at sea."},
     {"INFO 116: WARNING Test software. Inmarsat-C education version.|Not for use at sea."}, ""},
    {"error over two lines", "st -l|ERROR 325: Hardware problems. Distress button failure.|Distress button may no longer work.|$",
     {"2 325 Hardware problems. Distress button failure.|Distress button may no longer work."},
     {"ERROR 325: Hardware problems. Distress button failure.|Distress button may no longer work."}, ""},
    {"transmission failed with destination block",
     "st -l|INFO   80: Transmission failed.|LES 21 Destination |\x02|29       File OUT.021|\x03|$",
     {"1 80 Transmission failed.|LES 21 Destination |\x02|29       File OUT.021|\x03"},
     // With no sent message waiting, the crew is told the report is about none of them.
     {"INFO 80: Transmission failed.|LES 21 Destination |\x02|29       File OUT.021|\x03",
      "The transceiver reported on OUT.021, which is none of the sent messages Brevanto is waiting to hear about, so no sent message was "
      "changed. The report is in the error log."},
     ""},
    {"records of both kinds in turn",
     "st -l|INFO 82: Message queued as OUT.003|ERROR 333: Antenna fault|INFO 30: Logged in|$",
     {"1 82 Message queued as OUT.003", "1 30 Logged in", "2 333 Antenna fault"},
     {"INFO 30: Logged in",
      "The transceiver reported on OUT.003, which is none of the sent messages Brevanto is waiting to hear about, so no sent message was "
      "changed. The report is in the error log.",
      "ERROR 333: Antenna fault"},
     "st -w\r\n"},
    {"quiet code", "st -l|INFO 393: Bulletin board received|$", {}, {}, ""},
    {"no report", "st -l|Nothing to report|$", {}, {}, ""},
    {"code is text", "st -l|INFO abc: Something|$", {"1 0 Unknown info received from mobile"}, {}, ""},
    {"code is zero", "st -l|INFO 0: Something|$", {"1 0 Unknown info received from mobile"}, {}, ""},
    {"code is negative", "st -l|INFO -4: Something|$", {"1 0 Unknown info received from mobile"}, {}, ""},
    {"code too large", "st -l|INFO 99999: Something|$", {"1 0 Unknown info received from mobile"}, {}, ""},
    {"no colon", "st -l|INFO 80 Transmission failed|$", {"1 0 Unknown info received from mobile"}, {}, ""},
    {"truncated line", "st -l|INFO 8|$", {"1 0 Unknown info received from mobile"}, {}, ""},
    {"truncated keyword", "st -l|INF", {}, {}, ""},
    {"error code is text, the next one still handled", "st -l|ERROR xyz: Something|ERROR 111: Low voltage|$",
     {"2 0 Unknown error received from mobile", "2 111 Low voltage"},
     {"Unknown error received from mobile: xyz", "ERROR 111: Low voltage"}, ""},
    {"error without colon", "st -l|ERROR bad things|$", {"2 0 Unknown error received from mobile"},
     {"Unknown error received from mobile: bad things"}, ""},
    {"record running into the prompt", "st -l|INFO 22: Sending distress alert$", {"1 0 Unknown Info(s)"}, {}, ""},
    {"reply without a prompt", "st -l|INFO 70: Logged out|", {"1 0 Unknown Info(s)"}, {}, ""},
    {"error reply without a prompt", "st -l|ERROR 906: Fault|", {"2 0 Unknown error(s) received from mobile"}, {}, ""},
    // Without the prompt the end of no record can be trusted, not even the first one's.
    {"second record runs into the prompt", "st -l|INFO 40: Scan|INFO 50: Login$", {"1 0 Unknown Info(s)"}, {}, ""},
    {"INFO at the very start is no record", "INFO 20: Distress failed|$", {}, {}, ""},
    {"ERROR at the very start is one", "ERROR 125: Fault|$", {"2 125 Fault"}, {"ERROR 125: Fault"}, ""},
    {"STX without ETX", "st -l|INFO 80: Transmission failed.|\x02|29 File OUT.021|$",
     {"1 80 Transmission failed.|\x02|29 File OUT.021"},
     // The record has no end: what it is about cannot be read, and the crew is told so.
     {"INFO 80: Transmission failed.|\x02|29 File OUT.021",
      "The transceiver's report INFO 80 could not be read (no end of its destination block). The sent items are left as they were; "
      "the report is in the error log."},
     ""},
    {"report file typed and deleted", "st -l|ERROR 253: Report ready in REPORT.007|$", {"2 253 Report ready in REPORT.007"}, {},
     "type REPORT.007\r\ndelete REPORT.007\r\n"},
    {"report name never carries a line end", "st -l|ERROR 253: REPORT.7|more|$", {"2 253 REPORT.7|more"}, {},
     "type REPORT.7\r\ndelete REPORT.7\r\n"},
    {"status report only once", "st -l|INFO 60: a|INFO 220: b|INFO 500: c|$", {"1 60 a", "1 220 b", "1 500 c"},
     {"INFO 60: a", "INFO 500: c"}, "st -w\r\n"},
};
}

TEST(CInfoRecords, EachReplyGivesItsLogEntriesMessagesAndCommandsForEveryLineEnding)
{
    for (const QString &le : LineEnds) {
        for (const auto &c : Cases) {
            SCOPED_TRACE(std::string(c.name) + " / line end of " + std::to_string(le.size()));
            // Each row needs a new rig because the reader remembers what it has shown: INFO 116,
            // for one, is shown once. With a shared rig the result of a row would depend on the
            // rows before it.
            CInfoRig rig(le);
            rig.Check(Expand(c.reply, le, rig.format.LastPrompt()));
            EXPECT_EQ(rig.LogLines(), ExpandAll(c.log, le, true));
            EXPECT_EQ(rig.Messages(), ExpandAll(c.messages, le, false));
            EXPECT_EQ(rig.queue.Text(), QLatin1String(c.commands));
        }
    }
}

TEST(CInfoRecords, TheLogAndTheStatusBarCarryTheTimeOfTheReport)
{
    CInfoRig rig;
    // With the clock set by hand the time can be compared to the second.
    rig.t.clock->Set(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    QList<QDateTime> listed;
    // What the info log is handed is what its list in the main window shows.
    rig.t.root->InfoLog().SetEntryAdded([&listed](const InfoLogEntry &entry) { listed.append(entry.Time); });
    rig.Check(rig.Reply({QStringLiteral("INFO 82: queued")}));
    const auto log = rig.t.root->InfoLog().ReadLog();
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].Time, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    // The entry handed to the callback must have the same time as the one read back from the log,
    // or the list and the log would disagree.
    EXPECT_EQ(listed, QList<QDateTime>{log[0].Time});
    EXPECT_EQ(rig.t.root->Status().Text(), QStringLiteral("2026-03-04 05:06:07: INFO 82: queued"));
    // The code is still 82 after the rig's CheckErrors has gone through the same reply and found
    // no error.
    EXPECT_EQ(rig.info.Code(), 82);
}

TEST(CInfoRecords, ThePromptRulesDecideWhereARecordEnds)
{
    // With "> " the two-line text ends at the line end before the prompt.
    CInfoRig angled(QStringLiteral("\r\n"), QStringLiteral("> "));
    angled.Check(QStringLiteral("st -l\r\nINFO 40: one\r\ntwo\r\n> "));
    EXPECT_EQ(angled.LogLines(), QStringList{QStringLiteral("1 40 one two")});

    // While no prompt is known only the first line is the record.
    CInfoRig unknown(QStringLiteral("\r\n"), QString());
    // With an empty prompt nothing marks where the text stops, so "two" is left out rather than
    // risk logging "can0:/$ " as part of the report. This differs from a known prompt that is
    // missing from the reply: there the record is rejected and logged as unknown.
    unknown.Check(QStringLiteral("st -l\r\nINFO 40: one\r\ntwo\r\ncan0:/$ "));
    EXPECT_EQ(unknown.LogLines(), QStringList{QStringLiteral("1 40 one")});

    // The menu prompt carries its own line end.
    CInfoRig menu(QStringLiteral("\r\n"), QStringLiteral("\r\n: "));
    // The CR LF after "two" is at once the end of that line and the start of the prompt. A search
    // for a further line ending in front of the prompt would find the one after "one" and lose the
    // second line.
    menu.Check(QStringLiteral("st -l\r\nINFO 40: one\r\ntwo\r\n: "));
    EXPECT_EQ(menu.LogLines(), QStringList{QStringLiteral("1 40 one two")});
}

TEST(CInfoRecords, SelectedMessagesDependOnTheRunAndTheTerminal)
{
    CInfoRig rig;
    rig.Check(rig.Reply({QStringLiteral("INFO 116: Test software")}));
    // The same report again: it is logged a second time but not shown a second time.
    rig.Check(rig.Reply({QStringLiteral("INFO 116: Test software")}));
    EXPECT_EQ(rig.Messages(), QStringList{QStringLiteral("INFO 116: Test software")});
    EXPECT_EQ(rig.LogLines().size(), 2);

    rig.session.SetMobileType(1);   // land mobile
    // For terminal type 1 neither of these two codes is shown. Messages() emptied the queue above,
    // so the check sees this reply alone.
    rig.Check(rig.Reply({QStringLiteral("INFO 111: Navarea"), QStringLiteral("INFO 193: Fleet")}));
    EXPECT_TRUE(rig.Messages().isEmpty());
    rig.session.SetMobileType(2);
    // INFO 111 was already read once under type 1, yet it is shown now: a report withheld for the
    // terminal type does not count as shown.
    rig.Check(rig.Reply({QStringLiteral("INFO 111: Navarea")}));
    EXPECT_EQ(rig.Messages(), QStringList{QStringLiteral("INFO 111: Navarea")});
}
