/*
 * Turns reports about the transceiver's own state into commands on the shared queue. A status
 * report is asked for only when the queue's text doesn't already hold the command, and a report
 * file named in a record is typed and then deleted.
 */
#include "ReportFollowUps.h"

#include "engine/CommandQueue.h"
#include "session/CommandLine.h"

#include <algorithm>

namespace
{
const QString StatusReport = QStringLiteral("st -w");
const QString ReportFilePrefix = QStringLiteral("REPORT.");
constexpr int ReportFileNameLength = 10;
}

void ReportFollowUps::QueueStatusReport(Qt::CaseSensitivity sensitivity)
{
    if (!m_queue.Text().contains(StatusReport, sensitivity))
        SendFollowUp(StatusReport);
}

void ReportFollowUps::FetchReportFile(const QString &record)
{
    const qsizetype at = record.indexOf(ReportFilePrefix);
    if (at < 0)
        return;
    // The name ends at a blank or line end, so nothing of the reply can become a command line.
    const QString candidate = record.mid(at, ReportFileNameLength);
    // A shorter number is cut here: "REPORT.5" followed by CR LF fills all ten characters, and the
    // name becomes "REPORT.5".
    const auto end = std::find_if(candidate.cbegin(), candidate.cend(), [](QChar c) { return c.unicode() <= u' '; });
    const QString name = candidate.left(end - candidate.cbegin());
    // The bare prefix names no file to type or delete.
    if (name.size() == ReportFilePrefix.size())
        return;
    CommandLine(QStringLiteral("type")).Word(name).SendTo(m_queue, true, false);
    CommandLine(QStringLiteral("delete")).Word(name).SendTo(m_queue, true, false);
}

void ReportFollowUps::SendFollowUp(const QString &command)
{
    m_queue.SendCommand(command, true, false);
}
