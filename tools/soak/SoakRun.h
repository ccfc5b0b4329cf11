#pragma once

// What both soaks need to run the real program: a wait that keeps the event loop going, whole
// files read and written, and the settings file that points the program at the simulator.
#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QString>

namespace SoakRun
{
inline void Wait(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

inline QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The serial link to the simulator, every folder named and the disclaimer accepted, so the
// program starts straight into its work; a default provider, when given, lets a form's
// e-mail go out at once.
inline QByteArray Settings(const QString &folder, const QString &device, const QString &defaultProvider = {})
{
    QByteArray text;
    const auto entry = [&](const QString &name, const QString &value) { text += (name + "\r\n" + value + "\r\n\r\n").toLocal8Bit(); };
    entry(QStringLiteral("[AS IS Accepted?]"), QStringLiteral("YES"));
    entry(QStringLiteral("[HOST Interface]"), QStringLiteral("COM"));
    entry(QStringLiteral("[COM port]"), device);
    entry(QStringLiteral("[COM Settings]"), QStringLiteral("115200,n,8,1"));
    entry(QStringLiteral("[working dir]"), folder + u'/');
    entry(QStringLiteral("[inbox]"), folder + QStringLiteral("/inbox/"));
    entry(QStringLiteral("[outbox]"), folder + QStringLiteral("/sent items/"));
    entry(QStringLiteral("[egc]"), folder + QStringLiteral("/egc/"));
    entry(QStringLiteral("[addressbook]"), folder + QStringLiteral("/addressbook/"));
    if (!defaultProvider.isEmpty())
        entry(QStringLiteral("[Default ISP]"), defaultProvider);
    return text + "[End Of File]\r\n";
}
}
