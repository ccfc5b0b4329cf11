/*
 * Reads the serial port and line settings from the settings table, replaces unusable entries with
 * defaults, and converts them to what the serial port needs. GetComPort and GetComSettings return
 * text; DeviceName and ParseLineSettings take such text and give a device name and typed values.
 * GetComSettings looks at the length alone, so its result can still be refused by
 * ParseLineSettings.
 */
#include "ComPortSettings.h"

#include "settings/SettingsTable.h"
#include "text/Conversions.h"

namespace
{
constexpr int LowestPort = 1;
constexpr int HighestPort = 16;

bool NamesADevice(const QString &text)
{
    // A slash of either kind marks a path, which skips the number checks in GetComPort and the
    // prefix in DeviceName.
    return text.contains(u'/') || text.contains(u'\\');
}
}

namespace ComPortSettings
{
QString GetComPort(SettingsTable &settings)
{
    const QString entry = settings.GetIniValue(QStringLiteral("[COM port]")).trimmed();
    if (NamesADevice(entry))
        return entry;
    // A number followed by other characters is no port number either.
    const double number = Conversions::LeadingNumber(entry);
    // The range is tested before rounding, which cannot leave it again: a number from 1 to 16
    // rounds to one from 1 to 16.
    if (!Conversions::IsNumeric(entry) || number < LowestPort || number > HighestPort)
        return QString::number(LowestPort);
    return QString::number(static_cast<int>(Conversions::RoundHalfEven(number)));
}

QString GetComSettings(SettingsTable &settings)
{
    const QString entry = settings.GetIniValue(QStringLiteral("[COM Settings]"));
    // "9600,n,8,1" has 10 characters and "115200,n,8,1" has 12; "300,n,8,1" with 9 gives the
    // default.
    return entry.size() < 10 || entry.size() > 12 ? DefaultLineSettings : entry;
}

QString DeviceName(const QString &port)
{
    if (NamesADevice(port))
        return port;
#ifdef Q_OS_WIN
    return QStringLiteral("COM") + port;
#else
    // Linux counts these ports from 0, so port 1 becomes ttyS0.
    return QStringLiteral("/dev/ttyS") + QString::number(port.toInt() - 1);
#endif
}

std::optional<LineSettings> ParseLineSettings(const QString &text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    LineSettings settings;
    bool ok = false;
    settings.baudRate = parts[0].trimmed().toInt(&ok);
    if (!ok || settings.baudRate <= 0)
        return std::nullopt;

    const QString parity = parts[1].trimmed().toLower();
    // Also keeps an empty field away from front(), which needs at least one character.
    if (parity.size() != 1)
        return std::nullopt;
    switch (parity.front().unicode()) {
    case 'n': settings.parity = QSerialPort::NoParity; break;
    case 'e': settings.parity = QSerialPort::EvenParity; break;
    case 'o': settings.parity = QSerialPort::OddParity; break;
    case 'm': settings.parity = QSerialPort::MarkParity; break;
    case 's': settings.parity = QSerialPort::SpaceParity; break;
    default: return std::nullopt;
    }

    const int dataBits = parts[2].trimmed().toInt(&ok);
    if (!ok || dataBits < 5 || dataBits > 8)
        return std::nullopt;
    // The cast works because Qt numbers these enumerators by their bit count, Data5 as 5 to Data8
    // as 8.
    settings.dataBits = static_cast<QSerialPort::DataBits>(dataBits);

    // Compared as text, since "1.5" is no integer and Qt's value for OneAndHalfStop is 3.
    const QString stop = parts[3].trimmed();
    if (stop == QStringLiteral("1"))
        settings.stopBits = QSerialPort::OneStop;
    else if (stop == QStringLiteral("1.5"))
        settings.stopBits = QSerialPort::OneAndHalfStop;
    else if (stop == QStringLiteral("2"))
        settings.stopBits = QSerialPort::TwoStop;
    else
        return std::nullopt;
    return settings;
}
}
