#pragma once

#include "system/IPcClock.h"

#include <QDBusConnection>
#include <functional>

// The PC's clock as the system lets a program set it: through systemd's time-date service on
// the system bus where it runs (the system decides who may), otherwise by the system call,
// which needs the right to set the clock. The local date and time are taken in the PC's own
// time zone.
class SystemPcClock final : public IPcClock
{
public:
    // How long the service may take: the window it serves must not hang.
    static constexpr int CallTimeoutMs = 3000;

    // Sets the clock to the moment, in milliseconds since 1970 UTC; why it failed otherwise.
    using SystemCall = std::function<std::optional<QString>(qint64 msecsSinceEpoch)>;

    explicit SystemPcClock(QDBusConnection bus = QDBusConnection::systemBus(), SystemCall systemCall = SetBySystemCall);

    std::optional<QString> SetLocalDateTime(const QDate &date, const QTime &time) override;

    static std::optional<QString> SetBySystemCall(qint64 msecsSinceEpoch);

private:
    QDBusConnection m_bus;
    SystemCall m_systemCall;
};
