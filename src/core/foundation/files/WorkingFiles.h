#pragma once

#include "DataFolders.h"

#include <QString>

class Localisation;
class SettingsTable;
class cErrorQueue;

// The start-up check of the data folder: the settings file, the LES lists and the service
// providers exist, every data folder exists (or its fallback under the data folder takes its
// place, with a notice), and the empty index files exist. Files that are there are not
// examined.
class WorkingFiles
{
public:
    WorkingFiles(QString dataPath, SettingsTable &settings, cErrorQueue &messages,
                 const Localisation &texts);

    // The folders as the settings name them.
    DataFolders FoldersFromSettings();

    // Creates what is missing; folders may be replaced by their fallbacks.
    void CheckWorkingFiles(DataFolders &folders);

    // The same for the sent-items folder and its empty index alone, when the folder went
    // missing while the program runs.
    void CheckOutboxFolder(DataFolders &folders);

private:
    void CheckFolder(QString &folder, const QString &entry, const QString &fallbackName, int noticeId);
    QString Resolve(const QString &folder) const;

    QString m_dataPath;
    SettingsTable &m_settings;
    cErrorQueue &m_messages;
    const Localisation &m_texts;
};
