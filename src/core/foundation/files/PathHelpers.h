#pragma once

#include <QString>

class IUserPrompt;
class Localisation;
class cErrorQueue;

// Joining file names to folders, testing for files and folders and reading a whole file.
// Stored names are found without regard to letter case. An unexpected error of a test is
// shown at once; a failed read is queued for the user.
class PathHelpers
{
public:
    PathHelpers(IUserPrompt *prompt, const Localisation &texts, cErrorQueue &messages);

    // path followed by the platform's separator unless it already ends in one ("/" also
    // counts); an empty path gives the separator alone.
    static QString AddBackslash(const QString &path);

    // Whether a file (not a folder) exists under path.
    bool CheckFileExists(const QString &path) const;
    // Whether a folder exists under path.
    bool CheckDirExists(const QString &path) const;

    // The whole file, each byte one character (Windows-1252, as the stores are written);
    // empty when the file is absent or cannot be read.
    QString GetFileContent(const QString &path) const;

private:
    enum class EntryKind
    {
        File,
        Folder
    };
    bool Exists(const QString &path, EntryKind kind, const QString &procedure) const;

    IUserPrompt *m_prompt;
    const Localisation &m_texts;
    cErrorQueue &m_messages;
};
