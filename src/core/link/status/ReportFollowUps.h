#pragma once

#include <QString>

class CommandQueue;

// The commands the transceiver's reports about its own state call for: its status report
// asked for again after a change, and a report file it keeps fetched and deleted.
class ReportFollowUps
{
public:
    explicit ReportFollowUps(CommandQueue &queue) : m_queue(queue) {}

    // Queues "st -w" unless it already waits: the test compares the exact text, or ignores
    // letter case.
    void QueueStatusReport(Qt::CaseSensitivity sensitivity);
    // ERROR 253: the report file the record names ("REPORT." and three characters) is typed,
    // which prints it where report printing is on, and then deleted on the transceiver.
    void FetchReportFile(const QString &record);

private:
    void SendFollowUp(const QString &command);

    CommandQueue &m_queue;
};
