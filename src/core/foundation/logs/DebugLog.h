#pragma once

#include <QObject>
#include <QString>
#include <deque>
#include <utility>

class IClock;
class Localisation;

// The lines of the debug window (web server and socket events). The newest lines are kept
// for the window, which may be opened at any time, up to MaxKeptLines and MaxKeptChars, so a
// long run or a flood of requests cannot fill the memory; the lines also go to "DebugLog.txt"
// in the data folder, in the code page of the interface's language, every one of them, but
// only while that file exists: the program never
// creates it, so a user switches the file log on by creating the file. Whether it exists is
// looked at once a second at most (LookIntervalMs), not for every line: a busy forms server
// logs several lines a request, and a file the user creates gets the lines from the next
// look on.
class DebugLog : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype MaxKeptLines = 5000;
    static constexpr qsizetype MaxKeptChars = 1024 * 1024;
    static constexpr qint64 LookIntervalMs = 1000;

    DebugLog(QString dataFolder, const IClock &clock, const Localisation &texts, QObject *parent = nullptr);

    // Adds "yyyy-mm-dd hh:nn:ss", two blanks and the text.
    void AddLine(const QString &text);

    // The lines kept since the start or the last Clear, oldest first, each ending with CR LF.
    QString Text() const;
    // Empties the window's text; the file is not touched.
    void Clear();

    static inline const QString FileName = QStringLiteral("DebugLog.txt");

signals:
    void LineAdded(const QString &line);
    void Cleared();

private:
    QString FilePath();
    const QString &Stamp();

    QString m_dataFolder;
    const IClock &m_clock;
    const Localisation &m_texts;
    std::deque<QString> m_lines;
    qsizetype m_keptChars = 0;
    QString m_stamp;                        // the time's text for the second below
    std::pair<qint64, int> m_stampSecond;   // the local day and second of the day
    // The file's spelling as last found, empty while there is none, and when it was looked for.
    QString m_filePath;
    qint64 m_lookedAtMs = 0;
    bool m_looked = false;
};
