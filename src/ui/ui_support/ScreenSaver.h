#pragma once

#include <QDBusConnection>
#include <optional>

// The desktop's screen saver, as far as the desktop offers it through the freedesktop.org
// screen-saver service on the session bus: a running screen saver is closed before an alarm
// or a notice is shown, and it can be started on request. Without the service every call
// fails at once and changes nothing.
class ScreenSaver
{
public:
    // How long a call waits for the desktop: the window it serves must not hang.
    static constexpr int CallTimeoutMs = 500;

    explicit ScreenSaver(QDBusConnection bus = QDBusConnection::sessionBus());

    // Lets the screen saver start once the desktop is idle (true) or keeps it from starting
    // (false); true when the desktop took the request.
    bool SetScreenSaverActive(bool active);
    // Ends a running screen saver and lets it start again after a full idle time; the result
    // of SetScreenSaverActive(true).
    bool CloseScreenSaver();
    // Starts the screen saver at once.
    void ActivateScreenSaver();

private:
    // The call's reply, or an error reply when the desktop did not answer.
    QDBusMessage Call(const QString &method, const QVariantList &arguments = {});

    QDBusConnection m_bus;
    std::optional<uint> m_inhibitCookie;   // held while the screen saver is kept from starting
};
