#pragma once

#include <QHash>
#include <QString>

class CommandQueue;
class IOutBox;
class Localisation;
class cErrorQueue;

// The size check of every uploaded message file. Each upload is followed by the listing
// "ls <file>"; the size the listing shows must be the length that was announced. One check
// waits per file, so the uploads of a send with several groups are each checked. A file that
// did not arrive whole is never transmitted: its waiting "tx" line is taken out of the queue,
// the file is deleted on the transceiver, its sent-items line says "Failed" (so no later
// report of another message moves it) and the user is told.
class UploadChecks
{
public:
    UploadChecks(CommandQueue &queue, IOutBox &outbox, const Localisation &texts, cErrorQueue &messages);

    // The file was uploaded with that length; its listing is to be compared.
    void Expect(const QString &fileName, qint64 size);
    bool IsPending(const QString &fileName) const { return m_pending.contains(fileName); }

    // The reply to a listing "ls <name>": compared when a check waits for that name, else
    // left alone (the listings of received messages and EGCs start the same way).
    void CheckListing(const QString &reply);

private:
    CommandQueue &m_queue;
    IOutBox &m_outbox;
    const Localisation &m_texts;
    cErrorQueue &m_messages;
    QHash<QString, qint64> m_pending;   // by file name, the announced length
};
