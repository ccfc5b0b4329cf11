/*
 * Each timer tick advances the bar and, in debug mode, the label, whose own text serves as the
 * counter.
 */
#include "ProgressSweep.h"

#include <QLabel>
#include <QProgressBar>

namespace
{
constexpr int LastStep = 10;
constexpr int HeartbeatLength = 12;
}

ProgressSweep::ProgressSweep(QProgressBar &bar, QLabel &heartbeat, QObject *parent)
    : QObject(parent), m_bar(bar), m_heartbeat(heartbeat)
{
}

void ProgressSweep::ProgressTimer_Timer()
{
    if (m_debugMode) {
        const QString text = m_heartbeat.text();
        // From 7 characters, five stars reach 12; the next tick resets.
        m_heartbeat.setText(text.size() < HeartbeatLength ? text + u'*' : HeartbeatStart);
    }
    if (m_step == 0 || m_step > LastStep)
        m_step = 1;
    m_bar.setValue(m_step);
    ++m_step;
}
