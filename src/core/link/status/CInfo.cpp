#include "CInfo.h"

#include "IOutBox.h"

#include "engine/CommandQueue.h"
#include "engine/ReplyFormat.h"
#include "session/CSession.h"

#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "logs/cInfoLog.h"
#include "system/Clock.h"
#include "system/StatusText.h"

#include <QLocale>

#include <algorithm>
#include <exception>

namespace
{
const QString InfoTitle = QStringLiteral("INFO");
const QString ErrorTitle = QStringLiteral("ERROR");
const QString StatusReport = QStringLiteral("st -w");
constexpr int InfoMessageStyle = 1;
constexpr int ErrorMessageStyle = 2;
constexpr int TestModeNoticeId = 105;
// A reply full of reports must not bury the crew in boxes: after this many the rest are
// only counted, in one last message.
constexpr int MaxMessagesPerReply = 10;

// Reports that happen all the time and mean nothing to the crew.
constexpr int QuietInfos[] = {393, 403, 413, 480, 481, 482, 490, 491, 492};
constexpr int InfosForTheUser[] = {20,  21,  22,  30,  40,  50,  60,  61,  62,  70,  80,  117,
                                   119, 125, 160, 161, 363, 450, 473, 500, 552, 804, 817, 819};
// Of no interest on a land-mobile terminal.
constexpr int MaritimeInfosForTheUser[] = {111, 193};
constexpr int ErrorsForTheUser[] = {111, 125, 255, 325, 333, 906};
constexpr int LandMobile = 1;
constexpr int NoDistressFunctions = 1;

template <std::size_t N>
bool OneOf(const int (&codes)[N], int code)
{
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

QString Shown(const QString &keyword, qint16 code, const QString &text)
{
    return keyword + QString::number(code) + QStringLiteral(": ") + text;
}

// logged: whether the reply's lines reached the info log.
QString HeldBackText(qsizetype count, bool logged)
{
    const QString number = QLocale(QLocale::English, QLocale::UnitedStates).toString(count);
    if (!logged)
        return count == 1 ? QStringLiteral("\u2026 and 1 more report, which could not be written to the info log.")
                          : QStringLiteral("\u2026 and %1 more reports, which could not be written to the info log.").arg(number);
    return count == 1 ? QStringLiteral("\u2026 and 1 more report was written to the info log.")
                      : QStringLiteral("\u2026 and %1 more reports were written to the info log.").arg(number);
}
}

CInfo::CInfo(Services services, CSession &session, CommandQueue &queue, const ReplyFormat &format, QObject *parent)
    : QObject(parent), m_services(services), m_session(session), m_queue(queue), m_format(format),
      m_delivery(services.settings, services.user, session, services.texts, services.messages,
                 [this](const QString &text) { emit PrintRequested(text); })
{
}

void CInfo::SetOutBox(IOutBox *outbox)
{
    m_outbox = outbox;
    m_delivery.SetOutBox(outbox);
}

bool CInfo::CheckInfos(const QString &reply)
{
    HandleInfos(ReportScanner::Scan(reply, ReportScanner::Keyword::Info, m_format.LineEnd(), m_format.LastPrompt()));
    FinishReply(InfoTitle, InfoMessageStyle);
    return true;
}

bool CInfo::CheckErrors(const QString &reply)
{
    HandleErrors(ReportScanner::Scan(reply, ReportScanner::Keyword::Error, m_format.LineEnd(), m_format.LastPrompt()));
    FinishReply(ErrorTitle, ErrorMessageStyle);
    return true;
}

void CInfo::HandleInfos(const ReportScanner::Result &found)
{
    for (const TransceiverReport &report : found.Records) {
        try {
            HandleInfo(report);
        } catch (const std::exception &) {
            // The rest of this reply is left; the record in hand is at least in the log.
            LogEntry(cInfoLog::InfoSeverity, m_code, m_text, Shown(QStringLiteral("INFO "), m_code, m_text));
            return;
        }
    }
    if (found.Unread) {
        m_code = 0;
        m_text = QStringLiteral("Unknown Info(s)");
        LogEntry(cInfoLog::InfoSeverity, 0, m_text, QStringLiteral("INFO 000: ") + m_text);
    }
}

void CInfo::HandleErrors(const ReportScanner::Result &found)
{
    for (const TransceiverReport &report : found.Records) {
        try {
            HandleError(report);
        } catch (const std::exception &) {
            LogEntry(cInfoLog::ErrorSeverity, 0, m_text, QString());
            return;
        }
    }
    if (found.Unread) {
        m_code = 0;
        m_text = QStringLiteral("Unknown error(s) received from mobile");
        LogEntry(cInfoLog::ErrorSeverity, 0, m_text, QStringLiteral("ERROR 000: ") + m_text);
    }
}

void CInfo::HandleInfo(const TransceiverReport &report)
{
    if (report.Code == 0) {
        const QString unknown = QStringLiteral("Unknown info received from mobile");
        LogEntry(cInfoLog::InfoSeverity, 0, unknown, QStringLiteral("INFO 0: ") + unknown);
        return;
    }
    m_code = report.Code;
    m_text = report.Text;
    if (!OneOf(QuietInfos, report.Code))
        LogEntry(cInfoLog::InfoSeverity, m_code, m_text, Shown(QStringLiteral("INFO "), m_code, m_text));
    ShowToUser(report);
    ActOnInfo(report);
}

void CInfo::HandleError(const TransceiverReport &report)
{
    if (report.Code == 0) {
        PostToUser(QStringLiteral("Unknown error received from mobile: ") + report.CodeText, ErrorTitle, ErrorMessageStyle);
        LogEntry(cInfoLog::ErrorSeverity, 0, QStringLiteral("Unknown error received from mobile"), QString());
        return;
    }
    m_code = report.Code;
    m_text = report.Text;
    LogEntry(cInfoLog::ErrorSeverity, m_code, m_text, Shown(QStringLiteral("ERROR "), m_code, m_text));
    if (OneOf(ErrorsForTheUser, m_code))
        PostToUser(Shown(QStringLiteral("ERROR "), m_code, m_text), ErrorTitle, ErrorMessageStyle);
    if (m_code == 253)
        HandleError253(report.Record);
}

void CInfo::LogEntry(quint8 severity, qint16 code, const QString &text, const QString &statusText)
{
    const QDateTime now = m_services.clock.Now();
    if (!statusText.isEmpty())
        m_services.status.ShowStatusText(statusText);
    m_logLines.append(InfoLogEntry{severity, code, text, now});
    emit InfoEntryAdded(now, severity, code, text);
}

void CInfo::ShowToUser(const TransceiverReport &report)
{
    const bool once = report.Code == 116 && !m_info116Shown;
    const bool show = OneOf(InfosForTheUser, report.Code) || once
                      || (OneOf(MaritimeInfosForTheUser, report.Code) && m_session.MobileType() != LandMobile);
    // Once per run, but only once it has really been queued.
    if (show && PostToUser(Shown(QStringLiteral("INFO "), report.Code, report.Text), InfoTitle, InfoMessageStyle) && once)
        m_info116Shown = true;
}

bool CInfo::PostToUser(const QString &text, const QString &title, int style)
{
    if (m_messagesPosted == MaxMessagesPerReply) {
        ++m_messagesHeldBack;
        return false;
    }
    ++m_messagesPosted;
    m_services.messages.PostMessageBox(text, title, style);
    return true;
}

void CInfo::FinishReply(const QString &title, int style)
{
    const bool logged = m_services.infoLog.AddInfos(m_logLines);
    m_logLines.clear();
    if (m_messagesHeldBack > 0)
        m_services.messages.PostMessageBox(HeldBackText(m_messagesHeldBack, logged), title, style);
    m_messagesPosted = 0;
    m_messagesHeldBack = 0;
}

void CInfo::ActOnInfo(const TransceiverReport &report)
{
    switch (report.Code) {
    case 20:
        HandleDistressOutcome(3, QStringLiteral("Failed"), false);
        break;
    case 21:
        HandleDistressOutcome(2, QStringLiteral("Conf.Ok"), true);
        break;
    case 22:
        EnterDistressAlert(1);
        m_indicators.HideNotice();
        emit MainFormSetUpRequested();
        break;
    case 30:
    case 60:
    case 61:
    case 500:
    case 501:
        QueueStatusReport(Qt::CaseSensitive);
        break;
    case 220:
    case 221:
        QueueStatusReport(Qt::CaseInsensitive);
        break;
    case 80:
        m_indicators.CountDownAlarm();
        m_delivery.HandleInfo80(report.Record);
        break;
    case 81:
        m_indicators.CountDownAlarm();
        m_delivery.HandleInfo81(report.Record);
        break;
    case 82:
        m_delivery.HandleInfo82(report.Record);
        break;
    case 119:
        QueueDistressGeneratorQuery();
        break;
    case 130:
    case 131:
        m_delivery.HandleInfo130_131();
        break;
    case 132:
        PostToUser(report.Record, QStringLiteral("Info"), 0);
        break;
    case 140:
    case 141:
        m_delivery.HandleInfo140_141(report.Record, report.Code == 141);
        break;
    case 353:
        m_indicators.HideNotice();
        emit MainFormSetUpRequested();
        break;
    case 363:
        QueueStatusReport(Qt::CaseInsensitive);
        m_indicators.HideNotice();
        emit MainFormSetUpRequested();
        break;
    case 502:
        m_indicators.ShowNotice(m_services.texts.LoadResString(TestModeNoticeId));
        emit MainFormSetUpRequested();
        break;
    case 552:
        m_indicators.RaiseAlarm();
        break;
    case 733:
        emit DistressModeEvent(1);
        emit DistressButtonsTestWindowRequested();
        break;
    case 803:
        emit DistressModeEvent(3);
        break;
    default:
        break;
    }
}

// INFO 20 (failed, alert status 3) and 21 (acknowledged, 2): the distress alert lines are
// those with the Ref.No. "-".
void CInfo::HandleDistressOutcome(quint8 alertStatus, const QString &newStatus, bool all)
{
    if (m_outbox && m_outbox->UpdateOutBox({}, QStringLiteral("-"), QStringLiteral("Sending"), {}, newStatus, all) > 0) {
        emit OutboxChanged();
        return;
    }
    EnterDistressAlert(alertStatus);
}

// While the transceiver is connected the alert enters the sent items with the reply to the
// distress generator query, which names its LES; otherwise it is entered at once.
void CInfo::EnterDistressAlert(quint8 alertStatus)
{
    m_session.SetDistressAlertStatus(alertStatus);
    m_session.SetAddDistressAlertToOutbox(true);
    if (m_session.MesConnected())
        QueueDistressGeneratorQuery();
    else
        AddPendingDistressAlert();
}

void CInfo::AddPendingDistressAlert()
{
    if (!m_session.AddDistressAlertToOutbox())
        return;
    m_session.SetAddDistressAlertToOutbox(false);
    if (!m_outbox)
        return;
    m_outbox->AddDistressAlert(m_session.DistressAlertStatus());
    emit OutboxChanged();
}

void CInfo::QueueDistressGeneratorQuery()
{
    if (m_session.SolasType() == NoDistressFunctions)
        return;
    SendFollowUp(QStringLiteral("se -g"));
    if (m_session.Is6450Or6470Family())
        SendFollowUp(QStringLiteral("se -m ALL_OCEANS"));
}

void CInfo::QueueStatusReport(Qt::CaseSensitivity sensitivity)
{
    if (!m_queue.Text().contains(StatusReport, sensitivity))
        SendFollowUp(StatusReport);
}

void CInfo::SendFollowUp(const QString &command)
{
    m_queue.SendCommand(command, true, false);
}

// A report file on the transceiver: typed (which prints it where report printing is on),
// then deleted there.
void CInfo::HandleError253(const QString &record)
{
    const qsizetype at = record.indexOf(QStringLiteral("REPORT."));
    if (at < 0)
        return;
    // The name ends at a blank or line end, so nothing of the reply can become a command line.
    const QString candidate = record.mid(at, 10);
    const auto end = std::find_if(candidate.cbegin(), candidate.cend(), [](QChar c) { return c.unicode() <= u' '; });
    const QString name = candidate.left(end - candidate.cbegin());
    if (name.size() == QStringLiteral("REPORT.").size())
        return;
    SendFollowUp(QStringLiteral("type ") + name);
    SendFollowUp(QStringLiteral("delete ") + name);
}
