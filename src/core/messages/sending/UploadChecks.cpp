/*
 * Keeps the announced length of each upload until a listing reply or a lost link settles it.
 * Expect fills the table, CheckListing takes out the one entry its reply names, and
 * StopForLostLink takes out those whose upload the feed no longer holds. Both failure paths remove
 * the waiting "tx", delete the transceiver's file, fail the sent-items line and post a message.
 */
#include "UploadChecks.h"

#include "FailedTransmission.h"

#include "sent/UploadCheck.h"

#include "engine/CommandQueue.h"
#include "engine/TransmissionFeed.h"

#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "text/FormatMsg.h"

namespace
{
enum TextId
{
    PossiblySentWithErrors = 2719,
    NotSentLinkLost = 4104
};

const QString ListingCommand = QStringLiteral("ls ");
const QString UploadCommand = QStringLiteral("tr ");
const QString TransmitCommand = QStringLiteral("tx ");

// A queue line that is the command with the file as its first word.
bool IsCommandFor(const QString &line, const QString &command, const QString &fileName)
{
    // The blank keeps "tx AB" from matching "tx ABC", while "tx AB -c" still matches.
    const QString start = command + fileName;
    return line == start || line.startsWith(start + u' ');
}
}

UploadChecks::UploadChecks(CommandQueue &queue, TransmissionFeed &transmissions, cOutBox &outbox, const Localisation &texts, cErrorQueue &messages)
    : m_queue(queue), m_transmissions(transmissions), m_outbox(outbox), m_texts(texts), m_messages(messages)
{
}

void UploadChecks::Expect(const QString &fileName, qint64 size, const QString &outFileName)
{
    // QHash::insert replaces a check still waiting under the same name.
    m_pending.insert(fileName, {size, outFileName, m_dos866 && m_texts.Language() == Localisation::Russian});
}

bool UploadChecks::ConvertsToDos866(const QString &fileName) const
{
    const auto pending = m_pending.constFind(fileName);
    return pending != m_pending.constEnd() && pending->dos866;
}

QString UploadChecks::OutFileName(const QString &fileName) const
{
    const auto pending = m_pending.constFind(fileName);
    return pending == m_pending.constEnd() ? fileName : pending->outFileName;
}

void UploadChecks::CheckListing(const QString &reply)
{
    const qsizetype echoEnd = reply.indexOf(u'\n');
    // A reply without a line break counts as echo in full. For "ls AB" and CR LF, trimming drops
    // the CR and the name comes out as "AB".
    const QString echo = reply.left(echoEnd < 0 ? reply.size() : echoEnd).trimmed();
    if (!echo.startsWith(ListingCommand))
        return;
    const QString fileName = echo.mid(ListingCommand.size()).trimmed();
    const auto pending = m_pending.constFind(fileName);
    if (pending == m_pending.constEnd())
        return;
    // Copied first because the erase ends the iterator. The entry goes before the comparison, so a
    // second listing of the file finds nothing to check.
    const qint64 size = pending->size;
    m_pending.erase(pending);
    if (CheckUploadedFileSize(reply, fileName, size))
        return;

    m_messages.PostMessageBox(FormatMsg(m_texts.LoadResString(PossiblySentWithErrors), {fileName}));
    const QString transmit = QStringLiteral("tx ") + fileName;
    // The transmit line goes before the file is deleted, so no "tx" is left waiting for a file
    // that is gone.
    m_queue.RemoveLines([&transmit](const QString &line) { return line == transmit || line.startsWith(transmit + u' '); });
    DeleteTransceiverFile(m_queue, fileName);
    MarkTransmissionFailed(m_outbox, fileName, QString());
}

void UploadChecks::StopForLostLink()
{
    QHash<QString, Upload> stopped;
    for (auto upload = m_pending.begin(); upload != m_pending.end();) {
        const QString &fileName = upload.key();
        // An upload not written yet waits for the line like any command.
        if (m_transmissions.Holds([&fileName](const QString &line) { return IsCommandFor(line, UploadCommand, fileName); })) {
            ++upload;
            continue;
        }
        // Must come before the erase: fileName refers to the key inside the entry being removed.
        stopped.insert(fileName, *upload);
        upload = m_pending.erase(upload);
    }
    // Works on the copy, so a handler that calls Expect cannot disturb this loop.
    for (auto upload = stopped.cbegin(); upload != stopped.cend(); ++upload) {
        const QString &fileName = upload.key();
        // No "tr" line is looked for, since an upload the feed still held was skipped above.
        m_transmissions.RemoveLines([&fileName](const QString &line) {
            return IsCommandFor(line, ListingCommand, fileName) || IsCommandFor(line, TransmitCommand, fileName);
        });
        DeleteTransceiverFile(m_queue, fileName);
        MarkTransmissionFailed(m_outbox, fileName, QString());
        m_messages.PostMessageBox(FormatMsg(m_texts.LoadResString(NotSentLinkLost), {upload->outFileName}));
        // The handler is optional and called last, when the line has been failed and the message
        // posted.
        if (m_stopped)
            m_stopped(upload->outFileName);
    }
}
