#pragma once

#include "session/ICommandSender.h"

#include <QList>
#include <functional>
#include <QString>
#include <QStringList>

class CommandQueue;

// The command lines of the messages waiting to be transmitted, fed to the command queue one
// transmission at a time: a transmission (its upload, the listing that checks the upload and
// its "tx") goes into the queue once no line of the one before waits there. A long run of
// sends therefore never stands between the status poll and the transceiver: the poll, queued
// every 10 s, waits behind one transmission at most, and the reports it brings (distress,
// delivery, failure) keep their pace. The lines of a transmission stay together and in order,
// so a failed size check still finds the "tx" it must take out of the queue.
class TransmissionFeed final : public ICommandSender
{
public:
    explicit TransmissionFeed(CommandQueue &queue);

    // A transmission begins with its upload command ("tr "); each line after it belongs to it
    // until the next upload. Refused as the queue would refuse it; an urgent command goes
    // straight to the queue.
    bool SendCommand(const QString &command, bool allowDuplicate, bool urgent) override;
    // A line that ends in its own line break: the "tx" line, which ends in LF alone.
    void AppendLine(const QString &line);

    // Takes the matching lines out of the transmissions still waiting and out of the queue, so
    // a transmission stopped before it was fed never goes out later; gives how many went.
    int RemoveLines(const std::function<bool(const QString &line)> &match);

    // Whether a line that match accepts waits, in the transmissions still waiting or in the
    // queue: one not yet written to the transceiver.
    bool Holds(const std::function<bool(const QString &line)> &match) const;

    // The transmissions not in the queue yet.
    qsizetype Waiting() const { return m_waiting.size(); }

private:
    void Add(const QString &line);
    // Moves the next transmission into the queue once none of the one before waits there.
    void Feed();
    bool Contains(const QString &command) const;

    CommandQueue &m_queue;
    QStringList m_fed;              // the lines of the transmission fed last, line ends kept
    QList<QStringList> m_waiting;   // oldest first
};
