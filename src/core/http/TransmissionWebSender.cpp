/*
 * Carries a web form's message to a transmission built for that one send and passes the result
 * code back unchanged. Both sends end in Sent(), whose stored text the caller must read before the
 * next send overwrites it.
 */
#include "TransmissionWebSender.h"

#include "sending/CTransmission.h"
#include "sending/MessageSending.h"

int TransmissionWebSender::Sent(CTransmission &transmission, int code)
{
    const std::optional<RuntimeError> error = transmission.SentItemsError();
    const bool sentItemsFailed = code == CTransmission::UploadFailed || code == CTransmission::OutLogFailed;
    // An error held alongside any other code is dropped. UploadFailed with an empty text makes
    // WebMessageSubmit answer with its general error page.
    m_sentItemsFailure = sentItemsFailed && error ? error->description : QString();
    return code;
}

int TransmissionWebSender::SendMessageToAddress(const QString &address, quint8 network, quint8 presentation,
                                                const QString &subject, const QString &text, QString &outFileName)
{
    CTransmission transmission(m_sending.ForTransmission());
    // The send runs as an argument, so it is over before Sent() asks for the error.
    return Sent(transmission, transmission.SendMessageToAddress(address, network, presentation, subject, text, outFileName));
}

int TransmissionWebSender::SendMessageToAddressBookEntry(const QString &entryName, const QString &subject, const QString &text,
                                                         QString &outFileName)
{
    CTransmission transmission(m_sending.ForTransmission());
    return Sent(transmission, transmission.SendMessageToAddressBookEntry(entryName, subject, text, outFileName));
}
