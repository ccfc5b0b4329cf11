#include "MessageSending.h"

#include "sent/cOutBox.h"

#include "l10n/Localisation.h"
#include "text/CodePageHelpers.h"

MessageSending::MessageSending(const SendingServices &services, cErrorQueue &messages)
    : m_services(services),
      m_uploads(services.queue, services.sentItems, services.texts, messages),
      m_replies(services.sentItems, services.texts, messages),
      m_names(services.clock)
{
}

TransmissionServices MessageSending::ForTransmission()
{
    return {m_services, m_uploads, m_names};
}

QByteArray MessageSending::UploadBytes(const QByteArray &file) const
{
    if (m_services.texts.Language() != Localisation::Russian || m_sendCodePage != SendCodePage::Dos866)
        return file;
    QByteArray converted = file;
    for (char &c : converted) {
        auto byte = static_cast<quint8>(c);
        c = static_cast<char>(CodePageHelpers::WinToDosChar(byte));
    }
    return converted;
}
