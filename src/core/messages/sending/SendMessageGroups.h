#pragma once

#include "RecipientMatrix.h"
#include "TransmissionServices.h"

#include "logs/RuntimeError.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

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
// kept in the sent-items folder is not uploaded: the upload is made from that file. Nor is
// one whose line could not be written to the index: what is uploaded is always listed.
struct SendOutcome
{
    enum class Step
    {
        None,
        UnknownNames,       // unknownNames are not in the address book; nothing was sent
        Unencodable,        // the message files' code page has no byte for unencodable; nothing was sent
        BeyondSevenBits,    // sevenBitNames are sent to in 5 or 7 bits, which cannot carry unencodable; nothing was sent
        LesUsed,            // no LES in the last ocean region; textId says which
        ConvertAddresses,
        FormatMessage,
        SaveFileInOutBox,   // sentItemsError says why
        TransferMessage,
        SendMessage,
        WriteOutLog         // sentItemsError says why
    };

    QStringList sentFiles;
    QList<std::array<QStringList, 3>> sentNames;   // each transmission's names by kind, as sentFiles
    QStringList queuedNames[3];   // by kind: To, Cc, Bcc
    Step stoppedAt = Step::None;
    int textId = 0;
    QStringList unknownNames;
    QString unencodable;          // the letters, each once, separated by blanks
    QStringList sevenBitNames;
    std::optional<RuntimeError> sentItemsError;
};

// The send dialog's OK: the matrix of names becomes the message's recipients and aliases, and
// one transmission goes out per recipient group, in the order the groups come out of it,
// each through all its steps before the next; the first step that fails ends the send. A
// group's index line is written before its upload and "tx" are queued, so nothing goes out
// that the sent items do not show. The
// message's Status ends at CMessage::StatusStop. A distress-priority message is one
// transmission.
SendOutcome SendMessageGroups(const TransmissionServices &services, CMessage &message, RecipientMatrix names,
                              const SendChoices &choices);
