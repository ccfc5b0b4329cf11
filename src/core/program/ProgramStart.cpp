/*
 * Runs the start-up sequence and then starts the program's timers, or arms a retry timer when the
 * sequence failed. Run keeps the arguments and the disclaimer callback, so a later tick repeats
 * the same start; both go through Attempt.
 */
#include "ProgramStart.h"

#include "ProgramTimers.h"

#include <QTimer>

ProgramStart::ProgramStart(StartUp &startUp, ProgramTimers &timers, QObject *parent)
    : QObject(parent), m_startUp(startUp), m_timers(timers), m_retryTimer(new QTimer(this))
{
    m_retryTimer->setObjectName(QStringLiteral("StartRetryTimer"));
    m_retryTimer->setInterval(RetryInterval);
    connect(m_retryTimer, &QTimer::timeout, this, &ProgramStart::RetryTick);
}

StartUpOutcome ProgramStart::Run(const QStringList &arguments, std::function<bool()> acceptDisclaimer)
{
    m_arguments = arguments;
    m_acceptDisclaimer = std::move(acceptDisclaimer);
    return Attempt();
}

void ProgramStart::RetryTick()
{
    if (!m_retryTimer->isActive())
        return;
    const StartUpOutcome outcome = Attempt();
    // Another failure is not signalled, as Attempt has already set the retry timer going again.
    if (outcome != StartUpOutcome::Failed)
        emit Retried(outcome);
}

void ProgramStart::Stop()
{
    m_retryTimer->stop();
    m_timers.Stop();
}

StartUpOutcome ProgramStart::Attempt()
{
    // Stopped while the start runs, so a disclaimer window waiting for the user never has a
    // second start begin beneath it.
    m_retryTimer->stop();
    const StartUpOutcome outcome = m_startUp.Run(m_arguments, m_acceptDisclaimer);
    if (outcome == StartUpOutcome::Failed)
        m_retryTimer->start();
    else if (outcome == StartUpOutcome::Started)
        m_timers.Start();
    // An outcome other than these two leaves the retry timer stopped and does not start the
    // program's timers.
    return outcome;
}
