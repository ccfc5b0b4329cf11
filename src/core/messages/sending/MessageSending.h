#pragma once

#include "TransmissionServices.h"
#include "TransmitReplies.h"
#include "UploadChecks.h"

#include "files/DatedFileName.h"

class ReplyFormat;
class cErrorQueue;

// The sending side of the program for the whole run: what every transmission is made with,
// the size checks of the uploads under way, and the handling of a refused "tx".
class MessageSending
{
public:
    // format: what the program learnt of the transceiver's replies; messages: where the user is
    // told of a damaged upload or a refused transmission.
    MessageSending(const SendingServices &services, const ReplyFormat &format, cErrorQueue &messages);

    // How Russian text goes to the transceiver, as the send dialog chooses: as written
    // (Windows-1251) or in DOS code page 866. The choice holds for the transmissions queued
    // after it; those already waiting keep theirs.
    enum class SendCodePage
    {
        Windows1251,
        Dos866
    };
    void SetSendCodePage(SendCodePage page) { m_uploads.SetDos866(page == SendCodePage::Dos866); }
    // The bytes an upload of the named file streams: the message file it was made from in the
    // sent-items folder (empty when it cannot be read), with every Cyrillic letter moved to
    // its DOS code when the upload was queued with the Russian interface and DOS code page 866
    // chosen. The length stays, so the size check still holds.
    QByteArray UploadContent(const QString &fileName) const;

    // What a new CTransmission is made with.
    TransmissionServices ForTransmission();
    UploadChecks &Uploads() { return m_uploads; }
    TransmitReplies &Replies() { return m_replies; }

private:
    SendingServices m_services;
    UploadChecks m_uploads;
    TransmitReplies m_replies;
    DatedFileName m_names;
};
