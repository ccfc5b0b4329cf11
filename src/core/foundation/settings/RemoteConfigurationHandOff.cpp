/*
 * Decides whether a received text is a remote-configuration packet the user lets through, and has
 * such a packet carried out. Takes answers that question alone, and HandOff does not ask it again,
 * so a caller has to call Takes first. HandOff gives the text, the decoded password, the time and
 * the log to m_remote, then turns the outcome into one log line and one message box.
 */
#include "RemoteConfigurationHandOff.h"

#include "AppName.h"
#include "CConfiguration.h"
#include "PasswordEncoding.h"
#include "UserSettings.h"

#include "logs/cErrorQueue.h"
#include "logs/cLog.h"
#include "text/TextHelpers.h"

namespace
{
const QString Info = QStringLiteral("Info");
const QString RemoteLogFile = QStringLiteral("RemoteLog.txt");
const QString SeeRemoteLog = QStringLiteral("Please refer to 'RemoteLog.txt' for details.");
}

bool RemoteConfigurationHandOff::Takes(const QString &text) const
{
    // The packet test comes first, so the setting is read only for a text that holds one. A
    // missing setting reads as "1", allowed; a value that is no number reads as 0 and refuses.
    return m_remote->ExistConfig(text)
           && m_services.user.ReadNumberSetting(AppName, QStringLiteral("Settings"), QStringLiteral("AllowRemoteConfig"),
                                                QStringLiteral("1"))
                  != 0;
}

void RemoteConfigurationHandOff::HandOff(const QString &text, const QDateTime &transceiverUtc)
{
    using TextHelpers::CrLf;
    cLog log(m_services.configuration.DataPath(), m_services.clock);
    log.SetLogFile(RemoteLogFile);
    const QString stored = m_services.user.ReadSetting(AppName, QStringLiteral("Config"), QStringLiteral("Remote Password"), {});
    const QString password = PasswordEncoding::HexDecodeInverted(stored).value_or(QString());
    const IRemoteConfiguration::Outcome outcome = m_remote->DecodeAndProcess(text, password, transceiverUtc, log);

    cErrorQueue &messages = m_services.messages;
    // The password is judged before the processed flag, so a refused packet is told apart from one
    // that was accepted but failed.
    if (!outcome.passwordOk) {
        log.Log(QStringLiteral("Error: Remote configuration failed. Password not valid "));
        messages.PostMessageBox(QStringLiteral("Error: Remote configuration failed. Password not valid.") + CrLf + SeeRemoteLog, Info);
    } else if (outcome.processed) {
        log.Log(QStringLiteral("Remote configuration completed successfully"));
        messages.PostMessageBox(QStringLiteral("Remote configuration completed successfully."), Info);
    } else {
        log.Log(QStringLiteral("Error: Remote configuration failed"));
        messages.PostMessageBox(QStringLiteral("Error: Remote configuration failed.") + CrLf + SeeRemoteLog, Info);
    }
}
