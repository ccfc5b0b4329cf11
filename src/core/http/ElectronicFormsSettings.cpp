/*
 * Reads the per-user settings of the forms, each with the default used while nothing is stored. No
 * value is kept here, so each call asks the settings again.
 */
#include "ElectronicFormsSettings.h"

#include "settings/AppName.h"
#include "settings/CConfiguration.h"
#include "settings/UserSettings.h"

#include <QDir>

namespace ElectronicFormsSettings
{
QString FormsFolder(const CConfiguration &configuration, const UserSettings &user)
{
    // QDir::filePath returns an absolute "Dir" unchanged, without the data folder in front.
    return QDir(configuration.DataPath()).filePath(user.ReadSetting(AppName, Section, QStringLiteral("Dir"), QStringLiteral("html")));
}

QString LocalIp(const UserSettings &user)
{
    return user.ReadSetting(AppName, Section, QStringLiteral("LocalIP"), DefaultIp);
}

QString LocalPortText(const UserSettings &user)
{
    return user.ReadSetting(AppName, Section, QStringLiteral("LocalPort"), QString::number(DefaultPort));
}
}
