/*
 * Applies the transceiver's replies to the program: the parsers turn the text into values, the
 * session or the configuration keeps them, and signals carry what the windows show. A value that a
 * reply lacks leaves the stored one as it was; one that does not fit its type does so too and is
 * noted through LogOnce. Replies of the message fetch are passed on whole to ReceivedMessages.
 */
#include "ReplyHandlers.h"

#include "CSession.h"
#include "engine/CommandQueue.h"
#include "engine/ReplyFormat.h"
#include "ReplyRequests.h"
#include "StatusReplyParsers.h"
#include "StatusReport.h"
#include "TransceiverIdentification.h"

#include "AppRoot.h"
#include "text/Conversions.h"
#include "text/TextHelpers.h"
#include "inbox/ReceivedMessages.h"

#include <QLocale>

namespace
{
enum TextId
{
    InfoCaption = 12,
    AutomaticTestMode = 105,
    PowerAdviceFirst = 2791,
    PowerAdviceLast = 2795,
    StatusLastUpdatedAt = 2889,
    StatusUpdated = 2890,
    GpsStatusLastUpdatedAt = 2891,
    NoLinkTestResults = 3000
};

using TextHelpers::CrLf;
const QString PreferredOceanLetters = QStringLiteral("EWIPN");
}

ReplyHandlers::ReplyHandlers(AppRoot &root, CSession &session, CommandQueue &queue, const ReplyFormat &format,
                             ReplyRequests &requests, ReceivedMessages &messages, QObject *parent)
    : QObject(parent), m_root(root), m_session(session), m_queue(queue), m_format(format), m_requests(requests),
      m_messages(messages),
      m_info(root, session, queue, format, m_outbox)
{
}

// Remembers the complete text, value included: the same bad value in every poll gives one line, a
// different bad value gives another.
void ReplyHandlers::LogOnce(const QString &text)
{
    if (m_logged.contains(text))
        return;
    m_logged.insert(text);
    m_root.ErrorLog().AddLine(text);
}

void ReplyHandlers::ParseSoftwareVersion(const QString &reply)
{
    TransceiverIdentification::ParseSoftwareVersion(reply, m_session);
}

void ReplyHandlers::HandleIdentity(const QString &reply)
{
    // The identity must be decoded into the session first: the advice below reads the SOLAS and
    // product types from there.
    TransceiverIdentification::DecodeIdentity(reply, m_session);
    emit IdentityChanged();
    ShowIdentityAdvice();
}

void ReplyHandlers::ShowIdentityAdvice()
{
    RunState &state = m_root.State();
    const int solas = m_session.SolasType();
    if ((solas == 2 || solas == 3) && state.ShowPowerAdvice) {
        // A unit with distress functions must be heard: the PC must not sleep or lock.
        const Localisation &texts = m_root.Texts();
        QString advice = texts.LoadResString(PowerAdviceFirst) + CrLf + CrLf;
        // The first text stands apart as a heading; 2792 to 2795 follow, one line each.
        for (int id = PowerAdviceFirst + 1; id <= PowerAdviceLast; ++id)
            advice += texts.LoadResString(id) + CrLf;
        m_root.ErrorQueue().PostMessageBox(advice, texts.LoadResString(InfoCaption), 0);
        // Cleared in the shared run state, so later identity replies do not repeat the advice.
        state.ShowPowerAdvice = false;
    }
    const int product = m_session.ProductType();
    if (product >= 1 && product <= 4 && !m_unsupportedNoticeShown) {
        m_unsupportedNoticeShown = true;
        // Queued, not shown at once: a modal box here would run the poll loop again from
        // inside this reply's handling.
        m_root.ErrorQueue().PostMessageBox(QStringLiteral("The transceiver is not supported by this version of Brevanto"),
                                           QStringLiteral("Transceiver not supported"), 0);
    }
}

// A strength of 0 is stored like any other and also queues "st -w", unless one is already waiting;
// repeated polls without a signal would otherwise pile them up. An unreadable or out-of-range
// strength changes nothing and queues nothing.
void ReplyHandlers::HandleSignalStrength(const QString &reply)
{
    const auto number = StatusReplyParsers::SignalStrength(reply);
    if (!number)
        return;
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

void ReplyHandlers::HandlePrinterSetting(const QString &reply)
{
    // The present choices go in along with the reply, and the result replaces them as a whole.
    m_printer = StatusReplyParsers::PrinterSetting(reply, m_session.ProductType(), m_printer);
    emit PrinterChoicesChanged(m_printer);
}

void ReplyHandlers::UpdateLESList(const QString &reply)
{
    const QString ids = StatusReplyParsers::LesIds(reply);
    // The hundreds of an LES id are its ocean region.
    if (ids.isEmpty())
        return;
    // The first id decides for the whole list: one starting with "112" files it under ocean 1. The
    // check against NoOcean keeps other digits out of the configuration.
    const int ocean = Conversions::LeadingInteger(ids.left(1));
    if (ocean < CConfiguration::NoOcean)
        m_root.Configuration().SetavailableLESs(static_cast<quint8>(ocean), ids);
}

// A reply without a result keeps the text of the last one, and the window is still asked for, so
// the user's request always ends with something shown.
void ReplyHandlers::HandleLinkTestResult(const QString &reply)
{
    if (const auto result = StatusReplyParsers::LinkTestResult(reply, m_format.LineEnd(),
                                                                m_root.Texts().LoadResString(NoLinkTestResults)))
        m_linkTestText = *result;
    CloseWaitWindow();
    emit LinkTestWindowRequested(m_linkTestText);
}

void ReplyHandlers::InsertUtcTime(const QString &reply)
{
    emit EditorTextInserted(QStringLiteral("UTC Time: ") + StatusReplyParsers::UtcTimeText(reply, m_format.LineEnd()) + CrLf);
    CloseWaitWindow();
}

void ReplyHandlers::HandleTransceiverTime(const QString &reply)
{
    const auto time = StatusReplyParsers::TransceiverTime(reply, m_format.LineEnd());
    if (!time)
        return;
    // The time is stored before the flag that vouches for it; ParseTransceiverStatus shows the
    // time only when the flag is set.
    m_session.SetSystemTime(*time);
    m_session.SetSystemTimeSet(true);
}

void ReplyHandlers::HandleControlUnitVersion(const QString &reply)
{
    const auto version = StatusReplyParsers::ControlUnitVersion(reply);
    if (!version)
        return;
    const auto major = Conversions::ToInteger(version->major);
    const auto minor = Conversions::ToInteger(version->minor);
    // Both parts must fit before either is stored, so a new major number never stands beside an
    // old minor one.
    if (!major || !minor) {
        LogOnce(QStringLiteral("(HandleControlUnitVersion) Version %1.%2 out of range; the old value stays.")
                    .arg(version->major).arg(version->minor));
        return;
    }
    m_root.Configuration().SetMinicSwVersion(*major, *minor);
}

void ReplyHandlers::ParseTransceiverStatus(const QString &reply)
{
    // A reply that arrives after the connection is lost must not bring back the status of a
    // transceiver that is gone.
    if (!m_session.MesConnected())
        return;
    if (m_requests.TransceiverStatusRequested) {
        CloseWaitWindow();
        emit TransceiverStatusWindowRequested();
        // Cleared so that the window opens for the user's request only, not for each later "st -w"
        // reply.
        m_requests.TransceiverStatusRequested = false;
    }
    // The session is brought up to date before the changed text is announced to the windows.
    ApplyStatusReport(reply);

    m_statusText.Append(reply);
    const Localisation &texts = m_root.Texts();
    const QString caption = m_session.SystemTimeSet()
        ? texts.LoadResString(StatusLastUpdatedAt) + Conversions::FormatDate(m_session.SystemTime(), QStringLiteral("yyyy-mm-dd hh:nn"))
            + QStringLiteral(" UTC")
        : texts.LoadResString(StatusUpdated);
    emit TransceiverStatusChanged(m_statusText.Text(), caption);
}

// Takes over the fields the report holds; an absent one changes nothing. The order matters:
// synchronisation is stored before ProtocolStatus reads it, and the TDM origin before the ocean is
// read for the log-in status.
void ReplyHandlers::ApplyStatusReport(const QString &reply)
{
    const StatusReport report = StatusReport::Parse(reply);
    if (report.version && !m_session.SetSwVersion(*report.version))
        LogOnce(QStringLiteral("(ParseTransceiverStatus) Software version '%1' out of range.").arg(*report.version));
    if (report.synchronised)
        m_session.SetSyncronization(*report.synchronised);
    if (report.tdmOrigin) {
        if (const auto origin = Conversions::ToInteger(*report.tdmOrigin)) {
            m_session.SetTDMOrigin(*origin);
            // Without a known ocean the last one stays remembered in the configuration.
            if (m_session.CurrentOcean() != CConfiguration::NoOcean)
                m_root.Configuration().SetLastOcean(m_session.CurrentOcean());
        } else {
            LogOnce(QStringLiteral("(ParseTransceiverStatus) TDM origin '%1' out of range; the old value stays.").arg(*report.tdmOrigin));
        }
    }
    if (report.loggedIn)
        emit MobileStatusChanged(*report.loggedIn ? StatusReport::OceanStatus(m_session.CurrentOcean()) : StatusReport::LoggedOut);
    if (report.protocol) {
        // Comes after the log-in status, so a protocol with a status of its own has the last word;
        // NoChange leaves the log-in status standing.
        const StatusReport::LinkStatus status = StatusReport::ProtocolStatus(*report.protocol, m_session.Syncronization());
        if (status == StatusReport::LinkTest)
            emit AutomaticTestModeShown(m_root.Texts().LoadResString(AutomaticTestMode));
        if (status != StatusReport::NoChange)
            emit MobileStatusChanged(status);
        // The colours are sent with every protocol, not only in distress, so that the alarm
        // colours go away once the distress is over.
        if (StatusReport::IsDistress(*report.protocol))
            emit MobileStatusColoursChanged(ReportIndicators::AlarmBackground, ReportIndicators::AlarmForeground);
        else
            emit MobileStatusColoursChanged(ReportIndicators::NormalBackground, ReportIndicators::NormalForeground);
    }
    // Three cases: true names the channel "NCS", false empties it, and an absent field leaves it
    // alone.
    if (report.ncsChannel)
        m_session.SetCurrentChannel(*report.ncsChannel ? QStringLiteral("NCS") : QString());
    if (report.serialNumber)
        m_session.SetSerialNumber(*report.serialNumber);
    // Text that is not a number is passed over silently; a number too large for its type is
    // logged.
    if (report.mobileNumber && Conversions::IsNumeric(*report.mobileNumber)) {
        if (const auto number = Conversions::ToLong(Conversions::LeadingNumber(*report.mobileNumber)))
            m_session.SetMobileNumber(*number);
        else
            LogOnce(QStringLiteral("(ParseTransceiverStatus) Mobile number '%1' out of range; the old value stays.").arg(*report.mobileNumber));
    }
    if (report.preferredOcean) {
        const QChar letter = *report.preferredOcean;
        // A letter outside "EWIPN" is sent as a null character, which tells the listener that
        // there is no preferred ocean to show.
        emit PreferredOceanChanged(!letter.isNull() && PreferredOceanLetters.contains(letter) ? letter : QChar());
    }
}

void ReplyHandlers::HandleGpsStatus(const QString &reply)
{
    const StatusReplyParsers::GpsReport report = StatusReplyParsers::GpsStatus(reply);
    m_gpsStatusText = report.text;
    // The text is replaced by every reply, the session's GPS status only when the reply gives one.
    if (report.status)
        m_session.SetGpsStatus(*report.status);
    // The time shown is the program's clock when the reply was handled, not a time from the
    // transceiver.
    emit GpsStatusChanged(m_gpsStatusText, m_root.Texts().LoadResString(GpsStatusLastUpdatedAt)
                                               + QLocale().toString(m_root.Clock().Now(), QLocale::ShortFormat));
}

void ReplyHandlers::HandlePosition(const QString &reply)
{
    const auto p = StatusReplyParsers::PositionReply(reply);
    // SetPos is called for every reply that parses; the log line is written only when it reports a
    // part it could not convert.
    if (p && !m_session.SetPos(p->position, p->course, p->fixTime, p->speed, p->valid))
        LogOnce(QStringLiteral("(HandlePosition) Position '%1' not converted; the parts in error keep their old values.").arg(p->position));
}

// This and the handlers below only forward: the list, the log and the delete reply go to the
// fetch, the file's content to the transfer or the printer.
void ReplyHandlers::HandleInList(const QString &reply)
{
    m_messages.Fetch().HandleInList(reply);
}

void ReplyHandlers::HandleInLog(const QString &reply)
{
    m_messages.Fetch().HandleInLog(reply);
}

void ReplyHandlers::Transfer_IN_To_PC(const QString &reply)
{
    m_messages.Transfer().Transfer_IN_To_PC(reply);
}

void ReplyHandlers::HandleInFileDeleted(const QString &reply)
{
    m_messages.Fetch().HandleDeleteReply(reply);
}

void ReplyHandlers::Print_Fetched_File(const QString &reply)
{
    m_messages.Printer().Print_Fetched_File(reply);
}
