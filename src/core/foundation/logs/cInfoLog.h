#pragma once

#include "InfoLogEntry.h"

#include "files/WholeFile.h"

#include <QList>
#include <QString>
#include <functional>

class Localisation;
class cErrorLog;
class cErrorQueue;

// "InfoLog.txt" in the data folder: the transceiver's INFO and ERROR reports and a few events
// of the program, newest line first, at most 500 lines. A line holds the time
// "yyyy-mm-dd hh:nn:ss", the severity, the code and the text, separated by the character
// with code 2. The file is rewritten whole each time, so a failure keeps the old log.
class cInfoLog
{
public:
    static inline const QString FileName = QStringLiteral("InfoLog.txt");
    static constexpr int MaxLines = 500;
    // How a line gives its time, and how the info-log list shows it.
    static inline const QString TimeFormat = QStringLiteral("yyyy-mm-dd hh:nn:ss");
    static constexpr quint8 InfoSeverity = 1;
    static constexpr quint8 ErrorSeverity = 2;

    cInfoLog(QString dataFolder, const Localisation &texts, cErrorQueue &errorQueue, const cErrorLog &errorLog,
             WholeFile::Saver save = &WholeFile::Save);

    // Puts one line in front of the log; false when it could not be written. A full disk is
    // queued for the user, any other failure goes to the error log.
    bool AddInfo(const QDateTime &time, quint8 severity, qint16 code, const QString &text);
    // Puts the entries in front of the log with one write, the last one first, giving the
    // file that AddInfo for each in turn would give. True when there is nothing to write.
    bool AddInfos(const QList<InfoLogEntry> &entries);

    // Every line of the log in file order (newest first); an empty list when there is no log
    // or it cannot be read. A line that does not hold four readable fields gives an empty entry.
    QList<InfoLogEntry> ReadLog();
    // The number of lines read by the last ReadLog.
    int LineCount() const { return m_lineCount; }

    // Told of every entry handed to AddInfo or AddInfos, in the order the log puts them on
    // top of each other (the last one handed ends on top), whether or not the write worked:
    // the info-log list shows what the transceiver reported. None when not set.
    using EntryAdded = std::function<void(const InfoLogEntry &entry)>;
    void SetEntryAdded(EntryAdded added) { m_entryAdded = std::move(added); }

private:
    QString LogPath() const;
    void ReportFailure(const RuntimeError &error) const;

    QString m_dataFolder;
    const Localisation &m_texts;
    cErrorQueue &m_errorQueue;
    const cErrorLog &m_errorLog;
    WholeFile::Saver m_save;
    int m_lineCount = 0;
    EntryAdded m_entryAdded;
};
