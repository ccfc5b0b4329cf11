/*
 * Holds together the upload checks, the reply handling and the file names, all built from the same
 * services, and turns a stored message file into the bytes of its upload.
 */
#include "MessageSending.h"

#include "sent/cOutBox.h"

#include "files/DataFolders.h"
#include "files/PathHelpers.h"
#include "files/WholeFile.h"
#include "text/CodePageHelpers.h"

MessageSending::MessageSending(const SendingServices &services, const ReplyFormat &format, cErrorQueue &messages)
    : m_services(services),
      m_uploads(services.queue, services.transmissions, services.sentItems, services.texts, messages),
      m_replies(services.sentItems, format, services.texts, messages),
      m_names(services.clock)
{
}

TransmissionServices MessageSending::ForTransmission()
{
    return {m_services, m_uploads, m_names};
}

QByteArray MessageSending::UploadContent(const QString &fileName) const
{
    const QString path = PathHelpers::AddBackslash(m_services.folders.OutboxDir) + m_uploads.OutFileName(fileName);
    // A read error is not passed on; the caller just gets no bytes.
    QByteArray converted = WholeFile::Load(path).contents;
    if (!m_uploads.ConvertsToDos866(fileName))
        return converted;
    for (char &c : converted) {
        // A plain char may be signed, so the byte is made unsigned before it is converted; bytes
        // above 127 would otherwise be negative.
        auto byte = static_cast<quint8>(c);
        c = static_cast<char>(CodePageHelpers::WinToDosChar(byte));
    }
    return converted;
}
