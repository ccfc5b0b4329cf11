/*
 * Checks what a print puts into the command queue and how the waiting texts are handed to the
 * uploads, with no transceiver behind the engine. PrintText queues the set-up commands if this
 * connection has not had them, then an upload and a print command, and keeps the text as a waiting
 * job. TakeUpload later gives out that text when the upload starts, and HandlePrinted ends the
 * wait. As nothing takes lines off the queue here, its text is the full record of all prints in a
 * test.
 */
#include "engine/TransceiverPrinter.h"

#include "settings/AppName.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace
{
// The values 53, 70 and 3 are the defaults, since a new rig has no stored printer settings. A
// status command follows each setting.
const QString SetUpScript = QStringLiteral("se -z PRINTER=YES\r\nst -w\r\nse -z FFEED=NO\r\nst -w\r\nse -z PLINES=53\r\nst -w\r\n"
                                     "se -z PRTYPEMAX=70\r\nst -w\r\nse -z PRTYPEREM=3\r\nst -w\r\n");

// The length is that of the text alone: "second" gives 6.
QString Job(int length)
{
    return QStringLiteral("tr brevprnt.txt -b %1\r\nprint brevprnt.txt -d\r\n").arg(length);
}

struct PrinterRig
{
    // Must stand before the engine, which is built on this folder's path.
    TempDataFolder data;
    TestEngine e{data.Path()};
    CommandEngine &Engine() { return e.engine; }
    TransceiverPrinter &Printer() { return Engine().Printer(); }
    QString Queued() { return Engine().Queue().Text(); }
    void Set(const QString &key, const QString &value)
    {
        e.stored.user.WriteSetting(AppName, QStringLiteral("Settings"), key, value);
    }
};
}

TEST(TransceiverPrinter, TheSetUpGoesBeforeTheFirstPrintOfEachConnectionOnly)
{
    PrinterRig rig;
    ASSERT_TRUE(rig.Printer().PrintText(QString(123, u'x')));
    EXPECT_EQ(rig.Queued(), SetUpScript + Job(123));
    EXPECT_TRUE(rig.Printer().PrinterSetupSent());

    ASSERT_TRUE(rig.Printer().PrintText(QStringLiteral("second")));
    EXPECT_EQ(rig.Queued(), SetUpScript + Job(123) + Job(6));

    // Only the set-up flag is reset. The queued commands and the waiting texts stay, so the third
    // print adds a second set-up and its own job behind them.
    rig.Engine().ReportLostConnection();
    EXPECT_FALSE(rig.Printer().PrinterSetupSent());
    ASSERT_TRUE(rig.Printer().PrintText(QStringLiteral("third")));
    EXPECT_EQ(rig.Queued(), SetUpScript + Job(123) + Job(6) + SetUpScript + Job(5));
    EXPECT_EQ(rig.Printer().WaitingJobs(), 3);
}

TEST(TransceiverPrinter, TheSettingsWindowsSetUpCountsAsSent)
{
    PrinterRig rig;
    // With the flag set from outside, even the first print sends its job alone.
    rig.Printer().SetPrinterSetupSent(true);
    ASSERT_TRUE(rig.Printer().PrintText(QStringLiteral("text")));
    EXPECT_EQ(rig.Queued(), Job(4));
}

TEST(TransceiverPrinter, TheSetUpValuesAreHeldInTheirRangesAndNonNumbersGetTheirDefaults)
{
    // PageLines is held to 1 to 99, LineWidth to 10 to 99 and WrapMargin to 0 to 9. A number
    // outside goes to the nearer limit, so 150 becomes 99. An empty or partly numeric value such
    // as "x2" is no number and gives the default.
    const struct
    {
        const char *key;
        const char *stored;
        const char *sent;
    } cases[] = {
        {"PageLines", "0", "se -z PLINES=1\r\n"},        {"PageLines", "150", "se -z PLINES=99\r\n"},
        {"PageLines", "abc", "se -z PLINES=53\r\n"},     {"PageLines", "", "se -z PLINES=53\r\n"},
        {"PageLines", "60", "se -z PLINES=60\r\n"},      {"LineWidth", "5", "se -z PRTYPEMAX=10\r\n"},
        {"LineWidth", "100", "se -z PRTYPEMAX=99\r\n"},  {"LineWidth", "72", "se -z PRTYPEMAX=72\r\n"},
        {"WrapMargin", "-2", "se -z PRTYPEREM=0\r\n"},   {"WrapMargin", "12", "se -z PRTYPEREM=9\r\n"},
        {"WrapMargin", "2", "se -z PRTYPEREM=2\r\n"},    {"WrapMargin", "x2", "se -z PRTYPEREM=3\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.stored);
        // A new rig for each case, because the set-up is queued only before the first print of a
        // connection.
        PrinterRig rig;
        rig.Set(QLatin1String(c.key), QLatin1String(c.stored));
        ASSERT_TRUE(rig.Printer().PrintText(QStringLiteral("text")));
        EXPECT_TRUE(rig.Queued().contains(QLatin1String(c.sent))) << rig.Queued().toStdString();
        // The limit applies to the command sent; the setting is not written back.
        EXPECT_EQ(rig.e.stored.user.ReadSetting(AppName, QStringLiteral("Settings"), QLatin1String(c.key), QString()),
                  QLatin1String(c.stored))
            << "the stored setting stays";
    }
}

TEST(TransceiverPrinter, TheTransceiversPrinterIsUsedWhenChosenAndTheUnitIsNotLandMobile)
{
    // Both conditions must hold. Product types 4 and 5 rule the printer out even when the setting
    // is "1", and a setting that is no number counts as off.
    const struct
    {
        const char *useMesPrinter;
        int productType;
        bool chosen;
    } cases[] = {{"0", 0, false}, {"1", 0, true}, {"1", 3, true}, {"1", 4, false}, {"1", 5, false}, {"abc", 0, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.useMesPrinter) + " " + std::to_string(c.productType));
        PrinterRig rig;
        rig.Set(QStringLiteral("UseMesPrinter"), QLatin1String(c.useMesPrinter));
        rig.Engine().Session().SetProductType(c.productType);
        EXPECT_EQ(rig.Printer().IsChosen(), c.chosen);
    }
}

TEST(TransceiverPrinter, EachUploadOfThePrintFileTakesTheOldestWaitingText)
{
    PrinterRig rig;
    ASSERT_TRUE(rig.Printer().PrintText(QStringLiteral("first \u00e9")));
    ASSERT_TRUE(rig.Printer().PrintText(QStringLiteral("second")));
    // The file name tells a print from other uploads. Another name gets nothing, uses up no
    // waiting text and opens no wait window.
    EXPECT_EQ(rig.Printer().TakeUpload(QStringLiteral("26121401.out")), std::nullopt) << "a message upload is not a print";
    EXPECT_FALSE(rig.Engine().Waits().WaitFormShown());

    EXPECT_EQ(rig.Printer().TakeUpload(QStringLiteral("brevprnt.txt")), QByteArray("first \xe9"));
    EXPECT_TRUE(rig.Engine().Waits().WaitFormShown());
    rig.Printer().HandlePrinted(QStringLiteral("print brevprnt.txt -d\r\ncan0:/$ "));
    EXPECT_FALSE(rig.Engine().Waits().WaitFormShown());
    EXPECT_EQ(rig.Printer().TakeUpload(QStringLiteral("brevprnt.txt")), QByteArray("second"));
    // With no text left, the same file name gives nothing, not the last text again.
    EXPECT_EQ(rig.Printer().TakeUpload(QStringLiteral("brevprnt.txt")), std::nullopt);
    EXPECT_EQ(rig.Printer().WaitingJobs(), 0);
}
