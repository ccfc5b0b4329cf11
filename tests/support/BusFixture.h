#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

// A test with a D-Bus daemon of its own, so that no service of the machine is reached: a
// client connection to it and, once StartService is called, a service object answering from
// a thread of its own, as a service would from its process. Skipped without dbus-daemon.
struct BusFixture : testing::Test
{
    void SetUp() override
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            GTEST_SKIP() << "no dbus-daemon to run a bus of the test's own";
        bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                           QStringLiteral("--print-address=1")});
        ASSERT_TRUE(bus.waitForStarted());
        ASSERT_TRUE(bus.waitForReadyRead(5000));
        address = QString::fromUtf8(bus.readLine().trimmed());
        client = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, QStringLiteral("client")));
        ASSERT_TRUE(client->isConnected());
    }

    // The service object is moved to the service's thread.
    void StartService(QObject &service, const QString &path, const QString &name)
    {
        service.moveToThread(&serviceThread);
        serviceThread.start();
        QDBusConnection connection = QDBusConnection::connectToBus(address, QStringLiteral("service"));
        ASSERT_TRUE(connection.registerObject(path, &service, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(connection.registerService(name));
    }

    void TearDown() override
    {
        serviceThread.quit();
        serviceThread.wait();
        client.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        bus.kill();
        bus.waitForFinished();
    }

    QProcess bus;
    QString address;
    std::unique_ptr<QDBusConnection> client;
    QThread serviceThread;
};
