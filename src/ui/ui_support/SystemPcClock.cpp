/*
 * Turns a local date and time into one moment in UTC and hands it to the time-date service, or to
 * m_systemCall when the bus or the service is missing. Any other error from the service is final
 * and comes back as text, without a second attempt by the system call. An empty optional means
 * that the clock was set.
 */
#include "SystemPcClock.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDateTime>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <ctime>
#endif

namespace
{
const QString Service = QStringLiteral("org.freedesktop.timedate1");
const QString Path = QStringLiteral("/org/freedesktop/timedate1");

// The service is not there to ask: not installed, not running, or no bus at all.
bool ServiceMissing(const QDBusMessage &reply)
{
    // A denied request or a timeout has another error name, so it is reported to the caller and
    // does not lead to the system call.
    const QString name = reply.errorName();
    return name == QDBusError::errorString(QDBusError::ServiceUnknown) || name == QDBusError::errorString(QDBusError::NoServer)
        || name == QDBusError::errorString(QDBusError::Disconnected) || name == QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner");
}
}

SystemPcClock::SystemPcClock(QDBusConnection bus, SystemCall systemCall) : m_bus(std::move(bus)), m_systemCall(std::move(systemCall)) {}

std::optional<QString> SystemPcClock::SetLocalDateTime(const QDate &date, const QTime &time)
{
    // Qt applies the PC's time zone: 12:00 in a zone two hours ahead of UTC becomes the moment
    // 10:00 UTC.
    const qint64 moment = QDateTime(date, time, Qt::LocalTime).toMSecsSinceEpoch();
    if (!m_bus.isConnected())
        return m_systemCall(moment);
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("SetTime"));
    // Microseconds since 1970 UTC, not relative to now, and no password asked on the screen.
    call.setArguments({moment * 1000, false, false});
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, CallTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return std::nullopt;
    if (ServiceMissing(reply))
        return m_systemCall(moment);
    // An error may carry no message; its name is then the reason given.
    return reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
}

std::optional<QString> SystemPcClock::SetBySystemCall(qint64 msecsSinceEpoch)
{
#ifdef Q_OS_WIN
    // SetSystemTime expects UTC, so the moment must not be broken down in local time.
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::UTC);
    SYSTEMTIME time{};
    time.wYear = WORD(utc.date().year());
    time.wMonth = WORD(utc.date().month());
    time.wDay = WORD(utc.date().day());
    time.wHour = WORD(utc.time().hour());
    time.wMinute = WORD(utc.time().minute());
    time.wSecond = WORD(utc.time().second());
    if (SetSystemTime(&time))
        return std::nullopt;
    return QStringLiteral("The system refused to set the clock (error %1).").arg(GetLastError());
#else
    timespec moment{};
    moment.tv_sec = time_t(msecsSinceEpoch / 1000);
    // The part below a second, in nanoseconds: 1500 ms give tv_sec 1 and tv_nsec 500 * 1000000 =
    // 500000000.
    moment.tv_nsec = long(msecsSinceEpoch % 1000) * 1000000;
    if (clock_settime(CLOCK_REALTIME, &moment) == 0)
        return std::nullopt;
    return QString::fromLocal8Bit(std::strerror(errno)) + u'.';
#endif
}
