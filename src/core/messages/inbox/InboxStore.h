#pragma once

#include "logs/RuntimeError.h"

#include <QByteArray>
#include <QString>
#include <optional>

struct InboxIndexLine;

// The inbox folder: one file per received message and the index "in.idx" with a line per
// message. Both are forced onto the disk before a call returns, so the transceiver may then
// delete its copy. A crash leaves either no index line or a whole one whose file exists.
class InboxStore
{
public:
    static inline const QString IndexFileName = QStringLiteral("in.idx");

    explicit InboxStore(QString inboxDir) : m_inboxDir(std::move(inboxDir)) {}

    // Writes the message as the file diskName and then appends its index line. On an error
    // nothing of the message stays in the folder.
    std::optional<RuntimeError> Store(const QString &diskName, const QByteArray &message, const QString &indexLine);

    // Whether one of the newest lines of the index is the same message: the same transceiver
    // file, LES, priority, presentation, date, size, reference and routing. A message whose
    // delete the transceiver never confirmed is met again only soon after it was stored, so
    // the end of the index is enough, however large the index grows.
    bool HoldsMessage(const InboxIndexLine &line) const;

    // The index file under whatever letter case it has on disk; "in.idx" when there is none.
    QString IndexPath() const;

private:
    std::optional<RuntimeError> AppendIndexLine(const QString &line);

    QString m_inboxDir;
};
