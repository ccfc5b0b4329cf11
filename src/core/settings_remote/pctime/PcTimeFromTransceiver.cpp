/*
 * Sets the PC's clock once from the transceiver's time, as the stored choice allows. StartUp,
 * AnswerQuestion and ChooseSetting raise m_setPcTime and send the time command; the reply comes
 * back to SetPcTimeFromTransceiver, which sets the clock and lowers the flag, or gives up. The
 * session must have taken the time from the reply before that call, because the time is read from
 * the session and not from the text.
 */
#include "PcTimeFromTransceiver.h"

#include "session/CSession.h"
#include "session/ICommandSender.h"

#include "l10n/Localisation.h"
#include "logs/cErrorLog.h"
#include "logs/cErrorQueue.h"
#include "settings/SettingsTable.h"
#include "system/Clock.h"
#include "system/IPcClock.h"
#include "system/TimeZoneBias.h"
#include "text/Conversions.h"

namespace
{
enum TextId
{
    Unknown = 316,
    TimeCommandRefused = 2846,
    NoClockService = 4011
};

const QString Entry = QStringLiteral("[SETPCTIME]");
const QString Yes = QStringLiteral("Yes");
const QString No = QStringLiteral("No");
const QString TimeCommand = QStringLiteral("ti -u");
const QString ShownFormat = QStringLiteral("yyyy-mm-dd hh:nn");
const QString ClockRefused = QStringLiteral("Error: PC time could not be set. ");
}

PcTimeFromTransceiver::PcTimeFromTransceiver(Services services, QObject *parent) : QObject(parent), m_services(std::move(services)) {}

void PcTimeFromTransceiver::StartUp()
{
    // The flag follows the stored choice, so without "Yes" a time reply that others asked for
    // leaves the clock alone.
    m_setPcTime = AlwaysChosen();
    if (m_setPcTime)
        m_services.commands.SendCommand(TimeCommand, true, false);
}

bool PcTimeFromTransceiver::AlwaysChosen() const
{
    return m_services.settings.GetIniValue(Entry) == Yes;
}

// Letter case counts: "yes" is no decision.
bool PcTimeFromTransceiver::Decided() const
{
    // Read from the settings at each call, so a choice stored elsewhere counts at once.
    const QString choice = m_services.settings.GetIniValue(Entry);
    return choice == Yes || choice == No;
}

void PcTimeFromTransceiver::SetPcTimeFromTransceiver(const QString &reply)
{
    if (!m_setPcTime)
        return;
    // The transceiver has no such command, or the user level may not use it.
    if (reply.contains(QStringLiteral("ERROR 120"))) {
        GiveUp(m_services.texts.LoadResString(TimeCommandRefused));
        return;
    }
    // A later reply with a valid time sets the clock.
    if (!m_services.session.SystemTimeSet())
        return;
    // Seconds are dropped below: 14:05:42 sets the clock to 14:05.
    const QDateTime local = LocalTime();
    // To the minute, as the transceiver gives it.
    const std::optional<QString> refused = m_services.pcClock
        ? m_services.pcClock->SetLocalDateTime(local.date(), QTime(local.time().hour(), local.time().minute()))
        : std::optional<QString>(m_services.texts.LoadResString(NoClockService));
    // An empty optional means that the clock was set; otherwise it holds the reason, which is
    // added to the message.
    if (refused) {
        GiveUp(ClockRefused + *refused);
        return;
    }
    // Only a successful setting gets here. Later time replies then end at the first test of this
    // method.
    m_setPcTime = false;
}

void PcTimeFromTransceiver::GiveUp(const QString &text)
{
    // Lowered so that the replies that follow do not log and show the same failure again.
    m_setPcTime = false;
    m_services.errorLog.AddLine(text);
    m_services.messages.PostMessageBox(text);
}

QDateTime PcTimeFromTransceiver::LocalTime() const
{
    const QDateTime utc = m_services.session.SystemTime();
    const qint16 bias = GetTimeZoneBias(m_services.clock, m_services.zone);
    // A plain date and time: the calendar moves, no zone is applied twice.
    const QDateTime plain(utc.date(), utc.time(), Qt::UTC);
    // The bias is in minutes and is subtracted from UTC: with -60, 23:30 on 31 December becomes
    // 00:30 on 1 January.
    return plain.addSecs(-qint64(bias) * 60);
}

void PcTimeFromTransceiver::EventTick()
{
    // Emitted again at each tick until a choice is stored, so a receiver has to cope with a
    // question that is already open.
    if (!Decided())
        emit QuestionDue();
}

void PcTimeFromTransceiver::AnswerQuestion(bool yes)
{
    // A question left standing after the choice was made elsewhere changes nothing.
    if (Decided())
        return;
    if (yes) {
        // Raised before the command goes out, so that its reply finds the flag set.
        m_setPcTime = true;
        m_services.commands.SendCommand(TimeCommand, false, true);
    }
    StoreChoice(yes);
}

void PcTimeFromTransceiver::ChooseSetting(bool always)
{
    // Stored first, so receivers of ChoiceStored are told before the time command is sent.
    StoreChoice(always);
    if (!always)
        return;
    m_setPcTime = true;
    m_services.commands.SendCommand(TimeCommand, true, false);
}

void PcTimeFromTransceiver::StoreChoice(bool yes)
{
    // Both ways of choosing end here, so the stored value and the signal stay together.
    m_services.settings.SetIniValue(Entry, yes ? Yes : No, true);
    emit ChoiceStored();
}

PcTimeFromTransceiver::ShownTimes PcTimeFromTransceiver::Times() const
{
    // Without a valid time there is nothing to convert, so both fields get the same text.
    if (!m_services.session.SystemTimeSet()) {
        const QString unknown = m_services.texts.LoadResString(Unknown);
        return {unknown, unknown};
    }
    return {Conversions::FormatDate(m_services.session.SystemTime(), ShownFormat), Conversions::FormatDate(LocalTime(), ShownFormat)};
}
