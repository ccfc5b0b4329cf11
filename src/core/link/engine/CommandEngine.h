#pragma once

#include "status/CSession.h"
#include "CommandQueue.h"
#include "transport/ControlUnitIndicator.h"
#include "transport/ControlUnitLink.h"
#include "transport/DeviceDiscovery.h"
#include "FetchWatchdog.h"
#include "status/IdentitySnapshot.h"
#include "PollLoop.h"
#include "ReplyDispatch.h"
#include "ReplyFormat.h"
#include "status/ReplyHandlers.h"
#include "status/ReplyRequests.h"
#include "transport/SerialLink.h"
#include "transport/SlpClient.h"
#include "status/StatusPoll.h"
#include "transport/TcpLink.h"

#include "IShutDownServices.h"
#include "inbox/ReceivedMessages.h"

#include <QObject>

class AppRoot;

// The link to the transceiver as one piece: the session state, the command queue, the poll
// loop with its reply dispatch, the status poll, the serial link, the network link to the
// control unit with its discovery, and what happens when the link is lost. The main window's timers call its ticks; nothing here opens a window.
class CommandEngine final : public QObject, public IShutDownServices
{
    Q_OBJECT

public:
    explicit CommandEngine(AppRoot &root);

    CSession &Session() { return m_session; }
    CommandQueue &Queue() { return m_queue; }
    const ReplyFormat &Format() const { return m_format; }
    ReplyRequests &Requests() { return m_requests; }
    ReplyDispatch &Dispatch() { return m_dispatch; }
    ReplyHandlers &Handlers() { return m_handlers; }
    ReceivedMessages &Messages() { return m_messages; }
    PollLoop &Poll() { return m_poll; }
    StatusPoll &Status() { return m_statusPoll; }
    SerialLink &Serial() { return m_serial; }
    TcpLink &Tcp() { return m_tcp; }
    ControlUnitLink &Lan() { return m_lan; }
    ControlUnitIndicator &Indicator() { return m_indicator; }
    SlpClient &Slp() { return m_slp; }

    // Opens the serial port that "[COM port]" and "[COM Settings]" name; false when it
    // could not be opened (the status poll tries again).
    bool OpenComPort();

    // Everything that depends on a live transceiver goes back to its initial state.
    void ReportLostConnection();
    // Every 100 ms: the fetch watchdogs and a change of transceiver.
    void EventTick();
    // Every 500 ms: discovery, the control-unit indicator and, unless "[HOST Interface]" is
    // "COM", a step of the network link. Stops for good once the link is closed.
    void LanLinkTick();

    // What closing asks of the link. The sent-items half answers "nothing unsent" until
    // the sent-items store is part of the program.
    int SolasType() const override { return m_session.SolasType(); }
    bool ProcessingMsgs() const override { return m_session.ProcessingMsgs(); }
    bool ProcessingEgcs() const override { return m_session.ProcessingEgcs(); }
    void CloseLink() override;
    int CountUnsentMessages() override { return 0; }
    void MarkUnsentMessagesPcCleared() override {}

private:
    void OnLinkLost(const QString &reason);
    // The poll loop talks over TCP while the network link carries the commands, otherwise
    // over the serial port.
    void UseActiveLink();

    AppRoot &m_root;
    CSession m_session;
    CommandQueue m_queue;
    ReplyFormat m_format;
    ReplyRequests m_requests;
    FetchWatchdog m_egcWatchdog;
    FetchWatchdog m_messageWatchdog;
    ReceivedMessages m_messages;
    ReplyHandlers m_handlers;
    ReplyDispatch m_dispatch;
    SerialLink m_serial;
    TcpLink m_tcp;
    SlpClient m_slp;
    DeviceDiscovery m_discovery;
    ControlUnitLink m_lan;
    ControlUnitIndicator m_indicator;
    bool m_linkClosed = false;
    PollLoop m_poll;
    StatusPoll m_statusPoll;
    IdentitySnapshot m_identitySnapshot;
};
