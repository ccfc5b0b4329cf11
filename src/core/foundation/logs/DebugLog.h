#pragma once

#include <QObject>
#include <QString>

class IClock;

// The lines of the debug window (web server and socket events). Every line of the run is
// kept for the window, which may be opened at any time; the lines also go to "DebugLog.txt"
// in the data folder, but only while that file exists: the program never creates it, so a
// user switches the file log on by creating the file.
class DebugLog : public QObject
{
    Q_OBJECT

public:
    DebugLog(QString dataFolder, const IClock &clock, QObject *parent = nullptr);

    // Adds "yyyy-mm-dd hh:nn:ss", two blanks and the text.
    void AddLine(const QString &text);

    // Every line since the start or the last Clear, each ending with CR LF.
    QString Text() const { return m_text; }
    // Empties the window's text; the file is not touched.
    void Clear();

    static inline const QString FileName = QStringLiteral("DebugLog.txt");

signals:
    void LineAdded(const QString &line);
    void Cleared();

private:
    QString m_dataFolder;
    const IClock &m_clock;
    QString m_text;
};
