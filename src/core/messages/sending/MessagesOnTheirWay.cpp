/*
 * Keeps a hash of messages by out-file name and a list of the same names in order of age. Each
 * change touches both, so that a name is in one exactly when it is in the other.
 */
#include "MessagesOnTheirWay.h"

#include "addressbook/RecipientFieldText.h"
#include "sent/ModemFileName.h"

void MessagesOnTheirWay::Remember(const SendOutcome &sent, const ComposedMessage &message)
{
    for (qsizetype group = 0; group < sent.sentFiles.size(); ++group) {
        const QString &name = sent.sentFiles.at(group);
        ComposedMessage own = message;
        for (int kind = 0; kind < 3; ++kind)
            own.fields[kind] = RecipientFieldText(sent.sentNames.value(group)[kind]);
        m_messages.insert(name, own);
        // A name remembered again moves to the newest end and is not listed twice.
        m_order.removeOne(name);
        m_order.append(name);
    }
    // With 33 names held, the first in the list goes, and its message with it.
    while (m_order.size() > Kept)
        m_messages.remove(m_order.takeFirst());
}

std::optional<ComposedMessage> MessagesOnTheirWay::Take(const QString &outFileName)
{
    const auto found = m_messages.constFind(outFileName);
    if (found == m_messages.constEnd())
        return std::nullopt;
    const ComposedMessage message = *found;
    m_messages.erase(found);
    m_order.removeOne(outFileName);
    return message;
}

std::optional<ComposedMessage> MessagesOnTheirWay::TakeByModemFileName(const QString &modemFileName)
{
    // Take changes m_order, so the loop must end with that call.
    for (const QString &name : std::as_const(m_order))
        if (ModemFileName(name).compare(modemFileName, Qt::CaseInsensitive) == 0)
            return Take(name);
    return std::nullopt;
}
