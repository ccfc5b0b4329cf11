#pragma once

#include "OutboxIndex.h"

#include <QString>
#include <optional>

// One report of the transceiver on a message it was given by "tx", as read from an answer to
// the status poll: what it says of the message, and what it makes of the message's sent-items
// line once the line it is about is known.
struct UnitReport
{
    enum class Kind : quint8
    {
        Taken,            // INFO 82: taken for transmission under the unit's own file name
        Failed,           // INFO 80: the transmission failed
        Sent,             // INFO 81: sent to the LES, with its reference number
        DeliveryFailed,   // INFO 140: the LES could not deliver it
        Delivered         // INFO 141: the LES delivered it
    };

    Kind kind = Kind::Taken;
    int code = 0;
    // n of the unit's file "OUT.nnn" the record names; -1 when it names none.
    int number = -1;
    QString unitFile;
    QString reference;
    // The LES a delivery report names, by number; nothing when it names none.
    std::optional<qint64> les;
    // The whole record, for the logs and for the names of files it may hold.
    QString record;
    // The status it gives a line, where that does not depend on the line: "Failed" for INFO
    // 80, the delivery report's status for 140 and 141.
    QString status;
    OutboxIndex::Change change;

    bool IsOutcome() const { return kind == Kind::Failed || kind == Kind::Sent; }
    bool IsDelivery() const { return kind == Kind::DeliveryFailed || kind == Kind::Delivered; }
};
