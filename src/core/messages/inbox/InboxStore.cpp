#include "InboxStore.h"

#include "InboxIndexLine.h"

InboxStore::InboxStore(QString inboxDir, IndexedFolder::StepObserver observer)
    : m_folder(std::move(inboxDir), IndexFileName, {InboxIndexLine::PartCount, InboxIndexLine::Extension}, std::move(observer))
{
}

bool InboxStore::HoldsMessage(const InboxIndexLine &line, const QByteArray &message) const
{
    const QStringList candidates = m_folder.RecentLines(InboxIndexLine::IdentityOf(line.Text()));
    return std::any_of(candidates.cbegin(), candidates.cend(),
                       [&](const QString &stored) { return m_folder.FileHolds(IndexedFolder::DiskFileOf(stored), message); });
}

IndexReadMark::Result InboxStore::MarkRead(const QString &diskFile) const
{
    // The read mark is the part right after the fields of the message.
    return IndexReadMark::MarkRead(IndexPath(), diskFile, InboxIndexLine::ReadMarkPart);
}
