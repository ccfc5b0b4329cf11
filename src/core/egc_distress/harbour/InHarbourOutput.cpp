/*
 * Raises the port output on a press, reports the press and lowers the output again after a delay.
 * A press sets the deadline m_releaseAtMs and starts the timer; the timer runs Tick, which
 * releases once the deadline has passed. The deadline is set exactly while a release is owed, and
 * both Tick and ReleaseAtClose do nothing without it.
 */
#include "InHarbourOutput.h"

#include "IParallelPort.h"

#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "logs/cInfoLog.h"
#include "session/CSession.h"
#include "settings/SettingsTable.h"
#include "system/Clock.h"
#include "system/StatusText.h"
#include "text/FormatMsg.h"

#include <QTimer>

namespace
{
enum TextId
{
    PressedAtPosition = 120,
    ErrorPressingAtPosition = 121,
    NoPositionAvailable = 2680,
    PortNotWritten = 3140
};

const QString EnabledSetting = QStringLiteral("[InHarbourButton]");
const QString DeviceSetting = QStringLiteral("[InHarbourPort]");
}

InHarbourOutput::InHarbourOutput(Services services, PortFactory openPort, QObject *parent)
    : QObject(parent), m_services(services), m_openPort(std::move(openPort)), m_releaseTimer(new QTimer(this))
{
    m_releaseTimer->setObjectName(QStringLiteral("InHarbourButtonTimer"));
    m_releaseTimer->setSingleShot(true);
    connect(m_releaseTimer, &QTimer::timeout, this, &InHarbourOutput::Tick);
}

InHarbourOutput::~InHarbourOutput() = default;

bool InHarbourOutput::Enabled() const
{
    // Only the exact text "1" enables the output; an empty or other value leaves it off.
    return m_services.settings.GetIniValue(EnabledSetting) == QStringLiteral("1");
}

QString InHarbourOutput::Device() const
{
    const QString device = m_services.settings.GetIniValue(DeviceSetting);
    return device.isEmpty() ? DefaultDevice : device;
}

void InHarbourOutput::Press()
{
    if (Enabled())
        PressInHarbourButton();
}

void InHarbourOutput::PressInHarbourButton()
{
    const Localisation &texts = m_services.texts;
    const QString position = m_services.session.GetPosition().Valid ? u'\'' + m_services.session.PositionText() + u'\''
                                                                     : texts.LoadResString(NoPositionAvailable);
    // The button and its port are made once and then reused, so the device setting reaches the
    // port only at the first press.
    if (!m_button)
        m_button = std::make_unique<cInHarbourButton>(m_openPort(Device()));
    // The write happens here, before the message is put together, because its result picks the
    // text. A failure adds a second line that names the device.
    const QString message = m_button->Push()
        ? texts.LoadResString(PressedAtPosition) + u' ' + position
        : texts.LoadResString(ErrorPressingAtPosition) + u' ' + position + QStringLiteral(".\r\n")
              + FormatMsg(texts.LoadResString(PortNotWritten), {Device()});
    m_services.status.ShowStatusText(QStringLiteral("INFO : ") + message);
    m_services.infoLog.AddInfo(m_services.clock.Now(), PressSeverity, PressCode, message);
    m_services.messages.PostMessageBox(message, QStringLiteral("Info"));
    // A failed press is released all the same: the device may have seen part of it.
    m_releaseAtMs = m_services.clock.ElapsedMs() + ReleaseAfterMs;
    // Starting a running timer restarts it, so a press at 0 ms and another at 3000 ms give one
    // release at 8000 ms.
    m_releaseTimer->start(ReleaseAfterMs);
}

void InHarbourOutput::Tick()
{
    if (!m_releaseAtMs)
        return;
    // The clock decides, not the timer: if it fires at 7990 ms for a deadline of 8000 ms, it is
    // started again for the remaining 10 ms.
    const qint64 remaining = *m_releaseAtMs - m_services.clock.ElapsedMs();
    if (remaining > 0) {
        m_releaseTimer->start(int(remaining));
        return;
    }
    ReleaseInHarbourButton();
}

void InHarbourOutput::ReleaseAtClose()
{
    if (m_releaseAtMs)
        ReleaseInHarbourButton();
}

void InHarbourOutput::ReleaseInHarbourButton()
{
    // Stopping the timer and clearing the deadline end the pending release, so it is not written
    // twice. m_button exists here, as a deadline is set only after a press has made it.
    m_releaseTimer->stop();
    m_releaseAtMs.reset();
    m_button->Release();
}
