#pragma once

#include "WholeFile.h"

#include <QString>
#include <optional>

class Localisation;
class cErrorQueue;

// Reads and writes a text file as a whole, in the stored files' code page. The settings
// file and "DataPath.txt" go through it. A save lands whole or not at all.
class cFile
{
public:
    cFile(const Localisation &texts, cErrorQueue &queue, WholeFile::Saver save = WholeFile::Save);

    // The whole file as text; nothing when it is missing, unreadable or empty. Not reported.
    std::optional<QString> Load(const QString &path) const;

    // Writes text unchanged as the whole file. Without overwrite an existing file is kept
    // and the save fails. A failure is posted to the user: a full disk with the file that
    // could not be saved, any other error with its number, description and explanation.
    bool Save(const QString &path, const QString &text, bool overwrite);

    // True when a file, not a folder, is there.
    bool FileExists(const QString &path) const;

private:
    void ReportSaveFailure(const QString &path, const RuntimeError &error);

    const Localisation &m_texts;
    cErrorQueue &m_queue;
    WholeFile::Saver m_save;
};
