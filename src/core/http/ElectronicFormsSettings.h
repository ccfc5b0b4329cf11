#pragma once

#include <QString>

class CConfiguration;
class UserSettings;

// The per-user settings of the electronic forms (section "ElectronicForms") and the folder
// of their pages.
namespace ElectronicFormsSettings
{
inline const QString Section = QStringLiteral("ElectronicForms");
inline const QString DefaultIp = QStringLiteral("127.0.0.1");
constexpr quint16 DefaultPort = 80;

// The data folder's sub-folder named by "Dir" ("html" unless set).
QString FormsFolder(const CConfiguration &configuration, const UserSettings &user);
// "LocalIP", "127.0.0.1" unless set.
QString LocalIp(const UserSettings &user);
// "LocalPort" as stored, "80" unless set.
QString LocalPortText(const UserSettings &user);
}
