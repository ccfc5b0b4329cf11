#pragma once

#include <QSerialPort>
#include <QString>
#include <optional>

class SettingsTable;

// The serial port and its line settings as "[COM port]" and "[COM Settings]" name them.
namespace ComPortSettings
{
inline const QString DefaultLineSettings = QStringLiteral("115200,n,8,1");

// "[COM port]": a port number 1..16, or a device named outright (a path such as
// "/dev/ttyUSB0", a USB adapter or a pseudo-terminal). Anything else gives port 1.
// The result is the text to store back: the number in decimal, or the device path.
QString GetComPort(SettingsTable &settings);
// "[COM Settings]" when it is 10 to 12 characters long, otherwise the default.
QString GetComSettings(SettingsTable &settings);

// The platform's device for a port as GetComPort gives it: 1 is /dev/ttyS0 on Linux and
// COM1 on Windows; a device path stays as it is.
QString DeviceName(const QString &port);

struct LineSettings
{
    qint32 baudRate = 115200;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
};
// "baud,parity letter,data bits,stop bits" ("9600,e,7,2"); nothing when the port would
// refuse it.
std::optional<LineSettings> ParseLineSettings(const QString &text);
}
