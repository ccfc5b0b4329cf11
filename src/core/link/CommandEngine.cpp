#include "CommandEngine.h"

#include "engine/TickError.h"
#include "transport/ComPortSettings.h"

#include "logs/cErrorLog.h"
#include "settings/SettingsTable.h"

CommandEngine::CommandEngine(Services services)
    : m_services(services),
      m_waits(m_session),
      m_queue(m_session),
      m_router(m_format, [services](int errorNumber) { PostTickError(services.texts, services.messages, errorNumber); }),
      m_replies(m_session, m_queue, m_format, services.configuration, services.texts, services.messages, services.errorLog,
                services.clock, m_waits),
      m_info({services.messages, services.infoLog, services.status, services.clock, services.texts,
              [this](std::function<void()> work) { m_poll.RunAfterReply(std::move(work)); }},
             m_session, m_format),
      m_indicators(services.texts),
      m_followUps(m_queue),
      m_discovery(m_slp, services.configuration, services.clock),
      m_lan(m_session, m_queue, m_tcp, m_discovery, services.settings, services.configuration, services.errorLog),
      m_indicator(m_session, services.texts, services.clock),
      m_mobileStatus(services.texts),
      m_printer(m_queue, m_session, services.user, services.texts, m_waits),
      m_terminal(m_queue, m_session, m_format, m_waits),
      m_poll(m_queue, m_session, m_format, m_router, m_terminal, m_printer, services.clock, services.commLog, services.errorLog,
             services.folders, [this] { ReportLostConnection(); }),
      m_diskWatch(services.folders, services.texts, services.messages, services.user),
      m_statusPoll(m_queue, m_session, m_format, services.settings, m_diskWatch, m_terminal, [this] { OpenComPort(); }),
      m_setup({services.settings, m_session, m_serial, m_tcp, m_lan, m_discovery, m_queue, services.texts,
               {[this] { ReportLostConnection(); }, [this] { m_poll.GoIdle(); }, [this] { UseActiveLink(); },
                [this](const QString &caption) { m_mobileStatus.ShowCaption(caption); }}})
{
    m_poll.SetLink(&m_serial);
    connect(&m_serial, &Link::Lost, this, &CommandEngine::OnLinkLost);
    connect(&m_tcp, &Link::Lost, this, &CommandEngine::OnLinkLost);
    connect(&m_tcp, &TcpLink::Connected, this, &CommandEngine::OnLanEvent);
    connect(&m_tcp, &Link::BytesArrived, this, &CommandEngine::OnLanEvent);
    connect(&m_poll, &PollLoop::ReplyHandled, this, &CommandEngine::OnReplyHandled);
    connect(&m_poll, &PollLoop::RepliesSkipped, this, &CommandEngine::RepliesSkipped);
    // The set-up window may have switched the link or left the network link at another step.
    connect(&m_setup, &ConnectionSetup::Finished, this, &CommandEngine::FollowHostInterface);
    m_indicatorHold.setSingleShot(true);
    connect(&m_indicatorHold, &QTimer::timeout, this, &CommandEngine::ShowIndicator);
    connect(&m_replies, &StatusReplies::MobileStatusChanged, &m_mobileStatus, &MobileStatusField::SetMobileStatus);
    connect(&m_replies, &StatusReplies::MobileStatusColoursChanged, &m_indicators, &ReportIndicators::ApplyStatusReportColours);
    // Until the transceiver answers, the link status says whether its control unit does.
    connect(&m_indicator, &ControlUnitIndicator::LinkStatusText, &m_mobileStatus, &MobileStatusField::ShowCaption);
    connect(&m_poll, &PollLoop::CommandQueued, &m_replies, &StatusReplies::OnCommandQueued);
}

// A link that closes while the engine is taken apart is not a lost connection: nothing may
// be told about it any more.
CommandEngine::~CommandEngine()
{
    disconnect(&m_serial, nullptr, this, nullptr);
    disconnect(&m_tcp, nullptr, this, nullptr);
}

bool CommandEngine::OpenComPort()
{
    SettingsTable &settings = m_services.settings;
    return m_serial.OpenComPort(ComPortSettings::GetComPort(settings), ComPortSettings::GetComSettings(settings));
}

void CommandEngine::ReportLostConnection()
{
    m_session.Reset();
    m_router.LostWith(m_poll.CommandInFlight());
    m_poll.GoIdle();
    m_printer.ConnectionLost();
    // The network link takes its step first, so that the loss has the last word in the link
    // status until the link's next tick looks at the control unit again.
    OnLanEvent();
    m_mobileStatus.SetMobileStatus(MobileStatusField::NotConnected);
    emit ConnectionLost();
}

// A carrier gone or an adapter unplugged: the link counts as lost at once. As for a dropped
// carrier, nothing is logged: the link status tells the user. The port stays closed until
// the status poll opens it again.
void CommandEngine::OnLinkLost()
{
    if (m_session.MesConnected())
        ReportLostConnection();
}

void CommandEngine::EventTick()
{
    if (!m_session.IsOtherMobile(m_identitySnapshot))
        return;
    // Another transceiver answers, or the one before was lost: the EGC fetch starts afresh
    // and the model's own questions are asked again.
    emit TransceiverChanged();
    m_identitySnapshot = m_session.Identity();
    m_services.settings.SetIniValue(QStringLiteral("[LastEgcNumber]"), QString(), false);
    m_services.settings.SetIniValue(QStringLiteral("[LastEgcDate]"), QString(), false);
    const int model = m_session.ProductModel();
    if (m_session.IsSolasDistressTerminal() && model != 6 && model != 1)
        m_queue.SendCommand(QStringLiteral("se -g"), true, false);
    if (m_session.Is6450Or6470Family())
        m_queue.SendCommand(QStringLiteral("se -m ALL_OCEANS"), true, false);
}

void CommandEngine::LanLinkTick()
{
    if (m_linkClosed)
        return;
    m_discovery.Tick();
    const bool lanMode = LanMode();
    if (lanMode)
        m_lan.tick();
    UseActiveLink();
    ShowIndicator();
    emit LanTicksWanted(LanTickingWanted());
}

bool CommandEngine::LanTickingWanted() const
{
    if (m_linkClosed)
        return false;
    return m_discovery.IsAsking() || (LanMode() && m_lan.TicksWanted());
}

// Whatever is not the serial link is the network link, as at start-up.
bool CommandEngine::LanMode() const
{
    return m_services.settings.GetIniValue(QStringLiteral("[HOST Interface]")) != QStringLiteral("COM");
}

void CommandEngine::OnLanEvent()
{
    if (m_linkClosed || !LanMode())
        return;
    const ControlUnitLink::State before = m_lan.LanState();
    m_lan.Advance();
    if (m_lan.LanState() == before)
        return;
    UseActiveLink();
    ShowIndicator();
    emit LanTicksWanted(LanTickingWanted());
}

void CommandEngine::OnReplyHandled()
{
    OnLanEvent();
    if (!m_linkClosed && !LanMode())
        ShowIndicator();
}

void CommandEngine::ShowIndicator()
{
    const bool lanMode = LanMode();
    m_indicator.Tick(lanMode);
    if (const auto left = m_indicator.HoldLeftMs(); left && !lanMode)
        m_indicatorHold.start(int(*left));
}

// On the network link no line carries the commands until the transceiver's terminal program
// has answered: they wait for it. That answer was read to its prompt on a connection of its
// own, so nothing else waits on it.
void CommandEngine::UseActiveLink()
{
    Link *active = m_session.LanLinkActive ? static_cast<Link *>(&m_tcp) : LanMode() ? nullptr : &m_serial;
    if (m_poll.ActiveLink() != active)
        m_poll.SetLink(active, active == &m_tcp ? PollLoop::LineStart::Clear : PollLoop::LineStart::Unknown);
}

void CommandEngine::CloseLink()
{
    m_linkClosed = true;
    m_serial.Close();
    if (m_session.LanLinkActive)
        m_tcp.Close();
    m_session.SetMesConnected(false);
}
