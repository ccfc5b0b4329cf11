#include "CInfo.h"

#include "ReportCodes.h"

#include "engine/ReplyFormat.h"
#include "session/CSession.h"

#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "logs/cInfoLog.h"
#include "system/Clock.h"
#include "system/StatusText.h"
#include "text/FormatMsg.h"

#include <QLocale>

#include <algorithm>
#include <exception>
#include <utility>

namespace
{
enum TextId
{
    OneMoreLogged = 4760,
    MoreLogged = 4761,
    OneMoreNotLogged = 4762,
    MoreNotLogged = 4763
};

const QString InfoTitle = QStringLiteral("INFO");
const QString InfoWord = QStringLiteral("INFO ");
const QString ErrorWord = QStringLiteral("ERROR ");
const QString ErrorTitle = QStringLiteral("ERROR");
constexpr int InfoMessageStyle = 1;
constexpr int ErrorMessageStyle = 2;
// A reply full of reports must not bury the crew in boxes: after this many the rest are
// only counted, in one last message.
constexpr int MaxMessagesPerReply = 10;
// The outcome of a distress alert and a broken distress button are never among the rest: each
// has its box, however many reports come with it, and counts for none of the ten.
constexpr int DistressInfos[] = {ReportCodes::DistressAlertFailed, ReportCodes::DistressAlertAcknowledged,
                                 ReportCodes::DistressAlertSending};
constexpr int DistressErrors[] = {ReportCodes::DistressButtonFailure};

// Reports that happen all the time and mean nothing to the crew.
constexpr int QuietInfos[] = {393, 403, 413, 480, 481, 482, 490, 491, 492};
constexpr int InfosForTheUser[] = {20,  21,  22,  30,  40,  50,  60,  61,  62,  70,  80,  117,
                                   119, 125, 160, 161, 363, 450, 473, 500, 552, 804, 817, 819};
// Of no interest on a land-mobile terminal.
constexpr int MaritimeInfosForTheUser[] = {111, 193};
constexpr int ErrorsForTheUser[] = {111, 125, 255, 325, 333, 906};
constexpr int LandMobile = 1;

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
QString HeldBackText(const Localisation &texts, qsizetype count, bool logged)
{
    if (count == 1)
        return texts.LoadResString(logged ? OneMoreLogged : OneMoreNotLogged);
    const QString number = QLocale(QLocale::English, QLocale::UnitedStates).toString(count);
    return FormatMsg(texts.LoadResString(logged ? MoreLogged : MoreNotLogged), {number});
}
}

CInfo::CInfo(Services services, const CSession &session, const ReplyFormat &format, QObject *parent)
    : QObject(parent), m_services(services), m_session(session), m_format(format)
{
}

bool CInfo::CheckInfos(const QString &reply)
{
    m_replyTime = m_services.clock.Now();
    HandleInfos(ReportScanner::Scan(reply, ReportScanner::Keyword::Info, m_format.LineEnd(), m_format.ReplyPrompt()));
    FinishReply(InfoTitle, InfoMessageStyle);
    return true;
}

bool CInfo::CheckErrors(const QString &reply)
{
    m_replyTime = m_services.clock.Now();
    HandleErrors(ReportScanner::Scan(reply, ReportScanner::Keyword::Error, m_format.LineEnd(), m_format.ReplyPrompt()));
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
            LogEntry(cInfoLog::InfoSeverity, m_code, m_text, StatusLine{InfoWord, m_code, m_text});
            return;
        }
    }
    if (found.Unread) {
        m_code = 0;
        m_text = QStringLiteral("Unknown Info(s)");
        LogEntry(cInfoLog::InfoSeverity, 0, m_text, StatusLine{QStringLiteral("INFO 000: "), std::nullopt, m_text});
    }
}

void CInfo::HandleErrors(const ReportScanner::Result &found)
{
    for (const TransceiverReport &report : found.Records) {
        try {
            HandleError(report);
        } catch (const std::exception &) {
            LogEntry(cInfoLog::ErrorSeverity, 0, m_text, std::nullopt);
            return;
        }
    }
    if (found.Unread) {
        m_code = 0;
        m_text = QStringLiteral("Unknown error(s) received from mobile");
        LogEntry(cInfoLog::ErrorSeverity, 0, m_text, StatusLine{QStringLiteral("ERROR 000: "), std::nullopt, m_text});
    }
}

void CInfo::HandleInfo(const TransceiverReport &report)
{
    if (report.Code == 0) {
        const QString unknown = QStringLiteral("Unknown info received from mobile");
        LogEntry(cInfoLog::InfoSeverity, 0, unknown, StatusLine{QStringLiteral("INFO 0: "), std::nullopt, unknown});
        return;
    }
    m_code = report.Code;
    m_text = report.Text;
    if (!OneOf(QuietInfos, report.Code))
        LogEntry(cInfoLog::InfoSeverity, m_code, m_text, StatusLine{InfoWord, m_code, m_text});
    ShowToUser(report);
    Act(ReportRoute::Kind::Info, report);
}

void CInfo::HandleError(const TransceiverReport &report)
{
    if (report.Code == 0) {
        PostToUser(QStringLiteral("Unknown error received from mobile: ") + report.CodeText, ErrorTitle, ErrorMessageStyle);
        LogEntry(cInfoLog::ErrorSeverity, 0, QStringLiteral("Unknown error received from mobile"), std::nullopt);
        return;
    }
    m_code = report.Code;
    m_text = report.Text;
    LogEntry(cInfoLog::ErrorSeverity, m_code, m_text, StatusLine{ErrorWord, m_code, m_text});
    if (OneOf(ErrorsForTheUser, m_code))
        PostToUser([this] { return Shown(ErrorWord, m_code, m_text); }, ErrorTitle, ErrorMessageStyle,
                   OneOf(DistressErrors, m_code));
    Act(ReportRoute::Kind::Error, report);
}

void CInfo::SetReportRoutes(std::vector<ReportRoute> routes)
{
    m_routes = std::move(routes);
    m_infoRoutes.clear();
    m_errorRoutes.clear();
    for (const ReportRoute &route : m_routes)
        for (const qint16 code : route.codes)
            (route.kind == ReportRoute::Kind::Info ? m_infoRoutes : m_errorRoutes)[code].append(&route);
}

void CInfo::Act(ReportRoute::Kind kind, const TransceiverReport &report)
{
    const auto &routes = kind == ReportRoute::Kind::Info ? m_infoRoutes : m_errorRoutes;
    const auto found = routes.constFind(report.Code);
    if (found == routes.cend())
        return;
    for (const ReportRoute *route : *found)
        route->step.act(report);
}

void CInfo::LogEntry(quint8 severity, qint16 code, const QString &text, std::optional<StatusLine> status)
{
    if (status)
        m_statusLine = std::move(status);
    m_logLines.append(InfoLogEntry{severity, code, text, m_replyTime});
}

void CInfo::ShowToUser(const TransceiverReport &report)
{
    // A text for the crew is shown as it stands, under its own title.
    if (report.Code == ReportCodes::NoticeForTheCrew)
        PostToUser(report.Record, QStringLiteral("Info"), 0);
    const bool once = report.Code == ReportCodes::TestSoftware && !m_info116Shown;
    const bool show = OneOf(InfosForTheUser, report.Code) || once
                      || (OneOf(MaritimeInfosForTheUser, report.Code) && m_session.MobileType() != LandMobile);
    // Once per run, but only once it has really been queued.
    if (show
        && PostToUser([&report] { return Shown(InfoWord, report.Code, report.Text); }, InfoTitle, InfoMessageStyle,
                      OneOf(DistressInfos, report.Code))
        && once)
        m_info116Shown = true;
}

bool CInfo::PostToUser(const QString &text, const QString &title, int style)
{
    return PostToUser([&text] { return text; }, title, style);
}

bool CInfo::PostToUser(const std::function<QString()> &text, const QString &title, int style, bool distress)
{
    if (!distress && m_messagesPosted == MaxMessagesPerReply) {
        ++m_messagesHeldBack;
        return false;
    }
    if (!distress)
        ++m_messagesPosted;
    m_services.messages.PostMessageBox(text(), title, style);
    return true;
}

void CInfo::FinishReply(const QString &title, int style)
{
    // The status bar shows one record after the other, so the last is what stays; nothing
    // between them shows the others.
    if (m_statusLine) {
        const StatusLine &line = *m_statusLine;
        m_services.status.ShowStatusText(line.code ? Shown(line.prefix, *line.code, line.text) : line.prefix + line.text);
        m_statusLine.reset();
    }
    m_messagesPosted = 0;
    // Whether the count of the reports held back may say they are in the log is known once
    // the log is written.
    auto writeLog = [this, lines = std::exchange(m_logLines, {}), heldBack = std::exchange(m_messagesHeldBack, 0), title, style] {
        const bool logged = m_services.infoLog.AddInfos(lines);
        if (heldBack > 0)
            m_services.messages.PostMessageBox(HeldBackText(m_services.texts, heldBack, logged), title, style);
    };
    if (m_services.later)
        m_services.later(std::move(writeLog));
    else
        writeLog();
}
