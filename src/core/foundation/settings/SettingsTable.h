#pragma once

#include <QList>
#include <QString>

class IUserPrompt;
class Localisation;

// The settings file "Brevanto.ini" in the data folder, held in memory for the whole run.
//
// The file is a list of entries: a name line in square brackets, then one value line, then
// a blank line. "[Signature]" is the one entry whose value spans lines, up to a line that
// reads "[End Of Signature]"; a signature line that reads so itself is stored behind one
// more backslash and read back without it. Names keep their brackets and compare with exact
// case; the first of two equal names wins. Only bracketed names are read back, so an entry
// set under a name without brackets lasts only for the run.
class SettingsTable
{
public:
    struct Entry
    {
        QString Name;
        QString Value;
    };

    static inline const QString FileName = QStringLiteral("Brevanto.ini");
    static inline const QString SignatureName = QStringLiteral("[Signature]");
    static inline const QString EndOfSignature = QStringLiteral("[End Of Signature]");

    // prompt shows read errors at once; texts gives the file-error explanations.
    SettingsTable(QString dataPath, IUserPrompt *prompt, const Localisation &texts);

    QString FilePath() const;

    // Loads the file, writing the default file first when it is missing. After a read
    // failure the error is shown once and the table counts as loaded, but it is never
    // written back, so a partial table cannot replace the user's file.
    void ReadIniFile();
    // Writes the whole table; false when nothing was written (never loaded, protected after
    // a read failure, or the write failed, in which case the old file stays as it was).
    bool WriteIniFile();
    // Writes the default settings file.
    bool CreateIniFile104();

    QString GetIniValue(const QString &name);
    // Sets the first entry of that name or appends one; with save the file is rewritten at
    // once. A line break in a one-line value becomes a blank, so the file stays readable.
    // False only when a requested save failed.
    bool SetIniValue(const QString &name, const QString &value, bool save);

    const QList<Entry> &Entries();
    bool IsLoaded() const { return m_loaded; }

private:
    void EnsureLoaded();
    void ReportError(const QString &procedure, int number, const QString &description);

    QString m_dataPath;
    IUserPrompt *m_prompt;
    const Localisation &m_texts;
    QList<Entry> m_entries;
    bool m_loaded = false;
    bool m_readFailed = false;
};
