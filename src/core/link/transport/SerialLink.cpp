#include "SerialLink.h"

#include "ComPortSettings.h"

SerialLink::SerialLink(QObject *parent) : Link(parent)
{
    connect(&m_port, &QSerialPort::readyRead, this, &Link::BytesArrived);
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialLink::OnError);
}

bool SerialLink::OpenComPort(const QString &port, const QString &settings)
{
    Close();
    const auto line = ComPortSettings::ParseLineSettings(settings);
    if (!line)
        return false;
    m_port.setPortName(ComPortSettings::DeviceName(port));
    if (!m_port.open(QIODevice::ReadWrite))
        return false;
    if (!m_port.setBaudRate(line->baudRate) || !m_port.setParity(line->parity) || !m_port.setDataBits(line->dataBits)
        || !m_port.setStopBits(line->stopBits) || !m_port.setFlowControl(QSerialPort::NoFlowControl)) {
        Close();
        return false;
    }
    m_port.clearError();
    return true;
}

bool SerialLink::TestComPort(const QString &port)
{
    QSerialPort probe;
    probe.setPortName(ComPortSettings::DeviceName(port));
    if (probe.open(QIODevice::ReadWrite)) {
        probe.close();
        return true;
    }
    return probe.error() != QSerialPort::DeviceNotFoundError;
}

void SerialLink::Close()
{
    if (m_port.isOpen())
        m_port.close();
    m_port.clearError();
}

// Handed to the port at once, not when the program next waits for events: what the program
// does after writing a command must not hold the command back.
bool SerialLink::Write(const QByteArray &bytes)
{
    if (!m_port.isOpen() || m_port.write(bytes) != bytes.size())
        return false;
    m_port.flush();
    return true;
}

QByteArray SerialLink::ReadAll()
{
    return m_port.isOpen() ? m_port.readAll() : QByteArray();
}

// A hung-up line or an unplugged adapter shows as read, write or resource errors, and
// keeps showing them for as long as the port stays open: the port is closed at once.
void SerialLink::OnError(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::ResourceError:
        if (!m_port.isOpen())
            return;
        Close();
        emit Lost();
        return;
    default:
        return;
    }
}
