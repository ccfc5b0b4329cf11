#pragma once

#include <QtGlobal>

// Where one message stands in one history of the unit: what the unit did with it so far.
struct MessageState
{
    enum Stage : quint8
    {
        Queued,      // accepted, not taken yet
        MaybeQueued, // as Queued, if the unit accepted it at all: decided when the next take needs it
        // Taken at once when heard, if the unit accepted it: which of these it accepted, and so
        // their numbers, is decided when a report needs it, in the order heard.
        MaybeTaken,
        Taken,       // taken, no outcome yet: the unit holds it
        Failed,      // INFO 80 made
        Sent,        // INFO 81 made; a delivery report may follow
        Delivered,   // INFO 140 or 141 made
        Gone         // never in the unit, or lost in a restart
    };
    enum Flag : quint8
    {
        // Gone, MaybeTaken: the unit certainly accepted it (in every history this one stands for).
        WasAccepted = 1,
        // Gone: it may have been sent just before a restart lost its INFO 81 with the rest.
        MaySent = 2,
        // Sent, Delivered: the reference holds a value.
        ReferenceKnown = 4,
        // MaybeTaken: a whole answer came after the take without its INFO 82, so the unit left
        // it out if it took the message.
        Quiet = 8,
        // Failed, Sent, Delivered: an outcome report read was about it here, and was given up
        // (other histories gave it to another message): its outcome was read all the same.
        OutcomeRead = 16
    };

    Stage stage = Queued;
    quint8 flags = 0;
    // Taken and later: the number the unit gave it, 1 to 999; 0 while the count is not known,
    // when rank says the how-manieth take it was since the count was last known.
    qint16 number = 0;
    qint32 rank = 0;
    // The read after which it came to its stage (or, queued, became the next to be taken): what a
    // time of unread output since may have hidden.
    qint32 since = 0;
    // Sent, Delivered: the reference (an index into the references read) and the count of
    // references read before it was given.
    qint32 reference = -1;
    qint32 referenceAt = -1;

    bool Holds() const { return stage == Queued || stage == MaybeQueued || stage == MaybeTaken || stage == Taken; }
    bool Waits() const { return stage == Queued || stage == MaybeQueued; }
    bool Has(Flag flag) const { return flags & flag; }
    friend bool operator==(const MessageState &, const MessageState &) = default;
};
