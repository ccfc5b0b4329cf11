#pragma once

#include "WebRequestParameters.h"

#include <QString>

class IWebMessageSender;
class Localisation;

// A message submitted by a form ("/TXMESSAGE"): its fields merged into one message and its
// send, answered with the result page.
namespace WebMessageSubmit
{
// The settings window's default transmission settings (its message type has no effect:
// e-mail is the one type).
struct Defaults
{
    QString format;
    QString address;
};

struct Message
{
    QString address;
    QString entry;
    QString subject;
    QString text;
    bool useEntry = false;
    quint8 presentation = 1;
};

// The message keys set their fields; every other field with a value joins the text, after
// a ",". Of an address and an address-book entry the one given last decides. Every message
// goes as e-mail, whatever its type says.
Message Merge(const WebRequestParameters &pairs, const Defaults &defaults);

// Sends a message whose fields pass the checks every sent message passes (one e-mail address,
// or one entry name; no control characters outside the text's line breaks and tabs) and
// gives the result page: the reference for code 1000, the code and its text for 1001 and
// 1002, the code and why for a message file (1011) or a sent-items line (1013) that could not
// be written, and a general error for everything else. A subject or text with a character
// the interface's code page cannot hold is not sent; the page names the characters.
QString Send(const Message &message, IWebMessageSender &sender, const Localisation &texts);
}
