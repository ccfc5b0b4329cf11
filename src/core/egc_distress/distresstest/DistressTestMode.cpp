/*
 * Drives the distress test as a state machine fed by the operator, the transceiver's replies and
 * reports, and two deadlines. All of them end in HandleEvent, which sends "se -q 1" or "se -q 0",
 * sets or clears the deadlines and tells the window of the new state by signals. Window requests
 * and deadlines take effect only in Tick, so whatever starts one also emits TickNeeded.
 */
#include "DistressTestMode.h"

#include "engine/ReplyFormat.h"
#include "session/CSession.h"
#include "session/ICommandSender.h"

#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "system/Clock.h"
#include "text/TextHelpers.h"

namespace
{
enum TextId
{
    Info = 12,
    TestModeNotSupported = 104,
    IllegalArgumentNotSupported = 2836,
    NotRunningText = 3037,
    CancellingText = 3038,
    UnderTestText = 3039,
    InitiatingText = 3040,
    UnknownStateText = 3041,
    CancelIfRealAlertText = 3042
};
}

DistressTestMode::DistressTestMode(Services services, CSession &session, ICommandSender &commands,
                                   const ReplyFormat &format, QObject *parent)
    : QObject(parent), m_services(services), m_session(session), m_commands(commands), m_format(format)
{
}

void DistressTestMode::HandleEvent(int event)
{
    int next = m_state;
    // State and event share one number: events run from 0 to 4, so the factor ten keeps the pairs
    // apart. UnderTest (2) with CancelEvent (2) is 22, Cancelling (3) with TimeOut (4) is 34.
    switch (m_state * 10 + event) {
    case NotRunning * 10 + StartEvent:
        SendTestMode(true);
        StartInitTimer();
        next = Initiating;
        break;
    case NotRunning * 10 + ReportedOn:
        StartTestModeTimer();
        next = UnderTest;
        break;
    // The unit's word outranks a cancel under way: reported on while Cancelling, the test counts
    // as running again and gets a fresh 20 minutes.
    case Initiating * 10 + ReportedOn:
    case Cancelling * 10 + ReportedOn:
        m_initDue.reset();
        StartTestModeTimer();
        next = UnderTest;
        break;
    case Initiating * 10 + ReportedOff:
    case Cancelling * 10 + ReportedOff:
    // A cancel left unanswered for ten seconds counts as done; "se -q 0" is not repeated.
    case Cancelling * 10 + TimeOut:
        m_initDue.reset();
        Hide();
        next = NotRunning;
        break;
    // The unit may have entered the test mode without its answer arriving, so the mode is switched
    // off rather than just forgotten. A unit that stays silent is back at NotRunning after two
    // waits, about 20 seconds.
    case Initiating * 10 + TimeOut:
        SendTestMode(false);
        StartInitTimer();
        next = Cancelling;
        break;
    case UnderTest * 10 + CancelEvent:
    case UnderTest * 10 + TimeOut:
        SendTestMode(false);
        // After an operator's cancel the 20-minute deadline is still set. Left running, it could
        // fire during Cancelling, where TimeOut means that the cancel went unanswered.
        m_testModeDue.reset();
        StartInitTimer();
        next = Cancelling;
        break;
    case UnderTest * 10 + ReportedOff:
        m_testModeDue.reset();
        Hide();
        next = NotRunning;
        break;
    default:
        return;
    }
    if (next == m_state)
        return;
    // The state changes only after the commands, deadlines and HideWindow above: a directly
    // connected slot of HideWindow still reads the old state, one of StateChanged the new.
    m_state = next;
    ShowState();
}

QString DistressTestMode::StateText() const
{
    const Localisation &texts = m_services.texts;
    switch (m_state) {
    case NotRunning:
        return texts.LoadResString(NotRunningText);
    case Initiating:
        return texts.LoadResString(InitiatingText);
    case UnderTest:
        return texts.LoadResString(UnderTestText) + TextHelpers::CrLf + texts.LoadResString(CancelIfRealAlertText);
    case Cancelling:
        return texts.LoadResString(CancellingText);
    default:
        return texts.LoadResString(UnknownStateText);
    }
}

void DistressTestMode::StartTest()
{
    if (!m_session.MesConnected())
        return;
    // During a test StartEvent matches no case and changes nothing, yet the window is requested
    // all the same, which brings it back if it is hidden.
    HandleEvent(StartEvent);
    RequestWindow();
}

void DistressTestMode::HandleDistressQuery(const QString &reply)
{
    // The periodic query is answered by every unit; only the answer to "se -q 1" or "se -q 0"
    // tells that this one has no test mode.
    const bool plainQuery = reply.startsWith(QStringLiteral("se -q") + m_format.LineEnd());
    // A test in any stage ends through ReportedOff, which sends no command to a unit that has just
    // refused one. The message appears even when no test was running.
    const auto notSupported = [this, plainQuery](int textId) {
        if (plainQuery)
            return;
        if (m_state != NotRunning) {
            HandleEvent(ReportedOff);
            SetDistressFunctionality(false);
        }
        m_services.messages.PostMessageBox(m_services.texts.LoadResString(textId), m_services.texts.LoadResString(Info));
    };
    if (reply.contains(QStringLiteral("NOT implemented"), Qt::CaseInsensitive)) {
        notSupported(TestModeNotSupported);
    } else if (reply.contains(QStringLiteral("Distress functionality enabled"))) {
        // The reply speaks of the distress function, not of the test, so the senses are crossed:
        // "enabled" is taken as test off, "disabled" as test on.
        if (m_state != NotRunning)
            HandleEvent(ReportedOff);
    } else if (reply.contains(QStringLiteral("Illegal argument"))) {
        notSupported(IllegalArgumentNotSupported);
    } else if (reply.contains(QStringLiteral("Distress functionality disabled"))) {
        // Queries repeated during a test bring the same answer; without this return each would
        // request the window again.
        if (m_state == UnderTest)
            return;
        HandleEvent(ReportedOn);
        SetDistressFunctionality(true);
        RequestWindow();
    }
}

void DistressTestMode::HandleReport(int event)
{
    // Either report, on or off, shows that the unit knows the test mode, hence the flag is set for
    // both.
    HandleEvent(event);
    SetDistressFunctionality(true);
}

void DistressTestMode::SetDistressFunctionality(bool flag)
{
    // The new value is stored before the signal, so slots read it through DistressFunctionality,
    // and setting the same value again emits nothing.
    if (std::exchange(m_functionality, flag) != flag)
        emit FunctionalityChanged(flag);
}

void DistressTestMode::Tick()
{
    if (m_windowRequested) {
        // A request made while the link is down is dropped, not kept for its return; so is one
        // whose test the unit has ended since: the window follows the unit's last word.
        if (m_session.MesConnected() && !m_windowVisible && m_state != NotRunning) {
            m_windowVisible = true;
            emit ShowWindow();
        }
        m_windowRequested = false;
    }
    const qint64 now = m_services.clock.ElapsedMs();
    if (m_initDue && now >= *m_initDue) {
        // Cleared before the event, because HandleEvent may set this deadline anew: a time-out in
        // Initiating starts the wait for the cancel, which a later reset would wipe out.
        m_initDue.reset();
        HandleEvent(TimeOut);
    }
    if (m_testModeDue && now >= *m_testModeDue) {
        m_testModeDue.reset();
        HandleEvent(TimeOut);
    }
}

void DistressTestMode::OnConnectionLost()
{
    if (m_windowVisible)
        HandleEvent(ReportedOff);
}

void DistressTestMode::SendTestMode(bool on)
{
    m_commands.SendCommand(on ? QStringLiteral("se -q 1") : QStringLiteral("se -q 0"), true, true);
}

void DistressTestMode::RequestWindow()
{
    m_windowRequested = true;
    emit TickNeeded();
}

void DistressTestMode::StartInitTimer()
{
    m_initDue = m_services.clock.ElapsedMs() + InitTimeoutMs;
    emit TickNeeded();
}

void DistressTestMode::StartTestModeTimer()
{
    // 20 * 60000 is 1,200,000 ms from now; a second call replaces the earlier deadline.
    m_testModeDue = m_services.clock.ElapsedMs() + TestMinutes * MinuteMs;
    emit TickNeeded();
}

void DistressTestMode::Hide()
{
    m_windowVisible = false;
    emit HideWindow();
}

void DistressTestMode::ShowState()
{
    // Initiating and Cancelling leave the flag as it was: still off while a test starts, still on
    // while a running one is cancelled. It is set before StateChanged so that slots read the right
    // value.
    if (m_state == UnderTest)
        m_keepAwake = true;
    else if (m_state == NotRunning)
        m_keepAwake = false;
    emit StateChanged(m_state);
}
