#pragma once

#include "TransmissionServices.h"
#include "TransmitReplies.h"
#include "UploadChecks.h"

#include "files/DatedFileName.h"

class cErrorQueue;

// The sending side of the program for the whole run: what every transmission is made with,
// the size checks of the uploads under way, and the handling of a refused "tx".
class MessageSending
{
public:
    // messages: where the user is told of a damaged upload or a refused transmission.
    MessageSending(const SendingServices &services, cErrorQueue &messages);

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
