/*
 * Carries the transceiver's identity and status replies into the session, the configuration and
 * signals for the windows. The text work lies with StatusReplyParsers, StatusReport and
 * TransceiverIdentification; the handlers here decide what a missing or unconvertible field means,
 * which is mostly that the old value stays. Two flags, one for the GPS status and one for the
 * transceiver status, make the next matching reply also close the wait window and ask for its
 * view. Order matters within a status report, because later steps read back what earlier ones
 * stored in the session.
 */
#include "StatusReplies.h"

#include "ReportIndicators.h"
#include "StatusReplyParsers.h"
#include "StatusReport.h"
#include "TransceiverIdentification.h"

#include "engine/CommandQueue.h"
#include "engine/ReplyFormat.h"
#include "engine/WaitWindows.h"
#include "session/CSession.h"

#include "l10n/Localisation.h"
#include "logs/cErrorLog.h"
#include "logs/cErrorQueue.h"
#include "settings/CConfiguration.h"
#include "system/Clock.h"
#include "text/Conversions.h"
#include "text/TextHelpers.h"

#include <QLocale>

namespace
{
// Ids for LoadResString, so each number has to match its entry in the text table.
// ShowIdentityAdvice walks from PowerAdviceFirst to PowerAdviceLast, so every id between them must
// be a line of the advice.
enum TextId
{
    InfoCaption = 12,
    AutomaticTestMode = 105,
    PowerAdviceFirst = 2791,
    PowerAdviceLast = 2795,
    StatusUpdating = 2888,
    StatusLastUpdatedAt = 2889,
    StatusUpdated = 2890,
    GpsStatusLastUpdatedAt = 2891,
    NoLinkTestResults = 3000
};

using TextHelpers::CrLf;
const QString PreferredOceanLetters = QStringLiteral("EWIPN");
}

StatusReplies::StatusReplies(CSession &session, CommandQueue &queue, const ReplyFormat &format, CConfiguration &configuration,
                             const Localisation &texts, cErrorQueue &messages, cErrorLog &errorLog, const IClock &clock,
                             WaitWindows &waits, QObject *parent)
    : QObject(parent), m_session(session), m_queue(queue), m_format(format), m_configuration(configuration), m_texts(texts),
      m_messages(messages), m_errorLog(errorLog), m_clock(clock), m_waits(waits)
{
}

// The whole text is the key, offending value included: a strength of '300' and then '301' writes
// two lines, while '300' again writes none.
void StatusReplies::LogOnce(const QString &text)
{
    if (m_logged.contains(text))
        return;
    m_logged.insert(text);
    m_errorLog.AddLine(text);
}

void StatusReplies::ParseSoftwareVersion(const QString &reply)
{
    TransceiverIdentification::ParseSoftwareVersion(reply, m_session);
}

// IdentityChanged carries no data and ShowIdentityAdvice reads the session, so the decoding has to
// come first.
void StatusReplies::HandleIdentity(const QString &reply)
{
    TransceiverIdentification::DecodeIdentity(reply, m_session);
    emit IdentityChanged();
    ShowIdentityAdvice();
}

void StatusReplies::ShowIdentityAdvice()
{
    // The advice stays due until a unit with distress functions is identified, so an earlier reply
    // from another kind of unit does not use it up.
    if (m_session.IsSolasDistressTerminal() && m_showPowerAdvice) {
        // A unit with distress functions must be heard: the PC must not sleep or lock.
        const Localisation &texts = m_texts;
        QString advice = texts.LoadResString(PowerAdviceFirst) + CrLf + CrLf;
        for (int id = PowerAdviceFirst + 1; id <= PowerAdviceLast; ++id)
            advice += texts.LoadResString(id) + CrLf;
        m_messages.PostMessageBox(advice, texts.LoadResString(InfoCaption), 0);
        m_showPowerAdvice = false;
    }
    const int product = m_session.ProductType();
    if (product >= 1 && product <= 4 && !m_unsupportedNoticeShown) {
        m_unsupportedNoticeShown = true;
        // Queued, not shown at once: a modal box here would run the poll loop again from
        // inside this reply's handling.
        m_messages.PostMessageBox(QStringLiteral("The transceiver is not supported by this version of Brevanto"),
                                           QStringLiteral("Transceiver not supported"), 0);
    }
}

void StatusReplies::HandleSignalStrength(const QString &reply)
{
    const auto number = StatusReplyParsers::SignalStrength(reply);
    if (!number)
        return;
    // ToByte gives nothing for a value such as 300. Returning then also keeps the bad value from
    // being taken for no signal and starting an "st -w".
    const auto strength = Conversions::ToByte(*number);
    if (!strength) {
        LogOnce(QStringLiteral("(HandleSignalStrength) Signal strength '%1' out of range; the old value stays.").arg(*number));
        return;
    }
    m_session.SetSignalStrength(*strength);
    // No signal: the status report tells why.
    if (*strength == 0 && !m_queue.IsCommandQueued(QStringLiteral("st -w")))
        m_queue.SendCommand(QStringLiteral("st -w"), true, false);
}

void StatusReplies::HandlePrinterSetting(const QString &reply)
{
    // The old choices go in because the parser leaves OffAvailable as it was for product types
    // other than 4 and 5.
    m_printer = StatusReplyParsers::PrinterSetting(reply, m_session.ProductType(), m_printer);
    emit PrinterChoicesChanged(m_printer);
}

void StatusReplies::UpdateLESList(const QString &reply)
{
    const QString ids = StatusReplyParsers::LesIds(reply);
    // The hundreds of an LES id are its ocean region.
    if (ids.isEmpty())
        return;
    // The first id speaks for the whole list: "102,104" is stored under region 1. With a leading
    // digit at or above NoOcean the list is dropped.
    const int ocean = Conversions::LeadingInteger(ids.left(1));
    if (ocean < CConfiguration::NoOcean)
        m_configuration.SetavailableLESs(static_cast<quint8>(ocean), ids);
}

void StatusReplies::HandleLinkTestResult(const QString &reply)
{
    // A reply with neither results nor the phrase for none keeps the previous text. The wait
    // window still closes and the view opens, so the user is not left waiting.
    if (const auto result = StatusReplyParsers::LinkTestResult(reply, m_format.LineEnd(),
                                                                m_texts.LoadResString(NoLinkTestResults)))
        m_linkTestText = *result;
    m_waits.UnloadWaitForm();
    emit LinkTestWindowRequested(m_linkTestText);
}

void StatusReplies::InsertUtcTime(const QString &reply)
{
    emit EditorTextInserted(QStringLiteral("UTC Time: ") + StatusReplyParsers::UtcTimeText(reply, m_format.LineEnd()) + CrLf);
}

void StatusReplies::HandleTransceiverTime(const QString &reply)
{
    const auto time = StatusReplyParsers::TransceiverTime(reply, m_format.LineEnd());
    if (!time)
        return;
    // The time goes in before the flag, since ParseTransceiverStatus takes a set flag as leave to
    // print SystemTime in the caption.
    m_session.SetSystemTime(*time);
    m_session.SetSystemTimeSet(true);
}

void StatusReplies::HandleControlUnitVersion(const QString &reply)
{
    const auto version = StatusReplyParsers::ControlUnitVersion(reply);
    if (!version)
        return;
    const auto major = Conversions::ToInteger(version->major);
    const auto minor = Conversions::ToInteger(version->minor);
    // Both halves must convert before either is stored, so an old major number is not paired with
    // a new minor one.
    if (!major || !minor) {
        LogOnce(QStringLiteral("(HandleControlUnitVersion) Version %1.%2 out of range; the old value stays.")
                    .arg(version->major).arg(version->minor));
        return;
    }
    m_configuration.SetMinicSwVersion(*major, *minor);
}

void StatusReplies::ParseTransceiverStatus(const QString &reply)
{
    // A reply handled after the connection is lost is ignored whole, and a pending request for the
    // view stays set for the next one.
    if (!m_session.MesConnected())
        return;
    if (m_transceiverStatusRequested) {
        // Cleared before the signal, so that a slot which asks for another report at once does not
        // have its request wiped.
        m_transceiverStatusRequested = false;
        m_waits.UnloadWaitForm();
        emit TransceiverStatusWindowRequested();
    }
    ApplyStatusReport(reply);

    m_statusText.Append(reply);
    const Localisation &texts = m_texts;
    m_statusCaption = m_session.SystemTimeSet()
        ? texts.LoadResString(StatusLastUpdatedAt) + Conversions::FormatDate(m_session.SystemTime(), QStringLiteral("yyyy-mm-dd hh:nn"))
            + QStringLiteral(" UTC")
        : texts.LoadResString(StatusUpdated);
    emit TransceiverStatusChanged(m_statusText.Text(), m_statusCaption);
}

void StatusReplies::ClearStatusReport()
{
    m_statusText.Clear();
    m_statusCaption.clear();
    emit TransceiverStatusChanged(m_statusText.Text(), m_statusCaption);
}

// Matches the exact text "st -w". The old report stays on view under the new caption until
// ParseTransceiverStatus replaces both.
void StatusReplies::OnCommandQueued(const QString &command)
{
    if (command != QStringLiteral("st -w"))
        return;
    m_statusCaption = m_texts.LoadResString(StatusUpdating);
    emit TransceiverStatusChanged(m_statusText.Text(), m_statusCaption);
}

void StatusReplies::ApplyStatusReport(const QString &reply)
{
    const StatusReport report = StatusReport::Parse(reply);
    if (report.version && !m_session.SetSwVersion(*report.version))
        LogOnce(QStringLiteral("(ParseTransceiverStatus) Software version '%1' out of range.").arg(*report.version));
    // Stored ahead of the protocol step, which hands Syncronization() to ProtocolStatus and must
    // see this report's state.
    if (report.synchronised)
        m_session.SetSyncronization(*report.synchronised);
    if (report.tdmOrigin) {
        if (const auto origin = Conversions::ToInteger(*report.tdmOrigin)) {
            // Stored before CurrentOcean is read, here and in the login step, so that both work
            // with this report's origin.
            m_session.SetTDMOrigin(*origin);
            if (m_session.CurrentOcean() != CConfiguration::NoOcean)
                m_configuration.SetLastOcean(m_session.CurrentOcean());
        } else {
            LogOnce(QStringLiteral("(ParseTransceiverStatus) TDM origin '%1' out of range; the old value stays.").arg(*report.tdmOrigin));
        }
    }
    if (report.loggedIn)
        emit MobileStatusChanged(*report.loggedIn ? StatusReport::OceanStatus(m_session.CurrentOcean()) : StatusReport::LoggedOut);
    if (report.protocol) {
        // Comes after the login step, so when a report has both, the protocol's status is the one
        // that remains shown. NoChange lets the login status stand.
        const StatusReport::LinkStatus status = StatusReport::ProtocolStatus(*report.protocol, m_session.Syncronization());
        if (status == StatusReport::LinkTest)
            emit AutomaticTestModeShown(m_texts.LoadResString(AutomaticTestMode));
        if (status != StatusReport::NoChange)
            emit MobileStatusChanged(status);
        // Sent for each report that names a protocol, distress or not, so that the normal colours
        // return once a distress protocol is over.
        if (StatusReport::IsDistress(*report.protocol))
            emit MobileStatusColoursChanged(ReportIndicators::AlarmBackground, ReportIndicators::AlarmForeground);
        else
            emit MobileStatusColoursChanged(ReportIndicators::NormalBackground, ReportIndicators::NormalForeground);
    }
    // StatusPoll compares this text with "NCS" before it asks for the LES list, so the spelling
    // must stay the same in both places.
    if (report.ncsChannel)
        m_session.SetCurrentChannel(*report.ncsChannel ? QStringLiteral("NCS") : QString());
    if (report.serialNumber)
        m_session.SetSerialNumber(*report.serialNumber);
    if (report.mobileNumber && Conversions::IsNumeric(*report.mobileNumber)) {
        if (const auto number = Conversions::ToLong(Conversions::LeadingNumber(*report.mobileNumber)))
            m_session.SetMobileNumber(*number);
        else
            LogOnce(QStringLiteral("(ParseTransceiverStatus) Mobile number '%1' out of range; the old value stays.").arg(*report.mobileNumber));
    }
    if (report.preferredOcean) {
        const QChar letter = *report.preferredOcean;
        emit PreferredOceanChanged(!letter.isNull() && PreferredOceanLetters.contains(letter) ? letter : QChar());
    }
}

void StatusReplies::HandleGpsStatus(const QString &reply)
{
    emit GpsStatusUpdating();
    const StatusReplyParsers::GpsReport report = StatusReplyParsers::GpsStatus(reply);
    m_gpsStatusText = report.text;
    if (report.status)
        m_session.SetGpsStatus(*report.status);
    emit GpsStatusChanged(m_gpsStatusText, m_texts.LoadResString(GpsStatusLastUpdatedAt)
                                               + QLocale().toString(m_clock.Now(), QLocale::ShortFormat));
    if (m_gpsStatusRequested) {
        m_gpsStatusRequested = false;
        m_waits.UnloadWaitForm();
        emit GpsStatusWindowRequested();
    }
}

bool StatusReplies::RequestGpsStatus()
{
    if (!m_session.MesConnected())
        return false;
    m_waits.ShowWaitForm();
    m_queue.SendCommand(QStringLiteral("ru -g"), false, true);
    // HandleGpsStatus cannot tell who asked: a reply to the status burst's own "ru -g" that comes
    // in first also closes the wait window and clears this flag.
    m_gpsStatusRequested = true;
    return true;
}

void StatusReplies::HandlePosition(const QString &reply)
{
    // A reply without a complete position leaves the session untouched and is not logged; the
    // complaint is for one that was found but that SetPos refused.
    const auto p = StatusReplyParsers::PositionReply(reply);
    if (p && !m_session.SetPos(p->position, p->course, p->fixTime, p->speed, p->valid))
        LogOnce(QStringLiteral("(HandlePosition) Position '%1' not converted; the parts in error keep their old values.").arg(p->position));
}
