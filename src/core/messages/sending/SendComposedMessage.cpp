#include "SendComposedMessage.h"

#include "CMessage.h"

#include "addressbook/AddressBook.h"
#include "addressbook/RecipientFieldText.h"

#include "session/CSession.h"

#include "l10n/Localisation.h"
#include "l10n/UnstorableText.h"

namespace
{
constexpr quint8 DistressPriority = 1;
}

ComposedSendResult SendComposedMessage(const TransmissionServices &services, const ComposedMessage &composed,
                                       const SendChoices &choices)
{
    ComposedSendResult result;
    // The message file and its line in the sent items are in the code page of the interface's
    // language: a letter without a byte there would go out and be kept as "?".
    result.outcome.unencodable = UnstorableText::Letters(
        {composed.fields[0], composed.fields[1], composed.fields[2], composed.subject, composed.text}, services.texts.TextCodePage());
    if (!result.outcome.unencodable.isEmpty()) {
        result.outcome.stoppedAt = SendOutcome::Step::Unencodable;
        for (int kind = 0; kind < 3; ++kind)
            result.fields[kind] = composed.fields[kind];
        return result;
    }
    CMessage message;
    message.SetSubject(composed.subject);
    message.SetTextField(composed.text);
    RecipientMatrix names;
    QStringList fieldNames[3];
    for (quint8 kind = 0; kind < 3; ++kind) {
        fieldNames[kind] = RecipientNames(composed.fields[kind]);
        if (services.session.MessagePriority() != DistressPriority)
            for (const QString &name : fieldNames[kind])
                if (quint8 network = 0, presentation = 0; !services.book.GetEntryTypes(name, network, presentation)
                    && !result.outcome.unknownNames.contains(name))
                    result.outcome.unknownNames.append(name);
    }
    // A name the book does not know stops the whole send before anything is queued: sending to
    // the others alone would leave the crew believing all were sent to.
    if (!result.outcome.unknownNames.isEmpty()) {
        result.outcome.stoppedAt = SendOutcome::Step::UnknownNames;
        for (int kind = 0; kind < 3; ++kind)
            result.fields[kind] = composed.fields[kind];
        return result;
    }
    for (quint8 kind = 0; kind < 3; ++kind)
        if (!fieldNames[kind].isEmpty())
            services.book.DistributeRecipients(fieldNames[kind], names, kind);
    result.outcome = SendMessageGroups(services, message, names, choices);
    if (result.outcome.stoppedAt == SendOutcome::Step::None)
        return result;
    for (int kind = 0; kind < 3; ++kind) {
        QStringList left = fieldNames[kind];
        for (const QString &queued : result.outcome.queuedNames[kind])
            left.removeOne(queued);
        result.fields[kind] = RecipientFieldText(left);
    }
    return result;
}
