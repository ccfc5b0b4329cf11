#pragma once

#include "SendComposedMessage.h"

#include <QHash>
#include <QStringList>
#include <optional>

// The composed messages of the last sends, by the out-file names of their transmissions, so
// that one stopped before its "tx" went out can be given back to the crew. Each transmission
// keeps the subject, the text and only the recipients of its own group: what went out in the
// others is never given back to be sent twice. Only the last sends are kept: one stopped long
// after it was passed on is told, not given back.
class MessagesOnTheirWay
{
public:
    static constexpr qsizetype Kept = 32;

    // How the send dialog passed the message on: the transmissions sent, and their names.
    void Remember(const SendOutcome &sent, const ComposedMessage &message);
    // The message of that transmission, with its group's recipients, forgotten as it is given.
    std::optional<ComposedMessage> Take(const QString &outFileName);
    // The same for the transmission whose file the transceiver knows as modemFileName.
    std::optional<ComposedMessage> TakeByModemFileName(const QString &modemFileName);

private:
    QHash<QString, ComposedMessage> m_messages;
    QStringList m_order;   // oldest first
};
