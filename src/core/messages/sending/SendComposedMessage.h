#pragma once

#include "SendMessageGroups.h"

#include <QString>

// The message of the main window's compose fields as the send dialog's OK takes it: the
// recipient fields hold address-book names, each followed by ";".
struct ComposedMessage
{
    QString fields[3];   // To, Cc, Bcc
    QString subject;
    QString text;
};

// How the send went, and what the recipient fields are to hold afterwards: nothing after a
// whole send; after one that stopped part-way, only the names whose transmission was not
// queued, so that sending again never sends a paid message twice; after a send refused for
// names the address book does not know, or for letters the message files or a 5-bit or 7-bit
// presentation cannot hold, the fields as typed.
struct ComposedSendResult
{
    SendOutcome outcome;
    QString fields[3];
};

// Sorts the names of the three fields into the recipient matrix and sends one transmission
// per recipient group (SendMessageGroups).
ComposedSendResult SendComposedMessage(const TransmissionServices &services, const ComposedMessage &message,
                                       const SendChoices &choices);
