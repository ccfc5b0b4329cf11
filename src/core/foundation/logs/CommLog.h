#pragma once

#include <QByteArray>
#include <QString>

// "CommLog.txt" in the data folder: an exact copy of everything received from the
// transceiver during one run, written while the communication-log switch is on.
class CommLog
{
public:
    explicit CommLog(QString dataFolder);

    // At start-up: the log of the previous run goes.
    void DeleteOldLog();

    // The switch: on when "[Logging]" is "Yes" or the command line holds "-log", and
    // toggled from the menu.
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsEnabled() const { return m_enabled; }

    // Appends a chunk as it came from the link, bytes unchanged, when the switch is on.
    // A chunk that cannot be written is lost; the link goes on.
    void Append(const QByteArray &chunk);

    static inline const QString FileName = QStringLiteral("CommLog.txt");

private:
    QString Path() const;

    QString m_dataFolder;
    bool m_enabled = false;
};
