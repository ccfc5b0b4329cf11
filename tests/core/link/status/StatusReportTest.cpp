/*
 * Plays "st -w" reports to the program's reply handlers and checks the session values, the signals
 * for the views and the report text kept for display. Report builds a complete normal report in
 * which a test changes single values, StatusReplyRig sends it as the reply to the command, and
 * Signals records what the handlers emit. The spies must exist before the reply is played, because
 * they see nothing emitted earlier. The last test drives TransceiverStatusText directly to check
 * how a long text is shortened.
 */
#include "StatusReplyRig.h"

#include "status/ReportIndicators.h"
#include "status/TransceiverStatusText.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// A row of the status report as the transceiver lays it out: the label padded, ": ", the
// value padded.
QString Row(const QString &label, const QString &value)
{
    // "Mobile no" gets 8 spaces to reach 17 characters, and "NCS" gets 21 to reach 24. The
    // trailing spaces matter, as the handlers must drop them before they store a value.
    // leftJustified does not cut here, so a longer value would simply widen the row.
    return label.leftJustified(17) + QStringLiteral(": ") + value.leftJustified(24);
}

// Changes are looked up by the exact label. A misspelt label is ignored without any failure, and
// the test would then run on the unchanged report.
QStringList Report(const QHash<QString, QString> &changes = {})
{
    const QList<std::pair<QString, QString>> rows{
        {"Software version", "2.05"}, {"Synchronization", "yes"},    {"TDM origin", "312"},
        {"Logged in", "yes"},         {"Current protocol", "Free"},  {"Current channel", "NCS"},
        {"Preferred ocean", "East Atlantic"}, {"Serial no", "62315"}, {"Mobile no", "492512345"}};
    QStringList lines;
    for (const auto &[label, value] : rows)
        lines.append(Row(label, changes.value(label, value)));
    return lines;
}

// Must be created before the reply under test and may then span several replies, as the spies keep
// counting for as long as they live.
struct Signals
{
    explicit Signals(StatusReplies &h)
        : statuses(&h, &StatusReplies::MobileStatusChanged), colours(&h, &StatusReplies::MobileStatusColoursChanged),
          warning(&h, &StatusReplies::AutomaticTestModeShown), ocean(&h, &StatusReplies::PreferredOceanChanged),
          report(&h, &StatusReplies::TransceiverStatusChanged), window(&h, &StatusReplies::TransceiverStatusWindowRequested)
    {
    }
    // Keeps the order of emission, which the tests compare as well as the values.
    QList<int> Statuses() const
    {
        QList<int> list;
        for (const auto &args : statuses)
            list.append(args.at(0).toInt());
        return list;
    }
    QSignalSpy statuses, colours, warning, ocean, report, window;
};

const quint32 Normal = ReportIndicators::NormalBackground;
const quint32 Red = ReportIndicators::AlarmBackground;
}

TEST(StatusReport, EachReportSetsTheNetworkStateAndTheLinkStatus)
{
    // Each row names its difference from the normal report and what must follow. "YES" counts as
    // logged in whatever its case, whereas the ocean names are matched exactly: "pacific" is not
    // recognised.
    const struct
    {
        QHash<QString, QString> changes;
        // The login state comes first and a protocol state may follow. The normal report gives 23,
        // and "Pending" gives 23, then 5. "Free" adds nothing unless synchronization is lost,
        // which adds 19. An unknown protocol adds nothing either.
        QList<int> statuses;
        // Red for the two distress protocols, normal for the other rows.
        quint32 background;
        // The initial of the preferred ocean, or a null QChar when the name is empty or not
        // recognised. The signal is emitted in either case.
        QChar ocean;
        // Follows the first digit of a three-digit TDM origin: 312 gives 3 and 044 gives 0, while
        // a plain "0" gives 4. The login status does not simply count up with it: oceans 0 to 4
        // give 21, 22, 24, 23 and 25.
        int currentOcean;
    } cases[] = {
        {{}, {23}, Normal, u'E', 3},
        {{{"Logged in", "no"}}, {4}, Normal, u'E', 3},
        {{{"Logged in", "YES"}, {"TDM origin", "044"}}, {21}, Normal, u'E', 0},
        {{{"TDM origin", "112"}}, {22}, Normal, u'E', 1},
        {{{"TDM origin", "212"}}, {24}, Normal, u'E', 2},
        {{{"TDM origin", "0"}}, {25}, Normal, u'E', 4},
        {{{"Current protocol", "Sending distress"}}, {23, 1}, Red, u'E', 3},
        {{{"Current protocol", "Sending distress test"}}, {23, 6}, Red, u'E', 3},
        {{{"Current protocol", "Free"}, {"Synchronization", "no"}}, {23, 19}, Normal, u'E', 3},
        {{{"Current protocol", "Pending"}}, {23, 5}, Normal, u'E', 3},
        {{{"Current protocol", "Confirmation request"}}, {23, 7}, Normal, u'E', 3},
        {{{"Current protocol", "Login"}}, {23, 8}, Normal, u'E', 3},
        {{{"Current protocol", "Logout"}}, {23, 9}, Normal, u'E', 3},
        {{{"Current protocol", "Changing NCS"}}, {23, 10}, Normal, u'E', 3},
        {{{"Current protocol", "Scanning"}}, {23, 11}, Normal, u'E', 3},
        {{{"Current protocol", "Transmission"}}, {23, 12}, Normal, u'E', 3},
        {{{"Current protocol", "Receiving"}}, {23, 13}, Normal, u'E', 3},
        {{{"Current protocol", "Receiving EGC"}}, {23, 14}, Normal, u'E', 3},
        {{{"Current protocol", "Position report"}}, {23, 15}, Normal, u'E', 3},
        {{{"Current protocol", "Data report"}}, {23, 16}, Normal, u'E', 3},
        {{{"Current protocol", "Enhanced data report"}}, {23, 17}, Normal, u'E', 3},
        {{{"Current protocol", "Programmed report"}}, {23, 18}, Normal, u'E', 3},
        {{{"Current protocol", "Init track"}}, {23, 20}, Normal, u'E', 3},
        {{{"Current protocol", "Something new"}}, {23}, Normal, u'E', 3},
        {{{"Preferred ocean", "None"}}, {23}, Normal, u'N', 3},
        {{{"Preferred ocean", "Pacific"}}, {23}, Normal, u'P', 3},
        {{{"Preferred ocean", "West Atlantic"}}, {23}, Normal, u'W', 3},
        {{{"Preferred ocean", "Indian"}}, {23}, Normal, u'I', 3},
        {{{"Preferred ocean", "pacific"}}, {23}, Normal, QChar(), 3},
        {{{"Preferred ocean", ""}}, {23}, Normal, QChar(), 3},
    };
    for (const QString &le : LineEnds) {
        for (const auto &c : cases) {
            SCOPED_TRACE((QString::number(le.size()) + u' ' + c.changes.keys().join(u',') + u' '
                          + c.changes.values().join(u',')).toStdString());
            // A new rig for each row, so that no value or colour is carried over from the row
            // before.
            StatusReplyRig rig(le);
            Signals spy(rig.Handlers());
            rig.Reply(QStringLiteral("st -w"), Report(c.changes));

            const CSession &s = rig.Session();
            EXPECT_EQ(s.SwVerStr(), QStringLiteral("2.05"));
            EXPECT_EQ(s.SwVerInt(), 205);
            EXPECT_EQ(s.CurrentOcean(), c.currentOcean);
            EXPECT_EQ(rig.Root().Configuration().LastOcean(), c.currentOcean);   // 4 leaves it at its start, 4
            EXPECT_EQ(s.CurrentChannel(), QStringLiteral("NCS"));
            EXPECT_EQ(s.SerialNumber(), QStringLiteral("62315"));
            EXPECT_EQ(s.MobileNumber(), 492512345);
            EXPECT_EQ(spy.Statuses(), c.statuses);
            // One colour signal for each report, even where two statuses are emitted.
            ASSERT_EQ(spy.colours.count(), 1);
            EXPECT_EQ(spy.colours[0].at(0).value<quint32>(), c.background);
            EXPECT_EQ(spy.colours[0].at(1).value<quint32>(),
                      c.background == Red ? ReportIndicators::AlarmForeground : ReportIndicators::NormalForeground);
            // No row uses the "Link test" protocol, which has its own test below.
            EXPECT_EQ(spy.warning.count(), 0);
            ASSERT_EQ(spy.ocean.count(), 1);
            EXPECT_EQ(spy.ocean[0].at(0).value<QChar>(), c.ocean);
            // Nobody asked for the report here, so it must not bring up the window.
            EXPECT_EQ(spy.window.count(), 0);
        }
    }
}

TEST(StatusReport, TheAutomaticLinkTestWarnsAndTheNextFreeReportRestoresTheColours)
{
    StatusReplyRig rig;
    Signals spy(rig.Handlers());
    rig.Reply(QStringLiteral("st -w"), Report({{"Current protocol", "Link test"}}));
    EXPECT_EQ(spy.Statuses(), (QList<int>{23, 2}));
    ASSERT_EQ(spy.warning.count(), 1);
    EXPECT_EQ(spy.warning[0].at(0).toString(),
              QStringLiteral("Automatic test mode: Normal communication disabled. Do not press any distress button unless you are in distress."));

    // Turns the colours red first, so that the normal colours after the free report are a real
    // change. The spy then holds three entries: link test, distress and free.
    rig.Reply(QStringLiteral("st -w"), Report({{"Current protocol", "Sending distress"}}));
    rig.Reply(QStringLiteral("st -w"), Report());
    ASSERT_EQ(spy.colours.count(), 3);
    EXPECT_EQ(spy.colours[1].at(0).value<quint32>(), Red);
    EXPECT_EQ(spy.colours[2].at(0).value<quint32>(), Normal);
    EXPECT_EQ(spy.colours[2].at(1).value<quint32>(), ReportIndicators::NormalForeground);
}

TEST(StatusReport, ValuesThatDoNotConvertKeepTheOldOnesAndAreLoggedOnce)
{
    StatusReplyRig rig;
    rig.Reply(QStringLiteral("st -w"), Report());
    // Taken after a good report, so the comparison covers values that were really set and not just
    // the starting ones.
    const std::string before = rig.State();
    // All digits, but eleven of them: beyond a 32-bit integer, whose largest value is 2147483647.
    const QHash<QString, QString> bad{{"Mobile no", "99999999999"}};
    rig.Reply(QStringLiteral("st -w"), Report(bad));
    // The same bad value again must not add a second line to the log.
    rig.Reply(QStringLiteral("st -w"), Report(bad));
    EXPECT_EQ(rig.State(), before);
    const QStringList log = rig.ErrorLogLines();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains(QStringLiteral("Mobile number '99999999999'"))) << log[0].toStdString();

    // Not numeric: the number stays, and that is no fault worth a log line.
    rig.Reply(QStringLiteral("st -w"), Report({{"Mobile no", "unknown"}, {"Current channel", "TDM"}}));
    EXPECT_EQ(rig.Session().MobileNumber(), 492512345);
    // Unlike the mobile number, the channel does not keep its old value: "TDM" empties the "NCS"
    // set by the reports before.
    EXPECT_EQ(rig.Session().CurrentChannel(), QString());
    EXPECT_EQ(rig.ErrorLogLines().size(), 1);
}

TEST(StatusReport, NothingHappensWhileTheTransceiverIsNotConnected)
{
    StatusReplyRig rig;
    // The rig's first reply has already been handled, so the unconnected state has to be set
    // afterwards.
    rig.Session().SetMesConnected(false);
    rig.Handlers().SetTransceiverStatusRequested(true);
    Signals spy(rig.Handlers());
    const std::string before = rig.State();
    // Handed straight to the handler, because queueing "st -w" can raise a report signal of its
    // own, as the caption test shows, and that would blur the count of zero.
    rig.Handlers().ParseTransceiverStatus(QStringLiteral("st -w\r\n") + Report().join(QStringLiteral("\r\n")));
    EXPECT_EQ(rig.State(), before);
    EXPECT_EQ(spy.statuses.count() + spy.report.count() + spy.window.count(), 0);
    EXPECT_TRUE(rig.Handlers().StatusReportText().isEmpty());
    // An ignored report must not use up the request, which stays pending.
    EXPECT_TRUE(rig.Handlers().TransceiverStatusRequested());
}

TEST(StatusReport, TheReportIsKeptForTheViewWithItsCaption)
{
    // A line with bare LF endings, so the CR LF in the kept text has to come from the program.
    StatusReplyRig rig(QStringLiteral("\n"));
    Signals spy(rig.Handlers());
    rig.Handlers().SetTransceiverStatusRequested(true);
    // The literal is split because a hex escape takes in all hex digits that follow: "\x0247"
    // would be one character and not the mark followed by 47.
    rig.Reply(QStringLiteral("st -w"), {QStringLiteral("Signal \x02") + QStringLiteral("47\x03"), Row("Logged in", "yes")});
    EXPECT_EQ(spy.window.count(), 1);
    EXPECT_FALSE(rig.Handlers().TransceiverStatusRequested());
    ASSERT_EQ(spy.report.count(), 2);
    // While "st -w" waits in the queue the view says so.
    EXPECT_EQ(spy.report[0].at(1).toString(), QStringLiteral("Transceiver Status updating..."));
    // Without its prompt, marks removed, CR LF line ends and an empty line after it.
    EXPECT_EQ(spy.report[1].at(0).toString(), QStringLiteral("st -w\r\nSignal 47\r\n") + Row("Logged in", "yes") + "\r\n\r\n\r\n");
    // No transceiver time has been read yet, so the caption names none.
    EXPECT_EQ(spy.report[1].at(1).toString(), QStringLiteral("Transceiver Status updated"));

    // Gives the session a time, which the next caption uses down to the minute: 13-03-01 14:05:09
    // becomes 2013-03-01 14:05.
    rig.Reply(QStringLiteral("ti -u"), {QStringLiteral("13-03-01  14:05:09")});
    rig.Reply(QStringLiteral("st -w"), {Row("Logged in", "no")});
    EXPECT_EQ(spy.report.last().at(1).toString(), QStringLiteral("Transceiver Status last updated at 2013-03-01 14:05 UTC"));
    // The second report was added below the first, so the text still begins with the first one.
    EXPECT_TRUE(spy.report.last().at(0).toString().startsWith(QStringLiteral("st -w\r\nSignal 47")));
}

TEST(TransceiverStatusText, ALongTextLosesItsFirstThousandCharacters)
{
    TransceiverStatusText text;
    // The b marks a known position. Append adds CR LF twice, so these 2997 characters take up
    // 3001.
    const QString first = QString(2996, u'a') + u'b';
    text.Append(first);
    // 2990 and 4 more make 2994, and 3001 + 2994 = 5995.
    text.Append(QString(2990, u'c'));
    EXPECT_EQ(text.Text().size(), 5995);   // 6000 is not more than the limit
    // 2 and 4 more bring the text to 6001, one above the limit, so 1000 characters go and 5001
    // remain.
    text.Append(QStringLiteral("dd"));
    EXPECT_EQ(text.Text().size(), 6001 - 1000);
    // Taken from the front: 2996 - 1000 leaves 1996 of the a's before the b.
    EXPECT_TRUE(text.Text().startsWith(QString(1996, u'a') + u'b'));
    EXPECT_TRUE(text.Text().endsWith(QStringLiteral("dd\r\n\r\n")));
}
