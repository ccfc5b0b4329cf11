#pragma once

#include <QObject>
#include <QString>

#include <optional>

class CSession;
class ICommandSender;
class IClock;
class Localisation;
class ReplyFormat;
class cErrorQueue;

// The transceiver's distress buttons test: started and cancelled by the operator, followed
// by the transceiver's replies to "se -q" and its INFO 733 and 803 reports, ended by the
// link's loss and by two time-outs. The test window only shows what this holds; the
// time-outs run on the injected clock and are checked by Tick().
class DistressTestMode : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        const Localisation &texts;
        cErrorQueue &messages;
        const IClock &clock;
    };

    enum State
    {
        NotRunning = 0,
        Initiating = 1,
        UnderTest = 2,
        Cancelling = 3
    };

    enum Event
    {
        StartEvent = 0,
        ReportedOn = 1,
        CancelEvent = 2,
        ReportedOff = 3,
        TimeOut = 4
    };

    static constexpr qint64 InitTimeoutMs = 10000;
    static constexpr qint64 TestMinutes = 20;
    static constexpr qint64 MinuteMs = 60000;

    DistressTestMode(Services services, CSession &session, ICommandSender &commands, const ReplyFormat &format,
                     QObject *parent = nullptr);

    // One step of the state machine; a pair of state and event it does not know does nothing.
    void HandleEvent(int event);
    int GetState() const { return m_state; }
    // The window's texts and controls for the current state.
    QString StateText() const;
    bool CancelEnabled() const { return m_state == UnderTest; }
    // While on, the window keeps the screen saver away.
    bool KeepAwake() const { return m_keepAwake; }

    // The test mode menu: starts the test and asks for the window, only with a transceiver.
    void StartTest();
    void Cancel() { HandleEvent(CancelEvent); }

    // Every reply that starts with "se -q".
    void HandleDistressQuery(const QString &reply);
    // The transceiver's own report of the test mode (INFO 733: on, INFO 803: off).
    void HandleReport(int event);

    // Whether the transceiver offers the test mode; the menu item follows it.
    bool DistressFunctionality() const { return m_functionality; }
    void SetDistressFunctionality(bool flag);

    void RequestWindow();
    bool WindowRequested() const { return m_windowRequested; }
    bool WindowVisible() const { return m_windowVisible; }
    // The operator put the window away, which the window allows only once no test runs.
    void WindowClosed() { m_windowVisible = false; }

    // Every 100 ms while TickWanted: the window request and the two time-outs.
    void Tick();
    // A window request or a time-out waits for the tick.
    bool TickWanted() const { return m_windowRequested || m_initDue || m_testModeDue; }
    // The link is lost: a visible test ends without "se -q 0".
    void OnConnectionLost();

signals:
    void StateChanged(int state);
    void ShowWindow();
    void HideWindow();
    void FunctionalityChanged(bool enabled);
    // A window request or a time-out began: the tick is wanted.
    void TickNeeded();

private:
    void SendTestMode(bool on);
    void StartInitTimer();
    void StartTestModeTimer();
    void Hide();
    void ShowState();

    Services m_services;
    CSession &m_session;
    ICommandSender &m_commands;
    const ReplyFormat &m_format;
    int m_state = NotRunning;
    bool m_keepAwake = false;
    bool m_functionality = true;
    bool m_windowRequested = false;
    bool m_windowVisible = false;
    // When each time-out falls due, on the clock's steady milliseconds; empty while stopped.
    std::optional<qint64> m_initDue;
    std::optional<qint64> m_testModeDue;
};
