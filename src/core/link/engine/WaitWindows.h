#pragma once

#include <QObject>
#include <QString>

class CSession;

// The two busy windows as the program sees them. The wait window stands while a command's
// reply is awaited: the code that queues the command shows it, the reply's handler unloads
// it, the operator may press Escape, and it goes away at its first check after the
// transceiver counts as not connected, so a reply that never comes does not leave it
// standing. "Please wait" stands while settings are written and while the program closes
// down after a fetch; its users hide it, and it hides itself once the link is lost.
//
// The windows follow the signals; their timers call the checks.
class WaitWindows : public QObject
{
    Q_OBJECT

public:
    static constexpr int WaitFormCheckMs = 100;
    static constexpr int PleaseWaitCheckMs = 2000;

    explicit WaitWindows(const CSession &session, QObject *parent = nullptr);

    // Shown again while it stands, it stays one window; the first unload closes it for all.
    void ShowWaitForm();
    void UnloadWaitForm();
    bool WaitFormShown() const { return m_waitFormShown; }
    // Every 100 ms while it stands: a lost link takes it away.
    void UnloadWaitFormWithoutLink();

    // Shows "Please wait" with the text, which replaces the one before and stays after hiding.
    void ShowPleaseWait(const QString &text);
    void HidePleaseWait();
    // The operator closed "Please wait" from its window menu (Alt+F4): it hides, and a
    // close-down that waits behind it is called off.
    void ClosePleaseWait();
    bool PleaseWaitVisible() const { return m_pleaseWaitVisible; }
    const QString &PleaseWaitText() const { return m_pleaseWaitText; }
    // Every 2 s while it stands: a lost link hides it.
    void HidePleaseWaitWithoutLink();

signals:
    void WaitFormChanged(bool shown);
    void PleaseWaitChanged(bool visible);
    void PleaseWaitClosed();

private:
    const CSession &m_session;
    bool m_waitFormShown = false;
    bool m_pleaseWaitVisible = false;
    QString m_pleaseWaitText;
};
