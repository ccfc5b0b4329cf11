#pragma once

#include <QString>
#include <optional>

class CConfiguration;
class IUserPrompt;
class Localisation;
class SettingsTable;
class UserSettings;

// How the send dialog opens: the editor's text to send, the print box as the user left it
// last, and the LES the message will go through. The confirmation box follows the choice the
// dialog itself stores.
struct SendDialogPresets
{
    bool textInEditor = true;
    bool print = false;
    QString defaultLesLabel;        // "021, Station name"
    QString defaultEmailLesLabel;   // "Provider (LES 021)", the word LES in the user's language
};

// The editor's message is to be sent: without any recipient the user is told so at once and
// nothing opens; otherwise the presets of the send dialog.
std::optional<SendDialogPresets> SendCurrentMessage(const QString &to, const QString &cc, const QString &bcc,
                                                    IUserPrompt *prompt, const Localisation &texts, const UserSettings &user,
                                                    SettingsTable &settings, const CConfiguration &configuration);
