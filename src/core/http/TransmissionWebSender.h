#pragma once

#include "IWebMessageSender.h"

class CTransmission;
class MessageSending;

// Sends through a new transmission each time, as a message from the editor goes.
class TransmissionWebSender final : public IWebMessageSender
{
public:
    explicit TransmissionWebSender(MessageSending &sending) : m_sending(sending) {}

    int SendMessageToAddress(const QString &address, quint8 network, quint8 presentation, const QString &subject,
                             const QString &text, QString &outFileName) override;
    int SendMessageToAddressBookEntry(const QString &entryName, const QString &subject, const QString &text,
                                      QString &outFileName) override;
    QString SentItemsFailure() const override { return m_sentItemsFailure; }

private:
    // One whole send; why the sent items could not take the message is kept.
    int Sent(CTransmission &transmission, int code);

    MessageSending &m_sending;
    QString m_sentItemsFailure;
};
