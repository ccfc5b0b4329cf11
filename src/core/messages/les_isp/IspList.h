#pragma once

#include "IspRecord.h"

#include "logs/RuntimeError.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

class cErrorQueue;
class IUserPrompt;
class Localisation;

// The e-mail service providers of "isp.dat" in the data folder, held in memory for the whole
// run. Message formatting looks providers up by name; the provider editor changes the list
// and saves it when the user confirms.
//
// The file is Windows-1252 text with CR LF line ends: the line "VERSION 116", then one line
// per provider with its 16 elements in order, each followed by "|". Line breaks in the
// message prefix and the delimiter are kept as markers ("<CR>", "<LF>").
class IspList
{
public:
    static inline const QString FileName = QStringLiteral("isp.dat");
    static inline const QString BackupFileName = QStringLiteral("isp.dat.bak");
    // The settings entry that names the default provider.
    static inline const QString DefaultIspEntry = QStringLiteral("[Default ISP]");
    static constexpr int FileVersion = 116;

    // Queued when a file that cannot be used as it is was kept as the backup.
    static inline const QString ReplacedNotice = QStringLiteral(
        "The service provider file isp.dat could not be read and was saved as isp.dat.bak; "
        "the built-in service providers are used.");
    static inline const QString PartlyReadNotice = QStringLiteral(
        "Some lines of the service provider file isp.dat could not be read completely; "
        "the file was saved as isp.dat.bak.");
    static inline const QString NoBackupNotice = QStringLiteral(
        "The service provider file isp.dat could not be read completely and could not be saved as "
        "isp.dat.bak; it is left unchanged.");

    // prompt shows errors of the editor's own actions at once; messages takes the reports of
    // work nobody is watching; texts gives the localised reports.
    IspList(QString dataPath, IUserPrompt *prompt, cErrorQueue &messages, const Localisation &texts);

    QString FilePath() const;
    QString BackupFilePath() const;

    // Loads the file. A missing or empty file is rebuilt from the built-in providers. A file
    // of an older layout or without its version line is first kept as the backup, then
    // replaced by the built-in providers; a current file with damaged lines is read as far as
    // it goes and kept as the backup too, so the next save cannot silently lose what the user
    // had. A file that cannot be read is left alone and its error returned to the caller.
    std::optional<RuntimeError> ReadIspFile();
    // ReadIspFile, with a file that cannot be read shown at once; false then.
    bool ReadIspFileShowingError();
    // Writes the whole list, atomically: a failed write keeps the old file. A full disk is
    // queued, any other failure shown at once. False when the file was not written.
    bool WriteIspFile();
    // Replaces the list by the 13 built-in providers.
    void ReadDefaultIspData();
    // On a first run: the file of the built-in providers, when none is there.
    void WriteDefaultFileIfMissing();
    // Parses one file line into the record at index.
    void LineToIsp(const QString &line, int index);
    // Whether a text is a whole file of the current layout, as it may replace the file: the
    // version line first, then only whole provider lines (blank lines aside).
    static bool IsCompleteFile(const QString &text);

    // The index of the first provider of that name (exact case); -1 when there is none.
    int GetISPData(const QString &name) const;
    // Element 1..16 of the named provider, line-break markers decoded; empty when the name
    // or the element does not exist.
    QString GetISPElement(const QString &name, int element) const;
    // Replaces the provider of the record's name or appends it; returns its index. Texts are
    // made fit for the file: "|" is dropped everywhere, a line break becomes a blank except in
    // the message prefix and the delimiter, whose markers are decoded.
    int SetISPData(const IspRecord &record);
    // Removes the first provider of that name: 1, or -1 when there is none.
    int DeleteIsp(const QString &name);

    // The debug view of the list: every provider name followed by CR LF.
    QString DumpIspList() const;

    const QList<IspRecord> &Records() const { return m_ispList; }

private:
    void ReplaceWithDefaults(const QByteArray &original);
    bool KeepBackup(const QByteArray &original, const QString &notice);

    QString m_dataPath;
    IUserPrompt *m_prompt;
    cErrorQueue &m_messages;
    const Localisation &m_texts;
    QList<IspRecord> m_ispList;
};
