#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <memory>

class QSettings;
class SettingsTable;

// Per-user values by application, section and key, stored as text. Every reader gives its
// own default. On an embedded system the values live in the settings file instead, as the
// entry "[section_key]", so that everything is in one file.
class UserSettings
{
public:
    // settingsFile: an ini file to use (tests); empty for the platform's per-user store.
    UserSettings(const QString &settingsFile, SettingsTable &table);
    ~UserSettings();

    // Switches to the settings-file store; only the start-up check turns it on.
    void SetEmbeddedMode(bool on) { m_embedded = on; }
    bool EmbeddedMode() const { return m_embedded; }

    QString ReadSetting(const QString &appName, const QString &section, const QString &key,
                        const QString &defaultValue) const;
    void WriteSetting(const QString &appName, const QString &section, const QString &key, const QString &value);

    // Every key of a section with its value, in key order.
    QList<QPair<QString, QString>> ListSection(const QString &appName, const QString &section) const;
    // Removes every value of an application.
    void DeleteApplication(const QString &appName);

private:
    static QString KeyPath(const QString &appName, const QString &section, const QString &key);
    static QString TableName(const QString &section, const QString &key);

    std::unique_ptr<QSettings> m_store;
    SettingsTable &m_table;
    bool m_embedded = false;
};
