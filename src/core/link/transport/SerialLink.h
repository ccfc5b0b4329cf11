#pragma once

#include "Link.h"

#include <QSerialPort>

// The transceiver on a serial port (or anything the platform opens as one: a USB adapter,
// a pseudo-terminal).
class SerialLink final : public Link
{
    Q_OBJECT

public:
    explicit SerialLink(QObject *parent = nullptr);

    // (Re)opens the port: port as "[COM port]" gives it, settings as "[COM Settings]".
    // False, with the port left closed, when the port is missing, busy or refuses the
    // settings; nothing is shown, the status poll tries again.
    bool OpenComPort(const QString &port, const QString &settings);
    // Whether the port exists: one that another program holds counts, a port the system does
    // not have does not. The port open for the transceiver is left as it is.
    static bool TestComPort(const QString &port);

    bool IsOpen() const override { return m_port.isOpen(); }
    void Close() override;
    bool Write(const QByteArray &bytes) override;
    QByteArray ReadAll() override;
    QString ErrorString() const override { return m_port.errorString(); }

private:
    void OnError(QSerialPort::SerialPortError error);

    QSerialPort m_port;
};
