/*
 * Checks how the serial port entries are read: what a stored text yields through the getters,
 * which device a port number stands for, and how line settings are split into their parts. The
 * getters replace an unusable entry by a default, while the parser returns nothing, so its result
 * has to be tested before use.
 */
#include "transport/ComPortSettings.h"

#include "support/TestSettings.h"

#include <gtest/gtest.h>

namespace
{
struct EntryCase
{
    const char *entry;
    const char *used;
};

// Each entry stored under name gives the value read back through read.
void ExpectEntries(const char *name, QString (*read)(SettingsTable &), std::initializer_list<EntryCase> cases)
{
    TempDataFolder data;
    TestSettings stored(data.Path());
    // The entries overwrite each other under one name, so a refused one must give the default and
    // not the value before it: "3x" after " 3" reads "1", not "3".
    for (const EntryCase &c : cases) {
        stored.table.SetIniValue(QLatin1String(name), QString::fromLatin1(c.entry), false);
        EXPECT_EQ(read(stored.table), QLatin1String(c.used)) << name << " " << c.entry;
    }
}
}

TEST(ComPortSettings, ThePortIsANumberFromOneToSixteenOrADevicePath)
{
    ExpectEntries("[COM port]", &ComPortSettings::GetComPort,
                  {{"0", "1"}, {"17", "1"}, {"abc", "1"}, {"", "1"}, {"16", "16"}, {" 3", "3"}, {"3x", "1"},
                   {"/dev/ttyUSB0", "/dev/ttyUSB0"}, {"/tmp/ttySIM", "/tmp/ttySIM"}});
}

TEST(ComPortSettings, LineSettingsOfTheWrongLengthAreReplacedByTheDefault)
{
    // Length alone separates these entries: 10 and 12 characters are kept, while 9 ("600,n,8,1")
    // and 13 ("1152000,n,8,1") give the default.
    ExpectEntries("[COM Settings]", &ComPortSettings::GetComSettings,
                  {{"9600,n,8,1", "9600,n,8,1"}, {"115200,e,7,2", "115200,e,7,2"}, {"600,n,8,1", "115200,n,8,1"},
                   {"1152000,n,8,1", "115200,n,8,1"}, {"", "115200,n,8,1"}});
}

TEST(ComPortSettings, PortNumbersNameThePlatformsDevices)
{
#ifdef Q_OS_WIN
    EXPECT_EQ(ComPortSettings::DeviceName("1"), QStringLiteral("COM1"));
#else
    EXPECT_EQ(ComPortSettings::DeviceName("1"), QStringLiteral("/dev/ttyS0"));
    // Port numbers count from one and the ttyS devices from zero, so 16 becomes ttyS15.
    EXPECT_EQ(ComPortSettings::DeviceName("16"), QStringLiteral("/dev/ttyS15"));
#endif
    EXPECT_EQ(ComPortSettings::DeviceName("/dev/ttyUSB0"), QStringLiteral("/dev/ttyUSB0"));
}

TEST(ComPortSettings, LineSettingsAreReadOrRefused)
{
    const auto settings = ComPortSettings::ParseLineSettings("9600,E,7,2");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->baudRate, 9600);
    EXPECT_EQ(settings->parity, QSerialPort::EvenParity);
    EXPECT_EQ(settings->dataBits, QSerialPort::Data7);
    EXPECT_EQ(settings->stopBits, QSerialPort::TwoStop);
    // Each text spoils one part: parity unknown or empty, data bits 9, stop bits 3, a speed that
    // is no number, and a missing fourth field.
    for (const char *bad : {"9600,x,8,1", "9600,,8,1", "9600,n,9,1", "9600,n,8,3", "fast,n,8,1", "9600,n,8"})
        EXPECT_FALSE(ComPortSettings::ParseLineSettings(QLatin1String(bad))) << bad;
}
