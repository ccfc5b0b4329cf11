#include "SendComposedMessage.h"

#include "CMessage.h"
#include "SevenBitCheck.h"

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
    // Nothing queued: the fields stay as typed.
    const auto refused = [&result, &composed](SendOutcome::Step step) {
        result.outcome.stoppedAt = step;
        for (int kind = 0; kind < 3; ++kind)
            result.fields[kind] = composed.fields[kind];
        return result;
    };
    // The message file and its line in the sent items are in the code page of the interface's
    // language: a letter without a byte there would go out and be kept as "?".
    result.outcome.unencodable = UnstorableText::Letters(
        {composed.fields[0], composed.fields[1], composed.fields[2], composed.subject, composed.text}, services.texts.TextCodePage());
    if (!result.outcome.unencodable.isEmpty())
        return refused(SendOutcome::Step::Unencodable);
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
    if (!result.outcome.unknownNames.isEmpty())
        return refused(SendOutcome::Step::UnknownNames);
    for (quint8 kind = 0; kind < 3; ++kind)
        if (!fieldNames[kind].isEmpty())
            services.book.DistributeRecipients(fieldNames[kind], names, kind);
    // Checked before anything is queued, as the names are: the crew puts the entries or the
    // text right and sends the whole message again. A distress message always goes.
    if (services.session.MessagePriority() != DistressPriority)
        if (const auto refusal = SevenBitCheck(names, services.book, composed.subject, composed.text)) {
            result.outcome.unencodable = refusal->letters;
            result.outcome.sevenBitNames = refusal->names;
            return refused(SendOutcome::Step::BeyondSevenBits);
        }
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
