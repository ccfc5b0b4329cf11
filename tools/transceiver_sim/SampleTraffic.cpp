/*
 * Places up to two sample receptions on the unit and notes in the record when each has been
 * fetched. The constructor skips the kinds the record names; NoteFetched() appends to that same
 * record, which links one start to the next.
 */
#include "SampleTraffic.h"

#include "SimulatedUnit.h"

#include <QFile>

namespace
{
const QByteArray MessageKind = "message";
const QByteArray EgcKind = "egc";

QList<QByteArray> FetchedBefore(const QString &record)
{
    QFile file(record);
    // No record, or one that cannot be opened, counts as nothing fetched, so both samples are
    // offered.
    if (record.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> kinds;
    for (const QByteArray &line : file.readAll().split('\n'))
        kinds.append(line.trimmed());
    return kinds;
}
}

SampleTraffic::SampleTraffic(SimulatedUnit &unit, QString record) : m_unit(unit), m_record(std::move(record))
{
    const QList<QByteArray> fetched = FetchedBefore(m_record);
    if (!fetched.contains(MessageKind)) {
        ReceivedMessage message;
        message.les = 112;
        message.reference = 30511;
        message.content = "Welcome aboard.\r\nThis message waits in the simulated transceiver.\r\n";
        // The file name is kept because NoteFetched() finds the sample by it.
        m_waiting.append({MessageKind, m_unit.AddReceivedMessage(message)});
    }
    if (!fetched.contains(EgcKind)) {
        EgcBroadcast egc;
        egc.les = 144;
        egc.service = 31;
        egc.priority = 1;
        egc.sequence = 1201;
        egc.content = "NAVAREA I WARNING 001\r\nSimulated navigational warning.\r\n";
        m_waiting.append({EgcKind, m_unit.AddEgc(egc)});
    }
}

void SampleTraffic::NoteFetched()
{
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        // Deleted unread, it was not fetched: it waits again at the next start.
        if (m_unit.Files().Find(it->file) || m_unit.TypeCount(it->file) == 0) {
            ++it;
            continue;
        }
        QFile file(m_record);
        // Append keeps the kinds noted earlier. "egc" must report 4 bytes written, its 3 and the
        // line feed. After a failure the sample still leaves the list, and m_error keeps the
        // reason.
        if (!m_record.isEmpty() && !(file.open(QIODevice::Append) && file.write(it->kind + '\n') == it->kind.size() + 1))
            m_error = m_record + QStringLiteral(": ") + file.errorString();
        it = m_waiting.erase(it);
    }
}
