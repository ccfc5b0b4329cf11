#pragma once

#include <QObject>

class QLabel;
class QProgressBar;

// The busy window's bar runs 1 to 10 and starts again, one sweep a second, whether or not the
// window is shown; in debug mode a heartbeat label grows by a star each tick, up to five.
class ProgressSweep final : public QObject
{
    Q_OBJECT

public:
    static inline const QString HeartbeatStart = QStringLiteral("Progr: ");

    ProgressSweep(QProgressBar &bar, QLabel &heartbeat, QObject *parent = nullptr);

    void SetDebugMode(bool on) { m_debugMode = on; }
    // The timer's work.
    void ProgressTimer_Timer();

private:
    QProgressBar &m_bar;
    QLabel &m_heartbeat;
    int m_step = 0;
    bool m_debugMode = false;
};
