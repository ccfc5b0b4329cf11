#pragma once

#include <QHash>
#include <QString>
#include <functional>

class CommandQueue;
class TransmissionFeed;
class cOutBox;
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
    UploadChecks(CommandQueue &queue, TransmissionFeed &transmissions, cOutBox &outbox, const Localisation &texts, cErrorQueue &messages);

    // Whether the uploads queued from now on go in DOS code page 866 (the Russian interface
    // only); each upload keeps what held when it was queued.
    void SetDos866(bool dos866) { m_dos866 = dos866; }
    // The file was uploaded with that length under fileName, from the message file
    // outFileName of the sent-items folder; its listing is to be compared.
    void Expect(const QString &fileName, qint64 size, const QString &outFileName);
    // Whether the waiting upload under fileName goes in DOS code page 866.
    bool ConvertsToDos866(const QString &fileName) const;
    bool IsPending(const QString &fileName) const { return m_pending.contains(fileName); }
    // The message file an upload under fileName is made from; fileName itself when none waits.
    QString OutFileName(const QString &fileName) const;

    // The reply to a listing "ls <name>": compared when a check waits for that name, else
    // left alone (the listings of received messages and EGCs start the same way).
    void CheckListing(const QString &reply);
    // The link was lost: no upload that went out and whose listing is still to come is
    // transmitted. Its listing and "tx" are taken out of the queue and of the transmissions
    // waiting for it, the file that went up in part is deleted once the link is back, its
    // sent-items line fails, the user is told the message was not sent and why, and the message
    // file's name goes to the handler of SetStoppedHandler. An upload not written yet goes on
    // waiting for the line.
    void StopForLostLink();
    // Told the out-file name of each message StopForLostLink stopped.
    void SetStoppedHandler(std::function<void(const QString &outFileName)> stopped) { m_stopped = std::move(stopped); }

private:
    CommandQueue &m_queue;
    TransmissionFeed &m_transmissions;
    cOutBox &m_outbox;
    const Localisation &m_texts;
    cErrorQueue &m_messages;
    struct Upload
    {
        qint64 size;          // the announced length
        QString outFileName;
        bool dos866;
    };
    QHash<QString, Upload> m_pending;   // by the file name on the transceiver
    bool m_dos866 = false;
    std::function<void(const QString &outFileName)> m_stopped;
};
