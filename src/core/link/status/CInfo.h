#pragma once

#include "ReportRoute.h"
#include "ReportScanner.h"
#include "TransceiverReport.h"

#include "logs/InfoLogEntry.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class CSession;
class IClock;
class Localisation;
class ReplyFormat;
class StatusText;
class cErrorQueue;
class cInfoLog;

// Reads the transceiver's INFO and ERROR reports in the reply to the status poll "st -l":
// each record goes to the status bar, the info log and the info-log list, and selected ones
// to the user; then the report routes hand it to whatever acts on its code. Which code goes
// where is the program's table; nothing here knows what a report changes. Nothing in a
// reply, however malformed, raises out of here.
class CInfo : public QObject
{
    Q_OBJECT

public:
    // Where the records are told: the user's messages, the info log and the status bar;
    // texts gives the program's own words among them.
    // later, when given, runs the writing of the info log once the next command has gone
    // out; without it the log is written at once.
    struct Services
    {
        cErrorQueue &messages;
        cInfoLog &infoLog;
        StatusText &status;
        const IClock &clock;
        const Localisation &texts;
        std::function<void(std::function<void()> work)> later = {};
    };

    CInfo(Services services, const CSession &session, const ReplyFormat &format, QObject *parent = nullptr);

    void SetReportRoutes(std::vector<ReportRoute> routes);
    const std::vector<ReportRoute> &ReportRoutes() const { return m_routes; }

    // Every INFO record of the reply; a record must start a line. Always true.
    bool CheckInfos(const QString &reply);
    // Every ERROR record of the reply; one may also start the text. Always true.
    bool CheckErrors(const QString &reply);

    // The record handled last.
    qint16 Code() const { return m_code; }
    QString Text() const { return m_text; }

private:
    void HandleInfos(const ReportScanner::Result &found);
    void HandleErrors(const ReportScanner::Result &found);
    void HandleInfo(const TransceiverReport &report);
    void HandleError(const TransceiverReport &report);
    // What the status bar shows of a record: the prefix ("INFO " or a fixed one), the code
    // after it when there is one, ": " and the text.
    struct StatusLine
    {
        QString prefix;
        std::optional<qint16> code;
        QString text;
    };
    // status: what the status bar shows; nothing there without it. The line and the status
    // wait for FinishReply.
    void LogEntry(quint8 severity, qint16 code, const QString &text, std::optional<StatusLine> status);
    void ShowToUser(const TransceiverReport &report);
    // Queues a report for the user, up to MaxMessagesPerReply of one reply; the rest are
    // counted. A distress report is always queued and not counted. True when queued. A text
    // is only made for a report that is queued.
    bool PostToUser(const QString &text, const QString &title, int style);
    bool PostToUser(const std::function<QString()> &text, const QString &title, int style, bool distress = false);
    // The reply's lines go to "InfoLog.txt" in one write, the status bar shows the last
    // record, and one message tells how many reports of the reply were not queued.
    void FinishReply(const QString &title, int style);
    // Every route that takes the report, in the order of the table.
    void Act(ReportRoute::Kind kind, const TransceiverReport &report);

    Services m_services;
    const CSession &m_session;
    const ReplyFormat &m_format;
    std::vector<ReportRoute> m_routes;
    // The routes of each code, by keyword, in the order of the table.
    QHash<qint16, QList<const ReportRoute *>> m_infoRoutes;
    QHash<qint16, QList<const ReportRoute *>> m_errorRoutes;
    qint16 m_code = 0;
    QString m_text;
    // When the reply in hand arrived: the time of each of its records, all read at once.
    QDateTime m_replyTime;
    QList<InfoLogEntry> m_logLines;   // of the reply in hand, oldest first
    std::optional<StatusLine> m_statusLine;
    bool m_info116Shown = false;
    int m_messagesPosted = 0;     // of the reply in hand
    qsizetype m_messagesHeldBack = 0;
};
