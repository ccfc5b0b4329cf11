#include "TransmissionWebSender.h"

#include "sending/CTransmission.h"
#include "sending/MessageSending.h"

int TransmissionWebSender::SendMessageToAddress(const QString &address, quint8 network, quint8 presentation,
                                                const QString &subject, const QString &text, QString &outFileName)
{
    return CTransmission(m_sending.ForTransmission()).SendMessageToAddress(address, network, presentation, subject, text, outFileName);
}

int TransmissionWebSender::SendMessageToAddressBookEntry(const QString &entryName, const QString &subject, const QString &text,
                                                         QString &outFileName)
{
    return CTransmission(m_sending.ForTransmission()).SendMessageToAddressBookEntry(entryName, subject, text, outFileName);
}
