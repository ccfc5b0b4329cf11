#pragma once

#include "engine/CommandQueue.h"
#include "engine/TransmissionFeed.h"
#include "engine/PollLoop.h"
#include "engine/ReplyFormat.h"
#include "engine/ReplyRouter.h"
#include "engine/TerminalSession.h"
#include "engine/TransceiverPrinter.h"
#include "engine/WaitWindows.h"
#include "session/CSession.h"
#include "session/IdentitySnapshot.h"
#include "status/CInfo.h"
#include "status/LowDiskWatch.h"
#include "status/MobileStatusField.h"
#include "status/ReportFollowUps.h"
#include "status/ReportIndicators.h"
#include "status/StatusPoll.h"
#include "status/StatusReplies.h"
#include "transport/ControlUnitIndicator.h"
#include "transport/ConnectionSetup.h"
#include "transport/ControlUnitLink.h"
#include "transport/DeviceDiscovery.h"
#include "transport/SerialLink.h"
#include "transport/SlpClient.h"
#include "transport/TcpLink.h"

#include <QObject>
#include <QTimer>

class CommLog;
class CConfiguration;
class IClock;
class Localisation;
class SettingsTable;
class StatusText;
class UserSettings;
class cErrorLog;
class cErrorQueue;
class cInfoLog;
struct DataFolders;

// The link to the transceiver as one piece: the session state, the command queue, the poll
// loop with its reply router, the handlers of the status replies, the reader of the INFO and
// ERROR reports with what the reports show and ask of the transceiver, the status poll, the serial link, the network link to the control unit with its
// discovery, and what happens when the link is lost. Which reply goes to which handler is
// the program's route table; the program's timers call the ticks. Nothing here opens a
// window.
class CommandEngine final : public QObject
{
    Q_OBJECT

public:
    // The foundation parts the link reaches.
    struct Services
    {
        SettingsTable &settings;
        UserSettings &user;
        CConfiguration &configuration;
        const Localisation &texts;
        cErrorQueue &messages;
        cErrorLog &errorLog;
        cInfoLog &infoLog;
        CommLog &commLog;
        StatusText &status;
        const IClock &clock;
        const DataFolders &folders;
    };

    explicit CommandEngine(Services services);
    ~CommandEngine() override;

    CSession &Session() { return m_session; }
    CommandQueue &Queue() { return m_queue; }
    // Where transmissions queue their commands, one transmission at a time into the queue.
    TransmissionFeed &Transmissions() { return m_transmissions; }
    const ReplyFormat &Format() const { return m_format; }
    ReplyRouter &Router() { return m_router; }
    StatusReplies &Replies() { return m_replies; }
    CInfo &Info() { return m_info; }
    // The status label's colours and the test-mode notice the reports set.
    ReportIndicators &Indicators() { return m_indicators; }
    ReportFollowUps &FollowUps() { return m_followUps; }
    PollLoop &Poll() { return m_poll; }
    TerminalSession &Terminal() { return m_terminal; }
    WaitWindows &Waits() { return m_waits; }
    TransceiverPrinter &Printer() { return m_printer; }
    StatusPoll &Status() { return m_statusPoll; }
    SerialLink &Serial() { return m_serial; }
    TcpLink &Tcp() { return m_tcp; }
    ControlUnitLink &Lan() { return m_lan; }
    ControlUnitIndicator &Indicator() { return m_indicator; }
    MobileStatusField &MobileStatus() { return m_mobileStatus; }
    LowDiskWatch &DiskWatch() { return m_diskWatch; }
    SlpClient &Slp() { return m_slp; }
    DeviceDiscovery &Discovery() { return m_discovery; }
    // The connection set-up window's work on the link.
    ConnectionSetup &Setup() { return m_setup; }

    // Opens the serial port that "[COM port]" and "[COM Settings]" name; false when it
    // could not be opened (the status poll tries again).
    bool OpenComPort();

    // Everything that depends on a live transceiver goes back to its initial state, the link
    // status says "Mobile not connected", and ConnectionLost tells the rest of the program.
    void ReportLostConnection();
    // Every 100 ms while EventTickWanted: a change of transceiver, told by TransceiverChanged.
    void EventTick();
    // The identity in the session is not the one last seen: a reply of another transceiver,
    // or a lost connection, has changed it.
    bool EventTickWanted() const { return m_session.IsOtherMobile(m_identitySnapshot); }
    // Every 500 ms while LanTicksWanted says so: discovery, the control-unit indicator and,
    // unless "[HOST Interface]" is "COM", a step of the network link. Stops for good once the
    // link is closed.
    void LanLinkTick();
    // Whether the network link's tick has work: a discovery or version query open, or, on the
    // network link, a link that is not up.
    bool LanTickingWanted() const;
    // Tells LanTicksWanted again, for a change of "[HOST Interface]" made meanwhile.
    void FollowHostInterface() { emit LanTicksWanted(LanTickingWanted()); }

    // The last step of closing: no command goes out any more.
    void CloseLink();
    bool LinkClosed() const { return m_linkClosed; }

signals:
    // The transceiver is no longer reached: whatever waited for one of its replies will not
    // get it.
    void ConnectionLost();
    // Another transceiver answers, or the one before was lost: what the menus offer depends
    // on its class, known only once its identity replies are in.
    void TransceiverChanged();
    // After each step of the network link: whether its tick has work. A step taken as the
    // control unit answered starts the tick's interval again, so a wait lasts whole ticks.
    void LanTicksWanted(bool wanted);
    // The line is in step again after the transceiver's output was skipped as text or an
    // answer to the status poll could not be read whole: a report it gave meanwhile may be lost.
    void RepliesSkipped();

private:
    void OnLinkLost();
    bool LanMode() const;
    // The connection came up or the control unit spoke: the network link takes the steps
    // that allows at once.
    void OnLanEvent();
    void OnReplyHandled();
    // The indicator looks again; on the serial link the end of its hold wakes it once more.
    void ShowIndicator();
    // The poll loop talks over TCP while the network link carries the commands, otherwise
    // over the serial port.
    void UseActiveLink();

    Services m_services;
    CSession m_session;
    WaitWindows m_waits;
    CommandQueue m_queue;
    TransmissionFeed m_transmissions{m_queue};
    ReplyFormat m_format;
    ReplyRouter m_router;
    StatusReplies m_replies;
    CInfo m_info;
    ReportIndicators m_indicators;
    ReportFollowUps m_followUps;
    SerialLink m_serial;
    TcpLink m_tcp;
    SlpClient m_slp;
    DeviceDiscovery m_discovery;
    ControlUnitLink m_lan;
    ControlUnitIndicator m_indicator;
    MobileStatusField m_mobileStatus;
    bool m_linkClosed = false;
    TransceiverPrinter m_printer;
    TerminalSession m_terminal;
    PollLoop m_poll;
    LowDiskWatch m_diskWatch;
    StatusPoll m_statusPoll;
    IdentitySnapshot m_identitySnapshot;
    QTimer m_indicatorHold;
    ConnectionSetup m_setup;
};
