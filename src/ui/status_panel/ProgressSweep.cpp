#include "ProgressSweep.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace
{
constexpr int Interval = 100;
constexpr int LastStep = 10;
constexpr int HeartbeatLength = 12;
}

ProgressSweep::ProgressSweep(QProgressBar &bar, QLabel &heartbeat, QObject *parent)
    : QObject(parent), m_bar(bar), m_heartbeat(heartbeat), m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("ProgressTimer"));
    m_timer->setInterval(Interval);
    connect(m_timer, &QTimer::timeout, this, &ProgressSweep::ProgressTimer_Timer);
}

void ProgressSweep::Start()
{
    m_timer->start();
}

void ProgressSweep::ProgressTimer_Timer()
{
    if (m_debugMode) {
        const QString text = m_heartbeat.text();
        m_heartbeat.setText(text.size() < HeartbeatLength ? text + u'*' : HeartbeatStart);
    }
    if (m_step == 0 || m_step > LastStep)
        m_step = 1;
    m_bar.setValue(m_step);
    ++m_step;
}
