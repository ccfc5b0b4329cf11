#pragma once

#include "StartUp.h"

#include <QObject>
#include <QStringList>
#include <functional>

class ProgramTimers;
class QTimer;

// Starts the program: the start-up sequence, then the timers that carry its work. While the
// data folder cannot be used (a full disk, a folder not mounted yet) the start is tried
// again every ten seconds, so the program starts by itself once the folder can be used.
class ProgramStart final : public QObject
{
    Q_OBJECT

public:
    static constexpr int RetryInterval = 10000;

    ProgramStart(StartUp &startUp, ProgramTimers &timers, QObject *parent = nullptr);

    // The screen to check at start; without it nothing is checked (no display).
    void SetScreen(const ScreenInfo &screen) { m_startUp.SetScreen(screen); }

    // arguments and acceptDisclaimer are kept for the tries after a failed start.
    StartUpOutcome Run(const QStringList &arguments, std::function<bool()> acceptDisclaimer);
    // The next try after a failed start; the retry timer calls it. Nothing while none is due.
    void RetryTick();
    // Closing: no further try, and the program's timers stop.
    void Stop();

signals:
    // A try after a failed start did not fail: the program started, or it is to end.
    void Retried(StartUpOutcome outcome);

private:
    StartUpOutcome Attempt();

    StartUp &m_startUp;
    ProgramTimers &m_timers;
    QTimer *m_retryTimer;
    QStringList m_arguments;
    std::function<bool()> m_acceptDisclaimer;
};
