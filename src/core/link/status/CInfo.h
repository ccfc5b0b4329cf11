#pragma once

#include "DeliveryReports.h"
#include "ReportIndicators.h"
#include "ReportScanner.h"
#include "TransceiverReport.h"

#include "logs/InfoLogEntry.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

class CSession;
class CommandQueue;
class IClock;
class IOutBox;
class Localisation;
class ReplyFormat;
class SettingsTable;
class StatusText;
class UserSettings;
class cErrorQueue;
class cInfoLog;

// The transceiver's INFO and ERROR reports in the reply to the status poll "st -l": each
// record goes to the status bar, the info log and the info-log list, selected ones to the
// user, and known codes move sent messages along, record distress alert outcomes, queue
// follow-up commands and set the main window's status colours and test-mode notice.
// Nothing in a reply, however malformed, raises out of here.
class CInfo : public QObject
{
    Q_OBJECT

public:
    // The foundation parts the reports reach: the settings the delivery reports read and
    // write, the texts and the user's messages, the info log and the status bar.
    struct Services
    {
        SettingsTable &settings;
        UserSettings &user;
        const Localisation &texts;
        cErrorQueue &messages;
        cInfoLog &infoLog;
        StatusText &status;
        const IClock &clock;
    };

    CInfo(Services services, CSession &session, CommandQueue &queue, const ReplyFormat &format, QObject *parent = nullptr);

    // The sent items the reports move along; null while the program keeps none.
    void SetOutBox(IOutBox *outbox);

    // Every INFO record of the reply; a record must start a line. Always true.
    bool CheckInfos(const QString &reply);
    // Every ERROR record of the reply; one may also start the text. Always true.
    bool CheckErrors(const QString &reply);
    // After the distress generator's report: an alert waiting for its LES enters the sent
    // items now.
    void AddPendingDistressAlert();

    ReportIndicators &Indicators() { return m_indicators; }
    // The record handled last.
    qint16 Code() const { return m_code; }
    QString Text() const { return m_text; }

signals:
    // A line for the main window's info-log list, as written to "InfoLog.txt".
    void InfoEntryAdded(const QDateTime &time, quint8 severity, qint16 code, const QString &text);
    void OutboxChanged();
    // The main window arranges its panels again.
    void MainFormSetUpRequested();
    // The distress test mode as reported: 1 on, 3 off; the distress functions are usable.
    void DistressModeEvent(int event);
    void DistressButtonsTestWindowRequested();
    // A delivery report to print on a model that prints them.
    void PrintRequested(const QString &text);

private:
    void HandleInfos(const ReportScanner::Result &found);
    void HandleErrors(const ReportScanner::Result &found);
    void HandleInfo(const TransceiverReport &report);
    void HandleError(const TransceiverReport &report);
    // statusText: what the status bar shows; empty for nothing there. The line waits for
    // FinishReply.
    void LogEntry(quint8 severity, qint16 code, const QString &text, const QString &statusText);
    void ShowToUser(const TransceiverReport &report);
    // Queues a report for the user, up to MaxMessagesPerReply of one reply; the rest are
    // counted. True when queued.
    bool PostToUser(const QString &text, const QString &title, int style);
    // The reply's lines go to "InfoLog.txt" in one write, and one message tells how many
    // reports of the reply were not queued.
    void FinishReply(const QString &title, int style);
    void ActOnInfo(const TransceiverReport &report);
    void HandleDistressOutcome(quint8 alertStatus, const QString &newStatus, bool all);
    void EnterDistressAlert(quint8 alertStatus);
    void QueueDistressGeneratorQuery();
    void QueueStatusReport(Qt::CaseSensitivity sensitivity);
    void SendFollowUp(const QString &command);
    void HandleError253(const QString &record);

    Services m_services;
    CSession &m_session;
    CommandQueue &m_queue;
    const ReplyFormat &m_format;
    IOutBox *m_outbox = nullptr;
    ReportIndicators m_indicators;
    DeliveryReports m_delivery;
    qint16 m_code = 0;
    QString m_text;
    QList<InfoLogEntry> m_logLines;   // of the reply in hand, oldest first
    bool m_info116Shown = false;
    int m_messagesPosted = 0;     // of the reply in hand
    qsizetype m_messagesHeldBack = 0;
};
