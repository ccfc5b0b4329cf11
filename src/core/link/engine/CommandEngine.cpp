/*
 * Joins the session, the queue, the poll loop, the fetch handlers and both links, and moves them
 * on from two ticks. A lost link, or the poll loop's own finding, ends in ReportLostConnection,
 * which resets what hangs on the transceiver. EventTick compares the session's identity with the
 * last snapshot to notice a change, and LanLinkTick chooses which link the poll loop uses until
 * CloseLink stops it.
 */
#include "CommandEngine.h"

#include "transport/ComPortSettings.h"

#include "AppRoot.h"

namespace
{
enum TextId
{
    InfoCaption = 12,
    UploadMayHaveFailed = 2835
};
}

// Members are built in the order the class declares them, not the order written here, so a part
// handed on by reference, such as m_session or m_tcp, should stay declared before the parts that
// take it.
CommandEngine::CommandEngine(AppRoot &root)
    : m_root(root),
      m_queue(root.State(), m_session),
      m_egcWatchdog(root.Clock()),
      m_messageWatchdog(root.Clock()),
      m_messages(root, m_session, m_queue, m_format, m_messageWatchdog),
      m_handlers(root, m_session, m_queue, m_format, m_requests, m_messages),
      m_dispatch(root, m_session, m_queue, m_format, m_requests, m_handlers, {m_egcWatchdog, m_messageWatchdog}),
      m_discovery(m_slp, root.Configuration(), root.Clock()),
      m_lan(root, m_session, m_queue, m_tcp, m_discovery),
      m_indicator(m_session, root.Texts()),
      m_poll(root, m_queue, m_session, m_format, m_dispatch, [this] { ReportLostConnection(); }),
      m_statusPoll(root, m_queue, m_session, m_format, [this] { OpenComPort(); })
{
    m_poll.SetLink(&m_serial);
    connect(&m_serial, &Link::Lost, this, &CommandEngine::OnLinkLost);
    connect(&m_tcp, &Link::Lost, this, &CommandEngine::OnLinkLost);
}

bool CommandEngine::OpenComPort()
{
    // Port and line settings are read again at each call, so the status poll's next attempt picks
    // up a changed setting.
    SettingsTable &settings = m_root.Settings();
    return m_serial.OpenComPort(ComPortSettings::GetComPort(settings), ComPortSettings::GetComSettings(settings));
}

void CommandEngine::ReportLostConnection()
{
    m_session.Reset();
    m_messages.Fetch().ForgetStoredFiles();
    // The reply that would settle a pending upload can no longer be counted on, so the user is
    // told once and the check is dropped.
    if (m_requests.MessageUploadPending) {
        const Localisation &texts = m_root.Texts();
        m_root.ErrorQueue().PostMessageBox(texts.LoadResString(UploadMayHaveFailed), texts.LoadResString(InfoCaption));
        m_requests.ClearUploadCheck();
    }
    m_poll.GoIdle();
}

// A carrier gone or an adapter unplugged: the link counts as lost at once. The port stays
// closed until the status poll opens it again.
void CommandEngine::OnLinkLost(const QString &reason)
{
    // With no transceiver connected there is nothing to reset, and the signal leaves no line in
    // the log.
    if (!m_session.MesConnected())
        return;
    m_root.ErrorLog().AddLine(QStringLiteral("Connection to the transceiver lost: ") + reason);
    ReportLostConnection();
}

void CommandEngine::EventTick()
{
    // Clearing the flag releases a stuck fetch: FetchCycle tests it before queueing more and then
    // drops what it still holds. Both watchdogs are looked at before the early return below, which
    // is taken whenever the identity is unchanged.
    if (m_egcWatchdog.Fired())
        m_session.SetProcessingEgcs(false);
    if (m_messageWatchdog.Fired())
        m_session.SetProcessingMsgs(false);

    if (!m_session.IsOtherMobile(m_identitySnapshot))
        return;
    // Another transceiver answers, or the one before was lost: the EGC fetch starts afresh
    // and the model's own questions are asked again.
    m_identitySnapshot = m_session.Identity();
    m_root.Settings().SetIniValue(QStringLiteral("[LastEgcNumber]"), QString(), false);
    m_root.Settings().SetIniValue(QStringLiteral("[LastEgcDate]"), QString(), false);
    const int model = m_session.ProductModel();
    // A SolasType of 2 with model 3 gets the command, with model 6 it does not. It waits behind
    // whatever is already queued.
    if (m_session.SolasType() > 1 && model != 6 && model != 1)
        m_queue.SendCommand(QStringLiteral("se -g"), true, false);
    if (m_session.ProductType() == 4 || m_session.ProductType() == 5)
        m_queue.SendCommand(QStringLiteral("se -m ALL_OCEANS"), true, false);
}

void CommandEngine::LanLinkTick()
{
    if (m_linkClosed)
        return;
    m_discovery.Tick();
    // Whatever is not the serial link is the network link, as at start-up.
    const bool lanMode = m_root.Settings().GetIniValue(QStringLiteral("[HOST Interface]")) != QStringLiteral("COM");
    m_indicator.Tick(lanMode);
    if (lanMode)
        m_lan.tick();
    // Comes after the network step, so a change of LanLinkActive made there takes effect in the
    // same tick.
    UseActiveLink();
}

void CommandEngine::UseActiveLink()
{
    Link *active = m_session.LanLinkActive ? static_cast<Link *>(&m_tcp) : &m_serial;
    // The link is set only on a change, so the poll loop is not handed the same link again every
    // tick.
    if (m_poll.ActiveLink() != active)
        m_poll.SetLink(active);
}

void CommandEngine::CloseLink()
{
    // From here on LanLinkTick returns at once and takes no further step of the network link.
    // Clearing the connected state at the end makes OnLinkLost ignore a loss signalled later.
    m_linkClosed = true;
    m_serial.Close();
    if (m_session.LanLinkActive)
        m_tcp.Close();
    m_session.SetMesConnected(false);
}
