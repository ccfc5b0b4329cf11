/*
 * Talks to the screen-saver service through Call, which blocks for a reply and gives an error
 * reply when the bus is not connected, so callers judge success by Answered alone. Keeping the
 * screen saver off hangs on one cookie: Inhibit obtains it, UnInhibit hands it back, and
 * m_inhibitCookie records in between that the request stands. CloseScreenSaver ends by taking that
 * release path.
 */
#include "ScreenSaver.h"

#include "settings/AppName.h"

#include <QDBusMessage>

namespace
{
const QString Service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString Path = QStringLiteral("/org/freedesktop/ScreenSaver");

bool Answered(const QDBusMessage &reply)
{
    return reply.type() == QDBusMessage::ReplyMessage;
}
}

ScreenSaver::ScreenSaver(QDBusConnection bus) : m_bus(std::move(bus)) {}

QDBusMessage ScreenSaver::Call(const QString &method, const QVariantList &arguments)
{
    if (!m_bus.isConnected())
        return QDBusMessage::createError(QDBusError::Disconnected, QString());
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Service, method);
    call.setArguments(arguments);
    return m_bus.call(call, QDBus::Block, CallTimeoutMs);
}

bool ScreenSaver::SetScreenSaverActive(bool active)
{
    if (!active) {
        // Asking again while a cookie is held would overwrite it, and the first inhibition could
        // no longer be released.
        if (m_inhibitCookie)
            return true;
        const QDBusMessage reply = Call(QStringLiteral("Inhibit"), {AppName, QStringLiteral("Alarm shown")});
        if (!Answered(reply) || reply.arguments().isEmpty())
            return false;
        // Kept as uint so that UnInhibit sends it back with the D-Bus type the service expects.
        m_inhibitCookie = reply.arguments().constFirst().toUInt();
        return true;
    }
    if (m_inhibitCookie) {
        const bool released = Answered(Call(QStringLiteral("UnInhibit"), {*m_inhibitCookie}));
        // After a failed release the cookie stays, so a later call can try again.
        if (released)
            m_inhibitCookie.reset();
        return released;
    }
    // Nothing keeps it from starting; the desktop is asked whether it is there at all.
    return Answered(Call(QStringLiteral("GetActive")));
}

bool ScreenSaver::CloseScreenSaver()
{
    const QDBusMessage running = Call(QStringLiteral("GetActive"));
    if (Answered(running) && !running.arguments().isEmpty() && running.arguments().constFirst().toBool())
        Call(QStringLiteral("SetActive"), {false});
    Call(QStringLiteral("SimulateUserActivity"));
    return SetScreenSaverActive(true);
}

void ScreenSaver::ActivateScreenSaver()
{
    Call(QStringLiteral("SetActive"), {true});
}
