#pragma once

#include "settings/SettingsTable.h"

#include <QString>

class ICommandSender;
class IUserPrompt;
class Localisation;
class cOutBox;

// "Request Confirmation" of the sent-items list: asks the transceiver for the delivery
// confirmation of one sent message with "co <reference> <LES>". Only one request may be
// outstanding; the settings entry "[ConfReq]" holds its file name, across restarts, until the
// transceiver reports the outcome. Everything is checked before anything is queued or written, and the
// entry and the line's status "ConfReq" are written only once the command is queued.
class ConfirmationRequest
{
public:
    static inline const QString &SettingName = SettingsTable::ConfirmationRequestName;

    struct Services
    {
        cOutBox &outbox;
        SettingsTable &settings;
        ICommandSender &commands;
        IUserPrompt *prompt;
        const Localisation &texts;
    };

    enum class Outcome
    {
        Queued,
        NotInIndex,         // "ConfReq of this message not possible"
        Outstanding,        // another request waits for its outcome
        ReferenceUnknown,   // the LES has not given the message a reference number yet
        ValueRefused,       // the reference or the LES is not one word of a command line
        NotQueued           // the command queue refused the command
    };

    explicit ConfirmationRequest(Services services) : m_services(services) {}

    // The message fileName as its row shows it: its LES and its reference number. Each
    // refusal is shown in a box titled "Confirmation Request".
    Outcome Request(const QString &fileName, const QString &les, const QString &refNo);

private:
    Outcome Refuse(Outcome outcome, const QString &text);

    Services m_services;
};
