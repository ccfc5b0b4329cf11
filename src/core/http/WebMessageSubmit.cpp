#include "WebMessageSubmit.h"

#include "IWebMessageSender.h"

#include "sending/CTransmission.h"
#include "sending/RecipientTypes.h"
#include "sending/SendableAddress.h"
#include "sending/SevenBitCheck.h"

#include "l10n/Localisation.h"
#include "l10n/UnstorableText.h"
#include "text/FormatMsg.h"
#include "text/TextCodec.h"

#include <algorithm>

namespace
{
constexpr int OutLogNotWritten = 4103;
const QString UnknownErrorPage = QStringLiteral("<HTML><BODY>Unknown error occurred when sending message.</BODY></HTML>");
constexpr int CharactersNotSent = 4200;

// The page is in the same code page, so the characters it names go as references the browser
// shows whatever the page's code page.
QString CharacterReferences(const QString &text)
{
    QString references;
    for (const char32_t character : text.toUcs4())
        references += QStringLiteral("&#%1;").arg(quint32(character));
    return references;
}

quint8 PresentationOf(const QString &format)
{
    const QString lower = format.toLower();
    if (lower == QLatin1String("5-bit"))
        return 0;
    if (lower == QLatin1String("8-bit"))
        return 2;
    return 1;
}

// Line breaks and tabs belong to a message's text; any other control character could end
// the upload early or confuse the transceiver's printer.
bool IsSendableText(const QString &text)
{
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c.unicode() < 32 && c != u'\r' && c != u'\n' && c != u'\t') || c.unicode() == 127;
    });
}

bool Passes(const WebMessageSubmit::Message &message)
{
    if (SendableAddress::HasControlCharacter(message.subject) || !IsSendableText(message.text))
        return false;
    if (message.useEntry)
        return !message.entry.trimmed().isEmpty() && !message.entry.contains(u';') &&
               !SendableAddress::HasControlCharacter(message.entry);
    return SendableAddress::IsSendable(Network::Email, message.address);
}
}

namespace WebMessageSubmit
{
Message Merge(const WebRequestParameters &pairs, const Defaults &defaults)
{
    Message message;
    message.address = defaults.address;
    QString format = defaults.format;
    for (const auto &[key, value] : pairs) {
        const QString name = key.toUpper();
        if (name == QLatin1String("MSGTYPE"))
            continue;
        if (name == QLatin1String("MSGFORMAT")) {
            format = value;
        } else if (name == QLatin1String("MSGADDRESS")) {
            message.address = value;
            message.useEntry = false;
        } else if (name == QLatin1String("MSGADRBOOKENTRY")) {
            message.entry = value;
            message.useEntry = true;
        } else if (name == QLatin1String("MSGSUBJECT")) {
            message.subject = value;
        } else if (name == QLatin1String("MSGTEXT") || !value.isEmpty()) {
            message.text += u',' + value;
        }
    }
    if (message.text.startsWith(u','))
        message.text.remove(0, 1);
    message.presentation = PresentationOf(format);
    return message;
}

QString Send(const Message &message, IWebMessageSender &sender, const Localisation &texts)
{
    // The message file is written in the interface's code page: a letter it has no byte for
    // would reach the transceiver as "?".
    if (const QString missing = TextCodec::Unencodable(message.subject + message.text, texts.TextCodePage()); !missing.isEmpty()) {
        const QString told = FormatMsg(texts.LoadResString(CharactersNotSent).toHtmlEscaped(), {CharacterReferences(missing)});
        return QStringLiteral("<HTML><BODY>") + told + QStringLiteral("</BODY></HTML>");
    }
    QString outFileName;
    int code = CTransmission::AddressRefused;
    if (Passes(message))
        code = message.useEntry
                   ? sender.SendMessageToAddressBookEntry(message.entry, message.subject, message.text, outFileName)
                   : sender.SendMessageToAddress(message.address, Network::Email, message.presentation, message.subject,
                                                 message.text, outFileName);
    // The sent items could not take the message, its file (1011) or its line (1013): nothing
    // was queued, and the crew is told why.
    if (const QString why = sender.SentItemsFailure();
        code == CTransmission::OutLogFailed || (code == CTransmission::UploadFailed && !why.isEmpty()))
        return QStringLiteral("<HTML><BODY>Error ") + QString::number(code) + QStringLiteral(": ")
            + FormatMsg(texts.LoadResString(OutLogNotWritten), {why}).toHtmlEscaped() + QStringLiteral("</BODY></HTML>");
    // Only these codes have a text for the crew.
    if (code != CTransmission::Queued && code != CTransmission::NoProviderLesInOcean && code != CTransmission::NoLesInOcean
        && code != CTransmission::LettersBeyondSevenBits)
        return UnknownErrorPage;
    QString text = texts.LoadResString(code);
    if (text.isEmpty())
        return UnknownErrorPage;
    if (code == CTransmission::LettersBeyondSevenBits)
        text = text.toHtmlEscaped() + QStringLiteral(" (") + CharacterReferences(UnstorableText::LetterList(BeyondSevenBits(message.subject + message.text + message.address)))
            + u')';
    if (code == CTransmission::Queued)
        return QStringLiteral("<HTML><BODY>") + text + QStringLiteral("<br>Ref:") + outFileName.toHtmlEscaped() +
               QStringLiteral("</BODY></HTML>");
    return QStringLiteral("<HTML><BODY>Error ") + QString::number(code) + QStringLiteral(": ") + text + QStringLiteral("</BODY></HTML>");
}
}
