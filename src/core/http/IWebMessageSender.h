#pragma once

#include <QString>

// The one-address sending a submitted form uses: each call is one whole send (out-file,
// upload, "tx", index line) and gives the transmission's result code; outFileName receives
// the out-file name when the code is 1000.
class IWebMessageSender
{
public:
    virtual ~IWebMessageSender() = default;
    virtual int SendMessageToAddress(const QString &address, quint8 network, quint8 presentation, const QString &subject,
                                     const QString &text, QString &outFileName) = 0;
    virtual int SendMessageToAddressBookEntry(const QString &entryName, const QString &subject, const QString &text,
                                              QString &outFileName) = 0;
    // After code 1011 or 1013: why the sent items could not take the message, its file or its
    // line ("Disk full"); empty when that is not known.
    virtual QString SentItemsFailure() const { return {}; }
};
