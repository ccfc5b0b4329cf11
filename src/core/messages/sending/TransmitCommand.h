#pragma once

#include "session/CommandLine.h"
#include "sent/ModemFileName.h"

#include <QString>

// The transmit command "tx" for one uploaded file with its options: the LES (-c), the
// service (-s), the destination type (-t), the presentation code (-l), the destination
// parameter (-e, when there is one), distress priority (-a), no printing at the destination
// (-n) and a delivery confirmation asked for (-v).
struct TransmitCommand
{
    QString file;
    QString les;
    QString service;
    quint8 destinationType = 0;
    quint8 presentationCode = 0;
    QString destinationParameter;
    bool distress = false;
    bool printMessage = false;
    bool requestConfirmation = false;

    CommandLine Line() const;
    // The command line without its line ending; empty when a part was refused.
    QString Text() const;
    // Every part that goes on the command line is one word (CommandLine), so nothing a form, a
    // packet or the address book gives can end the line early, start another or add an option.
    bool IsSafe() const;
};
