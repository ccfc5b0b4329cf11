#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>

class Localisation;
class QSettings;
class SettingsTable;
class cErrorQueue;

// Per-user values by application, section and key, stored as text. Every reader gives its
// own default. On an embedded system the values live in the settings file instead, as the
// entry "[section_key]", so that everything is in one file.
class UserSettings
{
public:
    // settingsFile: an ini file to use (tests); empty for the platform's per-user store.
    // messages takes the report of a value that could not be stored; texts gives its wording.
    UserSettings(const QString &settingsFile, SettingsTable &table, cErrorQueue &messages, const Localisation &texts);
    ~UserSettings();

    // Switches to the settings-file store; only the start-up check turns it on.
    void SetEmbeddedMode(bool on) { m_embedded = on; }
    bool EmbeddedMode() const { return m_embedded; }

    QString ReadSetting(const QString &appName, const QString &section, const QString &key,
                        const QString &defaultValue) const;
    // A value read as a number; one that is no number counts as 0 (off).
    double ReadNumberSetting(const QString &appName, const QString &section, const QString &key,
                             const QString &defaultValue) const;
    // False when the value could not be stored; the user is told through the message queue.
    // The value still reads back for the rest of the run.
    bool WriteSetting(const QString &appName, const QString &section, const QString &key, const QString &value);

    // The platform's per-user store even on an embedded system, for a value that must never
    // move into the settings file.
    QString ReadStoreSetting(const QString &appName, const QString &section, const QString &key,
                             const QString &defaultValue) const;
    bool WriteStoreSetting(const QString &appName, const QString &section, const QString &key, const QString &value);
    // Several values of one section stored together, in one write of the store.
    bool WriteStoreSettings(const QString &appName, const QString &section, const QList<QPair<QString, QString>> &values);
    // The same from any thread, through a store of its own on the same file, so that the wait
    // for the disk stays off the windows' thread; a failure is only returned, not told.
    bool WriteStoreSettingsApart(const QString &appName, const QString &section,
                                 const QList<QPair<QString, QString>> &values) const;

    // Every key of a section with its value, in key order.
    QList<QPair<QString, QString>> ListSection(const QString &appName, const QString &section) const;
    // Removes every value of an application; false, with the user told, when that could not be stored.
    bool DeleteApplication(const QString &appName);

private:
    static QString KeyPath(const QString &appName, const QString &section, const QString &key);
    static QString TableName(const QString &section, const QString &key);
    std::unique_ptr<QSettings> OpenStore() const;
    bool Store(const QString &procedure, const std::function<void(QSettings &)> &change);
    void ReportNotStored(const QString &procedure, const QString &fileName);

    QString m_settingsFile;
    std::unique_ptr<QSettings> m_store;
    SettingsTable &m_table;
    cErrorQueue &m_messages;
    const Localisation &m_texts;
    bool m_embedded = false;
};
