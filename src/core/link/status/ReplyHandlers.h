#pragma once

#include "CInfo.h"
#include "PrinterChoices.h"
#include "StandInOutBox.h"
#include "StandInReplyHandlers.h"
#include "TransceiverStatusText.h"

#include <QObject>
#include <QSet>
#include <QString>

class AppRoot;
class CommandQueue;
class CSession;
class ReceivedMessages;
class ReplyFormat;
struct ReplyRequests;

// The handlers of the transceiver's identity and status replies. They write the session
// and the configuration and tell the windows what changed through signals; the handlers
// of the other replies are still the stand-ins.
//
// A field that does not convert (a strength above 255, a mobile number too large) keeps
// the old value and is written to the error log, each different complaint once a run so
// that a unit repeating it every burst does not fill the log.
class ReplyHandlers final : public QObject, public StandInReplyHandlers
{
    Q_OBJECT

public:
    ReplyHandlers(AppRoot &root, CSession &session, CommandQueue &queue, const ReplyFormat &format,
                  ReplyRequests &requests, ReceivedMessages &messages, QObject *parent = nullptr);

    void HandleIdentity(const QString &reply) override;
    void ParseSoftwareVersion(const QString &reply) override;
    void HandleSignalStrength(const QString &reply) override;
    void HandlePrinterSetting(const QString &reply) override;
    void UpdateLESList(const QString &reply) override;
    void HandleLinkTestResult(const QString &reply) override;
    void InsertUtcTime(const QString &reply) override;
    void HandleTransceiverTime(const QString &reply) override;
    void HandleControlUnitVersion(const QString &reply) override;
    void ParseTransceiverStatus(const QString &reply) override;
    void HandleGpsStatus(const QString &reply) override;
    void HandlePosition(const QString &reply) override;
    // The message fetch.
    void HandleInList(const QString &reply) override;
    void HandleInLog(const QString &reply) override;
    void Transfer_IN_To_PC(const QString &reply) override;
    void HandleInFileDeleted(const QString &reply) override;
    void Print_Fetched_File(const QString &reply) override;
    // INFO and ERROR reports of the status poll.
    void CheckInfos(const QString &reply) override { m_info.CheckInfos(reply); }
    void CheckErrors(const QString &reply) override { m_info.CheckErrors(reply); }

    CInfo &Info() { return m_info; }

    const PrinterChoices &Printer() const { return m_printer; }
    const QString &LinkTestText() const { return m_linkTestText; }
    const QString &StatusReportText() const { return m_statusText.Text(); }
    const QString &GpsStatusText() const { return m_gpsStatusText; }

signals:
    // The identity was decoded: model-dependent controls and the system information follow.
    void IdentityChanged();
    // The link status to show, an index into the status texts.
    void MobileStatusChanged(int status);
    void MobileStatusColoursChanged(quint32 background, quint32 text);
    // The transceiver runs its automatic link test: the warning to show above the lists.
    void AutomaticTestModeShown(const QString &warning);
    // The preferred ocean's letter ('E', 'W', 'I', 'P', 'N'); any other marks no menu item.
    void PreferredOceanChanged(QChar letter);
    void TransceiverStatusWindowRequested();
    void TransceiverStatusChanged(const QString &text, const QString &caption);
    void PrinterChoicesChanged(const PrinterChoices &choices);
    void LinkTestWindowRequested(const QString &result);
    // The transceiver's UTC time, to be inserted at the editor's caret.
    void EditorTextInserted(const QString &text);
    void GpsStatusChanged(const QString &text, const QString &caption);

private:
    void LogOnce(const QString &text);
    void ApplyStatusReport(const QString &reply);
    void ShowIdentityAdvice();

    AppRoot &m_root;
    CSession &m_session;
    CommandQueue &m_queue;
    const ReplyFormat &m_format;
    ReplyRequests &m_requests;
    ReceivedMessages &m_messages;
    bool m_unsupportedNoticeShown = false;
    PrinterChoices m_printer;
    QString m_linkTestText;
    TransceiverStatusText m_statusText;
    QString m_gpsStatusText;
    QSet<QString> m_logged;
    StandInOutBox m_outbox;
    CInfo m_info;
};
