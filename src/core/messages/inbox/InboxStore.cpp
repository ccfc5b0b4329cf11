/*
 * Applies the general indexed folder to the inbox index and recognises messages stored before.
 */
#include "InboxStore.h"

#include "InboxIndexLine.h"

InboxStore::InboxStore(QString inboxDir, IndexedFolder::StepObserver observer)
    : m_folder(std::move(inboxDir), InboxIndexLine::Shape(), std::move(observer))
{
}

bool InboxStore::HoldsMessage(const InboxIndexLine &line, const QByteArray &message) const
{
    // Read mark and disk file name stay out of the comparison, as both can differ for the same
    // message.
    const QStringList candidates = m_folder.RecentLines(InboxIndexLine::IdentityOf(line.Text()));
    // Lines can agree for different messages, so the file's bytes decide. No candidates gives
    // false.
    return std::any_of(candidates.cbegin(), candidates.cend(),
                       [&](const QString &stored) { return m_folder.FileHolds(IndexedFolder::DiskFileOf(stored), message); });
}

MessageIndexEdits::ReadMarkResult InboxStore::MarkRead(const QString &diskFile) const
{
    return MessageIndexEdits::MarkRead(m_folder.Folder(), InboxIndexLine::Shape(), diskFile);
}
