#pragma once

#include "RecipientMatrix.h"
#include "TransmissionServices.h"

#include <QString>
#include <QStringList>

class CMessage;

// What the user chose in the send dialog.
struct SendChoices
{
    bool requestConfirmation = false;
    bool printMessage = false;
    bool desEncrypted = false;
};

// How a send went: the files of the transmissions queued, the names each field had in
// them, and the step that ended the send early, if one did. A group whose file could not be
// kept in the sent-items folder is not uploaded: the upload is made from that file.
struct SendOutcome
{
    enum class Step
    {
        None,
        LesUsed,            // no LES in the last ocean region; textId says which
        ConvertAddresses,
        FormatMessage,
        SaveFileInOutBox,
        TransferMessage,
        SendMessage,
        WriteOutLog
    };

    QStringList sentFiles;
    QStringList queuedNames[3];   // by kind: To, Cc, Bcc
    Step stoppedAt = Step::None;
    int textId = 0;
};

// The send dialog's OK: the matrix of names becomes the message's recipients and aliases, and
// one transmission goes out per recipient group, in the order the groups come out of it,
// each through all its steps before the next; the first step that fails ends the send. The
// message's Status ends at CMessage::StatusStop. A distress-priority message is one
// transmission.
SendOutcome SendMessageGroups(const TransmissionServices &services, CMessage &message, RecipientMatrix names,
                              const SendChoices &choices);
