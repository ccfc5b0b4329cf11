/*
 * Collects the values of the system information window from the session, the settings and the text
 * resources. Read is a single pass that changes no session value; it turns codes into names and
 * puts the same "unknown" text wherever a value is missing or out of range. The connection line is
 * built from the settings entry and the state of the serial port, not from the session.
 */
#include "SystemInformation.h"

#include "session/CSession.h"
#include "transport/ComPortSettings.h"

#include "l10n/FixedNames.h"
#include "l10n/Localisation.h"
#include "settings/SettingsTable.h"

namespace
{
enum TextId
{
    Unknown = 316,
    LocalAreaNetwork = 3043
};

QString SolasTypeName(int solasType, const QString &unknown)
{
    // The codes 1 to 3 are those that DecodeIdentity stores as the distress class; any other
    // number gives the caller's text for unknown.
    switch (solasType) {
    case 1:
        return QStringLiteral("Non-SOLAS without Distress");
    case 2:
        return QStringLiteral("Non-SOLAS with Distress");
    case 3:
        return QStringLiteral("SOLAS");
    default:
        return unknown;
    }
}
}

SystemInformation SystemInformation::Read(const CSession &session, SettingsTable &settings, bool serialOpen,
                                          const QString &versionText, const Localisation &texts)
{
    const QString unknown = texts.LoadResString(Unknown);
    SystemInformation info;
    info.programVersion = versionText;
    const FixedNames names([&texts](int id) { return texts.LoadResString(id); });
    info.mobileClass = names.MobileClassName(session.MobileType());
    info.model = names.ModelName(session.ProductModel());
    info.solasType = SolasTypeName(session.SolasType(), unknown);
    // The numeric version decides and the text version is shown, so a number below 1 hides
    // whatever the text holds.
    info.firmware = session.SwVerInt() >= 1 ? session.SwVerStr() : unknown;
    info.serialNumber = session.SerialNumber().isEmpty() ? unknown : session.SerialNumber();
    info.mobileNumber = session.MobileNumber() >= 1 ? QString::number(session.MobileNumber()) : unknown;
    // The entry's exact words: any other spelling is neither link.
    const QString host = settings.GetIniValue(QStringLiteral("[HOST Interface]"));
    // A "COM" entry with a closed port falls through to unknown. With an open one the text reads,
    // for example, "COM port /dev/ttyUSB0 @ 9600,n,8,1".
    if (host == QStringLiteral("COM") && serialOpen)
        info.connection = QStringLiteral("COM port ") + ComPortSettings::GetComPort(settings) + QStringLiteral(" @ ")
            + ComPortSettings::GetComSettings(settings);
    else if (host == QStringLiteral("LAN"))
        info.connection = texts.LoadResString(LocalAreaNetwork);
    else
        info.connection = unknown;
    return info;
}
