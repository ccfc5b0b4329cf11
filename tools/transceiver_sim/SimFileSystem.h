#pragma once

#include "EgcBroadcast.h"
#include "ReceivedMessage.h"
#include "SimFile.h"

#include <QList>

// The transceiver's file system: received messages ("IN.nnn"), EGCs ("EGC.nnn") and
// uploaded files, in the order they were made, plus the In Log and the EGC log, which
// keep their lines when the files are deleted. Names are matched without regard to case.
class SimFileSystem
{
public:
    struct InLogEntry
    {
        ReceivedMessage message;
        QByteArray fileName;
        qsizetype size;
    };
    struct EgcLogEntry
    {
        EgcBroadcast egc;
        QByteArray fileName;
        qsizetype size;
    };

    static constexpr qint64 Capacity = 2'000'000;

    QByteArray AddReceivedMessage(const ReceivedMessage &message);
    QByteArray AddEgc(const EgcBroadcast &egc);
    void Store(const QByteArray &name, const QByteArray &content, const QDateTime &stamp);
    bool Remove(const QByteArray &name);

    const SimFile *Find(const QByteArray &name) const;
    QList<SimFile> Matching(const QByteArray &pattern) const;
    qint64 FreeBytes() const;

    const QList<InLogEntry> &InLog() const { return m_inLog; }
    const QList<EgcLogEntry> &EgcLog() const { return m_egcLog; }

private:
    QByteArray NextFreeName(const QByteArray &prefix);

    QList<SimFile> m_files;
    QList<InLogEntry> m_inLog;
    QList<EgcLogEntry> m_egcLog;
};
