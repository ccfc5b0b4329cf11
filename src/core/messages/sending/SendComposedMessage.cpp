#include "SendComposedMessage.h"

#include "CMessage.h"

#include "addressbook/AddressBook.h"
#include "addressbook/RecipientFieldText.h"

ComposedSendResult SendComposedMessage(const TransmissionServices &services, const ComposedMessage &composed,
                                       const SendChoices &choices)
{
    CMessage message;
    message.SetSubject(composed.subject);
    message.SetTextField(composed.text);
    RecipientMatrix names;
    QStringList fieldNames[3];
    for (quint8 kind = 0; kind < 3; ++kind) {
        fieldNames[kind] = RecipientNames(composed.fields[kind]);
        if (!fieldNames[kind].isEmpty())
            services.book.DistributeRecipients(fieldNames[kind], names, kind);
    }
    ComposedSendResult result;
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
