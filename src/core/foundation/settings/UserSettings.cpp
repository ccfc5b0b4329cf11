#include "UserSettings.h"

#include "SettingsTable.h"

#include <QSettings>

UserSettings::UserSettings(const QString &settingsFile, SettingsTable &table)
    : m_store(settingsFile.isEmpty() ? std::make_unique<QSettings>()
                                     : std::make_unique<QSettings>(settingsFile, QSettings::IniFormat)),
      m_table(table)
{
}

UserSettings::~UserSettings() = default;

QString UserSettings::KeyPath(const QString &appName, const QString &section, const QString &key)
{
    return appName + u'/' + section + u'/' + key;
}

QString UserSettings::TableName(const QString &section, const QString &key)
{
    return u'[' + section + u'_' + key + u']';
}

QString UserSettings::ReadSetting(const QString &appName, const QString &section, const QString &key,
                                  const QString &defaultValue) const
{
    if (m_embedded) {
        const QString value = m_table.GetIniValue(TableName(section, key));
        return value.isEmpty() ? defaultValue : value;
    }
    return m_store->value(KeyPath(appName, section, key), defaultValue).toString();
}

void UserSettings::WriteSetting(const QString &appName, const QString &section, const QString &key, const QString &value)
{
    if (m_embedded) {
        m_table.SetIniValue(TableName(section, key), value, true);
        return;
    }
    m_store->setValue(KeyPath(appName, section, key), value);
    m_store->sync();
}

QList<QPair<QString, QString>> UserSettings::ListSection(const QString &appName, const QString &section) const
{
    QList<QPair<QString, QString>> values;
    m_store->beginGroup(appName + u'/' + section);
    const QStringList keys = m_store->childKeys();
    for (const QString &key : keys)
        values.append({key, m_store->value(key).toString()});
    m_store->endGroup();
    return values;
}

void UserSettings::DeleteApplication(const QString &appName)
{
    m_store->remove(appName);
    m_store->sync();
}
