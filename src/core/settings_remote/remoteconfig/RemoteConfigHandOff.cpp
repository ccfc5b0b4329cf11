/*
 * Takes a received text from the permission setting through decoding to execution and tells the
 * user how it ended. cRemoteConfig needs the password and the UTC time before DecodeConfig is
 * called, and the packet it returns goes on to cRemoteConfigProcess only when it is well formed
 * and its digest matched. Both stages share one log file.
 */
#include "RemoteConfigHandOff.h"

#include "cRemoteConfig.h"
#include "cRemoteConfigProcess.h"

#include "session/CSession.h"

#include "logs/cErrorQueue.h"
#include "logs/cLog.h"
#include "settings/AppName.h"
#include "settings/CConfiguration.h"
#include "passwords/IRemotePassword.h"
#include "settings/UserSettings.h"
#include "text/TextHelpers.h"

namespace
{
using TextHelpers::CrLf;
const QString Info = QStringLiteral("Info");
const QString SeeRemoteLog = QStringLiteral("Please refer to 'RemoteLog.txt' for details.");

QString OrUnknown(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("unknown") : text;
}
}

bool RemoteConfigHandOff::ExistConfig(const QString &text) const
{
    return cRemoteConfig::ExistConfig(text);
}

bool RemoteConfigHandOff::Allowed() const
{
    return m_services.user.ReadNumberSetting(AppName, QStringLiteral("Settings"), QStringLiteral("AllowRemoteConfig"), QStringLiteral("1")) != 0;
}

// The result says whether the packet was taken, not whether it worked: it is false only when
// remote configuration is not allowed, and true after a malformed packet, a wrong password or a
// failed command too.
bool RemoteConfigHandOff::HandOff(const QString &text, const PacketOrigin &origin)
{
    if (!Allowed())
        return false;
    cLog log(m_commands.configuration.DataPath(), m_commands.clock, m_commands.texts);
    log.SetLogFile(LogFileName);
    cRemoteConfig config(log);
    config.SetPassword(m_services.password.RemotePassword());
    // Before its first status the transceiver's clock reads 1970: no digest can be checked.
    if (m_services.session.SystemTimeSet()) {
        const QDateTime utc = m_services.session.SystemTime().toUTC();
        config.SetUTCTime(utc.time());
        config.SetUTCDate(utc.date());
    }
    // If no time was set above, the decoder holds an invalid date and time and answers with
    // PasswordOK false.
    const RemoteConfigPacket packet = config.DecodeConfig(text);

    cErrorQueue &messages = m_services.messages;
    // Malformed has to be tested first: the decoder returns such a packet before it checks the
    // password, so PasswordOK is false there too and the user would be told of a wrong password.
    if (packet.Malformed) {
        log.Log(QStringLiteral("Error: Remote configuration failed"));
        messages.PostMessageBox(QStringLiteral("Error: Remote configuration failed.") + CrLf + SeeRemoteLog, Info);
        return true;
    }
    if (!packet.PasswordOK) {
        log.Log(QStringLiteral("Error: Remote configuration failed. Password not valid "));
        messages.PostMessageBox(QStringLiteral("Error: Remote configuration failed. Password not valid.") + CrLf + SeeRemoteLog, Info);
        return true;
    }

    // The digest covers only the hour and the password, so a packet seen on its way could be
    // sent again within the hour: where every accepted one came from stays on record.
    log.Log(QStringLiteral("Packet accepted from ") + origin.file + QStringLiteral(", LES ") + OrUnknown(origin.les)
            + QStringLiteral(", reference ") + OrUnknown(origin.reference));
    cRemoteConfigProcess process(m_commands);
    process.SetLogFile(LogFileName);
    // A packet without commands also counts as completed; one failed command makes the result
    // false although the others were run.
    if (process.ProcessConfig(packet)) {
        log.Log(QStringLiteral("Remote configuration completed successfully"));
        messages.PostMessageBox(QStringLiteral("Remote configuration completed successfully."), Info);
    } else {
        log.Log(QStringLiteral("Error: Remote configuration failed"));
        messages.PostMessageBox(QStringLiteral("Error: Remote configuration failed.") + CrLf + SeeRemoteLog, Info);
    }
    return true;
}
