#pragma once

#include "files/IndexedFolder.h"
#include "files/MessageIndexEdits.h"

#include <QByteArray>
#include <QString>
#include <optional>

struct InboxIndexLine;

// The inbox folder: one file per received message and the index "IN.IDX" with a line per
// message, both on the disk before a call returns.
class InboxStore
{
public:
    explicit InboxStore(QString inboxDir, IndexedFolder::StepObserver observer = {});

    // Stores the message as the file diskName with its index line. On an error nothing of the
    // message stays in the folder.
    std::optional<RuntimeError> Store(const QString &diskName, const QByteArray &message, const QString &indexLine)
    {
        return m_folder.Store(diskName, message, indexLine);
    }

    // Whether the message is stored already: one of the newest lines of the index gives the
    // same transceiver file, LES, priority, presentation, date, size, reference and routing,
    // and its file holds exactly these bytes. Anything less is another message.
    bool HoldsMessage(const InboxIndexLine &line, const QByteArray &message) const;

    // Puts right what a crash left of a store (see IndexedFolder).
    IndexedFolder::Recovery FinishInterruptedStore() { return m_folder.FinishInterruptedStore(); }

    // The message stored as diskFile has been read: its line's read mark becomes "Yes", every
    // other byte of the index staying as it was.
    MessageIndexEdits::ReadMarkResult MarkRead(const QString &diskFile) const;

    // The index file under whatever letter case it has on disk; "IN.IDX" when there is none.
    QString IndexPath() const { return m_folder.IndexPath(); }

private:
    IndexedFolder m_folder;
};
