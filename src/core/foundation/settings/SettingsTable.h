#pragma once

#include "logs/RuntimeError.h"
#include "text/TextCodec.h"

#include <QList>
#include <QString>
#include <optional>

class IUserPrompt;
class Localisation;
class cErrorQueue;

// The settings file "Brevanto.ini" in the data folder, held in memory for the whole run.
//
// The file is a list of entries: a name line in square brackets, then one value line, then
// a blank line. "[Signature]" is the one entry whose value spans lines, up to a line that
// reads "[End Of Signature]"; a signature line that reads so itself is stored behind one
// more backslash and read back without it. Names keep their brackets and compare with exact
// case; the first of two equal names wins. Only bracketed names are read back, so every name
// is given with its brackets; the one entry earlier versions wrote without them, "ConfReq", is
// read back under "[ConfReq]". The file is text in the code page of the interface's language
// (Windows Cyrillic in Russian), CR LF line ends.
class SettingsTable
{
public:
    struct Entry
    {
        QString Name;
        QString Value;
    };

    static inline const QString FileName = QStringLiteral("Brevanto.ini");
    static inline const QString BackupFileName = QStringLiteral("Brevanto.ini.bak");
    static inline const QString SignatureName = QStringLiteral("[Signature]");
    static inline const QString EndOfSignature = QStringLiteral("[End Of Signature]");

    // Written by earlier versions without brackets; read back under the name with them.
    static inline const QString ConfirmationRequestName = QStringLiteral("[ConfReq]");

    // prompt shows read errors at once; messages takes the notice about a damaged file;
    // texts gives that notice and the file-error explanations in the crew's language.
    SettingsTable(QString dataPath, IUserPrompt *prompt, cErrorQueue &messages, const Localisation &texts);

    QString FilePath() const;
    QString BackupFilePath() const;

    // Loads the file, writing the default file first when it is missing. After a read
    // failure the error is shown once and the table counts as loaded, but it is never
    // written back, so a partial table cannot replace the user's file. A file with text the
    // table cannot keep (text outside any entry, a signature without its end) is read as far
    // as it goes and first kept as the backup, with a notice; when that fails the file is
    // never written back either.
    void ReadIniFile();
    // Writes the whole table; false when nothing was written (never loaded, protected after
    // a read failure, or the write failed, in which case the old file stays as it was).
    bool WriteIniFile();
    // WriteIniFile unless the file holds the table already, byte for byte: then nothing is
    // written, and nothing waits for the disk.
    bool WriteIniFileUnlessWritten();
    // Why the last WriteIniFile wrote nothing, when the file could not be written; nothing
    // after a write that went through or one the table refused (never loaded, protected).
    const std::optional<RuntimeError> &LastWriteError() const { return m_lastWriteError; }
    // Writes the default settings file.
    bool CreateIniFile104();
    // The code page the file is read and written in: that of the language it was read in, so
    // that what was read is written back as it came.
    CodePage FilePage() const;
    // The file was converted to another code page: it is written in that one from now on.
    void SetFilePage(CodePage page);
    // The name of the entry that line (counted from 0) of the file's lines belongs to: its
    // name line, its value or a line of the signature; empty for a line outside any entry.
    static QString EntryAtLine(const QStringList &lines, qsizetype line);

    QString GetIniValue(const QString &name);
    // Sets the first entry of that name or appends one; with save the file is rewritten at
    // once. A line break in a one-line value becomes a blank, so the file stays readable.
    // False only when a requested save failed.
    bool SetIniValue(const QString &name, const QString &value, bool save);

    const QList<Entry> &Entries();
    bool IsLoaded() const { return m_loaded; }

private:
    struct ParsedEntry
    {
        Entry entry;
        qsizetype firstLine;   // the name line
        qsizetype endLine;     // the line after the entry's last
    };
    struct ParsedFile
    {
        QList<ParsedEntry> entries;
        bool damaged = false;   // text outside any entry, or a signature without its end
    };
    static ParsedFile Parse(const QStringList &lines);

    void EnsureLoaded();
    // The whole table as the file holds it.
    QByteArray FileBytes() const;
    void ReportError(const QString &procedure, int number, const QString &description);
    void KeepBackup(const QByteArray &original);

    QString m_dataPath;
    IUserPrompt *m_prompt;
    cErrorQueue &m_messages;
    const Localisation &m_texts;
    QList<Entry> m_entries;
    bool m_loaded = false;
    bool m_fileProtected = false;   // the file is not to be written in this run
    std::optional<RuntimeError> m_lastWriteError;
    std::optional<CodePage> m_readPage;
};
