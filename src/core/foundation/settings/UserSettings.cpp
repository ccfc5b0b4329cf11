/*
 * Reads and writes text values by application, section and key, in a QSettings store or, in
 * embedded mode, in the settings table. ReadSetting and WriteSetting choose between the two by
 * m_embedded, while the other public reads and writes that name a store, ListSection and
 * DeleteApplication use QSettings in either mode. Changes to m_store go through Store, which syncs
 * at once and reports a failure to the message queue.
 */
#include "UserSettings.h"

#include "SettingsTable.h"

#include "logs/ErrorReport.h"
#include "logs/cErrorQueue.h"
#include "text/Conversions.h"

#include <QSettings>

// OpenStore reads m_settingsFile, so that member must stay declared before m_store: members are
// initialised in the order of their declaration.
UserSettings::UserSettings(const QString &settingsFile, SettingsTable &table, cErrorQueue &messages,
                           const Localisation &texts)
    : m_settingsFile(settingsFile), m_store(OpenStore()), m_table(table), m_messages(messages), m_texts(texts)
{
}

// Defined here, where QSettings is a complete type, because the header only declares it and the
// unique_ptr has to delete it.
UserSettings::~UserSettings() = default;

std::unique_ptr<QSettings> UserSettings::OpenStore() const
{
    // Without a file name QSettings finds its place from the organisation and application names of
    // QCoreApplication, so these must be set before this object is built.
    return m_settingsFile.isEmpty() ? std::make_unique<QSettings>()
                                    : std::make_unique<QSettings>(m_settingsFile, QSettings::IniFormat);
}

QString UserSettings::KeyPath(const QString &appName, const QString &section, const QString &key)
{
    return appName + u'/' + section + u'/' + key;
}

QString UserSettings::TableName(const QString &section, const QString &key)
{
    // The application's name is not part of the entry: "Config" and "Remote Password" give
    // "[Config_Remote Password]" for every application.
    return u'[' + section + u'_' + key + u']';
}

QString UserSettings::ReadSetting(const QString &appName, const QString &section, const QString &key,
                                  const QString &defaultValue) const
{
    if (m_embedded) {
        const QString value = m_table.GetIniValue(TableName(section, key));
        // The table answers a missing entry and an empty one alike, so both give the default.
        return value.isEmpty() ? defaultValue : value;
    }
    return ReadStoreSetting(appName, section, key, defaultValue);
}

double UserSettings::ReadNumberSetting(const QString &appName, const QString &section, const QString &key,
                                       const QString &defaultValue) const
{
    const QString text = ReadSetting(appName, section, key, defaultValue);
    // The default passes the same test, so a default that is no number gives 0 as well.
    return Conversions::IsNumeric(text) ? Conversions::LeadingNumber(text) : 0;
}

bool UserSettings::WriteSetting(const QString &appName, const QString &section, const QString &key, const QString &value)
{
    const QString procedure = QStringLiteral("WriteSetting");
    if (m_embedded) {
        if (m_table.SetIniValue(TableName(section, key), value, true))
            return true;
        ReportNotStored(procedure, m_table.FilePath());
        return false;
    }
    return WriteStoreSetting(appName, section, key, value);
}

QString UserSettings::ReadStoreSetting(const QString &appName, const QString &section, const QString &key,
                                       const QString &defaultValue) const
{
    return m_store->value(KeyPath(appName, section, key), defaultValue).toString();
}

bool UserSettings::WriteStoreSetting(const QString &appName, const QString &section, const QString &key, const QString &value)
{
    return Store(QStringLiteral("WriteSetting"), [&](QSettings &store) { store.setValue(KeyPath(appName, section, key), value); });
}

bool UserSettings::WriteStoreSettings(const QString &appName, const QString &section, const QList<QPair<QString, QString>> &values)
{
    return Store(QStringLiteral("WriteSetting"), [&](QSettings &store) {
        for (const auto &[key, value] : values)
            store.setValue(KeyPath(appName, section, key), value);
    });
}

bool UserSettings::WriteStoreSettingsApart(const QString &appName, const QString &section,
                                           const QList<QPair<QString, QString>> &values) const
{
    const std::unique_ptr<QSettings> store = OpenStore();
    for (const auto &[key, value] : values)
        store->setValue(KeyPath(appName, section, key), value);
    // setValue may only note the change in memory; sync carries it to the file, so the status is
    // asked after it.
    store->sync();
    return store->status() == QSettings::NoError;
}

QList<QPair<QString, QString>> UserSettings::ListSection(const QString &appName, const QString &section) const
{
    QList<QPair<QString, QString>> values;
    // The group shifts every key used on the shared m_store until endGroup, so a way out between
    // the two would misplace later reads and writes. childKeys lists the direct keys, not those of
    // nested groups.
    m_store->beginGroup(appName + u'/' + section);
    const QStringList keys = m_store->childKeys();
    for (const QString &key : keys)
        values.append({key, m_store->value(key).toString()});
    m_store->endGroup();
    return values;
}

bool UserSettings::DeleteApplication(const QString &appName)
{
    // Removes the whole group under the name. The name must not be empty, since QSettings takes an
    // empty key here as everything in the store.
    return Store(QStringLiteral("DeleteApplication"), [&](QSettings &store) { store.remove(appName); });
}

bool UserSettings::Store(const QString &procedure, const std::function<void(QSettings &)> &change)
{
    // A store keeps the first error it met for good. Opened afresh it judges this write by
    // its own outcome; values it could not store yet carry over, since both stores share
    // the one file's pending changes.
    if (m_store->status() != QSettings::NoError)
        m_store = OpenStore();
    change(*m_store);
    m_store->sync();
    if (m_store->status() == QSettings::NoError)
        return true;
    ReportNotStored(procedure, m_store->fileName());
    return false;
}

// The store tells only that it failed, not why.
void UserSettings::ReportNotStored(const QString &procedure, const QString &fileName)
{
    const RuntimeError error = RuntimeError::FromNumber(RuntimeError::PathFileAccessError);
    m_messages.PostMessageBox(ErrorReport::WithFileExplanation(m_texts, ErrorReport::Plain(m_texts, procedure, error), error.number, fileName),
                              QStringLiteral("Error"));
}
