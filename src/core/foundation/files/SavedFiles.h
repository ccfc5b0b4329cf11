#pragma once

#include "WholeFile.h"

#include <QString>

class IUserPrompt;
class Localisation;
class SettingsTable;
class cErrorQueue;
struct DataFolders;

// Texts the user saves to a file of his choice (a message, the editor, a status report), and
// the folder the next Save-as dialog opens in: the folder of the file saved last, kept as
// "[Saved files]" of the settings file.
class SavedFiles
{
public:
    // saver: how a file is written; tests hand in one that meets a full disk.
    SavedFiles(DataFolders &folders, SettingsTable &settings, const Localisation &texts, cErrorQueue &messages,
               IUserPrompt *prompt, WholeFile::Saver saver = WholeFile::Save);

    // The folder the dialog opens in: startFolder, or the folder of the file saved last when
    // the caller gives none.
    QString StartFolder(const QString &startFolder) const;

    // Writes the text to the file (an existing one is replaced) in the program's code page;
    // the folder of the next Save-as changes only when the file was written. The error that
    // kept it from being written, told to nobody.
    std::optional<RuntimeError> WriteText(const QString &path, const QString &text);
    // WriteText, its failure told the user: a letter the code page has no byte for is named at
    // once and nothing is written; a full disk is queued, any other failure shown at once.
    bool SaveText(const QString &path, const QString &text);

private:
    DataFolders &m_folders;
    SettingsTable &m_settings;
    const Localisation &m_texts;
    cErrorQueue &m_messages;
    IUserPrompt *m_prompt;
    WholeFile::Saver m_saver;
};
