#pragma once

#include "PrinterChoices.h"
#include "TransceiverStatusText.h"

#include <QObject>
#include <QSet>
#include <QString>

class CConfiguration;
class CommandQueue;
class CSession;
class IClock;
class Localisation;
class ReplyFormat;
class WaitWindows;
class cErrorLog;
class cErrorQueue;

// The handlers of the transceiver's identity and status replies. They write the session
// and the configuration and tell the windows what changed through signals.
//
// A field that does not convert (a strength above 255, a mobile number too large) keeps
// the old value and is written to the error log, each different complaint once a run so
// that a unit repeating it every burst does not fill the log.
class StatusReplies final : public QObject
{
    Q_OBJECT

public:
    StatusReplies(CSession &session, CommandQueue &queue, const ReplyFormat &format, CConfiguration &configuration,
                  const Localisation &texts, cErrorQueue &messages, cErrorLog &errorLog, const IClock &clock,
                  WaitWindows &waits, QObject *parent = nullptr);

    void HandleIdentity(const QString &reply);
    void ParseSoftwareVersion(const QString &reply);
    void HandleSignalStrength(const QString &reply);
    void HandlePrinterSetting(const QString &reply);
    void UpdateLESList(const QString &reply);
    void HandleLinkTestResult(const QString &reply);
    void InsertUtcTime(const QString &reply);
    void HandleTransceiverTime(const QString &reply);
    void HandleControlUnitVersion(const QString &reply);
    void ParseTransceiverStatus(const QString &reply);
    void HandleGpsStatus(const QString &reply);
    void HandlePosition(const QString &reply);

    // The GPS status menu: with the transceiver connected, asks for its GPS status, shows the
    // wait window and has the status window shown when the reply is in (true); otherwise the
    // window shows what it holds.
    bool RequestGpsStatus();
    bool GpsStatusRequested() const { return m_gpsStatusRequested; }

    // The transceiver-status view asked for the next "st -w" reply, which closes the wait
    // window and shows the view.
    void SetTransceiverStatusRequested(bool requested) { m_transceiverStatusRequested = requested; }
    bool TransceiverStatusRequested() const { return m_transceiverStatusRequested; }
    // The advice to keep the PC awake is still due (it follows the first identity reply of a
    // unit with distress functions).
    bool ShowPowerAdvice() const { return m_showPowerAdvice; }

    const PrinterChoices &Printer() const { return m_printer; }
    const QString &LinkTestText() const { return m_linkTestText; }
    const QString &StatusReportText() const { return m_statusText.Text(); }
    // The status view's caption as the last report or request set it; empty before any.
    const QString &StatusReportCaption() const { return m_statusCaption; }
    // The status view starts afresh: no report kept, no caption.
    void ClearStatusReport();
    // The views shown as they are, without asking the transceiver.
    void OpenStatusView() { emit TransceiverStatusWindowRequested(); }
    void OpenLinkTestView() { emit LinkTestWindowRequested(m_linkTestText); }
    // A command went into the queue: while a status report is on its way the status view
    // says it is updating.
    void OnCommandQueued(const QString &command);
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
    // A GPS status reply is being taken in: an open status window says so until it is in.
    void GpsStatusUpdating();
    void GpsStatusChanged(const QString &text, const QString &caption);
    // The GPS status asked for from the menu has come in.
    void GpsStatusWindowRequested();

private:
    void LogOnce(const QString &text);
    void ApplyStatusReport(const QString &reply);
    void ShowIdentityAdvice();

    CSession &m_session;
    CommandQueue &m_queue;
    const ReplyFormat &m_format;
    CConfiguration &m_configuration;
    const Localisation &m_texts;
    cErrorQueue &m_messages;
    cErrorLog &m_errorLog;
    const IClock &m_clock;
    WaitWindows &m_waits;
    bool m_transceiverStatusRequested = false;
    bool m_gpsStatusRequested = false;
    bool m_showPowerAdvice = true;      // after the first identity reply of the run
    bool m_unsupportedNoticeShown = false;
    PrinterChoices m_printer;
    QString m_linkTestText;
    TransceiverStatusText m_statusText;
    QString m_statusCaption;
    QString m_gpsStatusText;
    QSet<QString> m_logged;
};
