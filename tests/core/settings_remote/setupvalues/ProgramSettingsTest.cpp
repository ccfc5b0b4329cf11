// The program's options behind the settings window: their defaults, what OK stores, what the
// transceiver's model allows, and the printer set-up sent to the simulated transceiver.
#include "core/reporting/ReportingOnSim.h"

#include "setupvalues/ProgramSettings.h"

#include "settings/AppName.h"

#include "support/SavedEntry.h"

#include <gtest/gtest.h>

namespace
{
struct OptionsRig
{
    ProgramSettings &Options() { return t.root->Options(); }
    UserSettings &User() { return t.root->User(); }
    QString Stored(const char *key) { return User().ReadSetting(AppName, QStringLiteral("Settings"), QLatin1String(key), QStringLiteral("<none>")); }
    void Store(const char *key, const char *value) { User().WriteSetting(AppName, QStringLiteral("Settings"), QLatin1String(key), QLatin1String(value)); }

    // Must stay above t: members are built in this order, so the folder is ready when the root is
    // given its path, and destroyed in reverse, so the folder outlives the root.
    TempDataFolder data;
    TestRoot t{data.Path()};
};
}

TEST(ProgramSettings, AFirstOpeningShowsTheDefaultsAndOkStoresTheTwelveValuesAndTheInHarbourButton)
{
    OptionsRig rig;
    const SettingsWindowValues first = rig.Options().Load();
    EXPECT_EQ(first, SettingsWindowValues{});
    // Comparing with a default-made struct would still pass if a default changed, since both sides
    // would change together; these lines pin the values themselves.
    EXPECT_EQ(first.pageLines, QStringLiteral("53"));
    EXPECT_TRUE(first.allowRemoteConfig && first.newMessageNotify);
    EXPECT_FALSE(first.useMesPrinter || first.printEgcs || first.showInHarbourButton);

    SettingsWindowValues chosen;
    chosen.useMesPrinter = true;
    chosen.pageLines = QStringLiteral("60");
    chosen.lineWidth = QStringLiteral("72");
    chosen.wrapMargin = QStringLiteral("2");
    chosen.newMessageNotify = false;
    chosen.allowRemoteConfig = false;
    chosen.defaultMsgAddress = QStringLiteral("ops@example");
    chosen.defaultMsgType = QStringLiteral("e-mail");
    chosen.defaultMsgFormat = QStringLiteral("7-bit");
    chosen.showInHarbourButton = true;
    // The rig has no transceiver connected, so there is nothing to send the set-up to; the checks
    // below show that the values are stored all the same.
    EXPECT_EQ(rig.Options().Save(chosen), ProgramSettings::PrinterSetup::NotConnected);
    // UseMesPrinter is kept as "True" while the other switches are kept as "0" or "1". The three
    // print switches not set above are written too, as "0".
    const struct
    {
        const char *key;
        const char *value;
    } stored[] = {{"UseMesPrinter", "True"},   {"PageLines", "60"},         {"LineWidth", "72"},
                  {"WrapMargin", "2"},         {"NewMessageNotify", "0"},   {"AllowRemoteConfig", "0"},
                  {"PrintIncomingMsg", "0"},   {"PrintEgcs", "0"},          {"PrintMsgConf", "0"},
                  {"DefaultMsgAddress", "ops@example"}, {"DefaultMsgType", "e-mail"}, {"DefaultMsgFormat", "7-bit"}};
    for (const auto &s : stored)
        EXPECT_EQ(rig.Stored(s.key), QLatin1String(s.value)) << s.key;
    // The button is not among the twelve keys of the Settings section; it is looked up as an entry
    // of its own.
    EXPECT_EQ(SavedEntry(*rig.t.root, QStringLiteral("[InHarbourButton]")), QStringLiteral("1"));
    EXPECT_EQ(rig.Options().Load(), chosen);
    EXPECT_FALSE(rig.t.root->Engine().Printer().PrinterSetupSent()) << "nothing was sent";
}

TEST(ProgramSettings, PrinterValuesAreHeldToTheRangesPrintingTakes)
{
    const struct
    {
        const char *pageLines, *lineWidth, *wrapMargin;
        // What Save must leave for the three texts above: a page length of 0 is raised to 1 and a
        // line width of 5 to 10, 99 is accepted for both, wrap margins 0, 4 and 9 pass unchanged,
        // and empty texts become 53, 70 and 3.
        const char *storedPageLines, *storedLineWidth, *storedWrapMargin;
    } cases[] = {{"0", "5", "9", "1", "10", "9"}, {"99", "99", "0", "99", "99", "0"}, {"", "", "", "53", "70", "3"}, {"12", "40", "4", "12", "40", "4"}};
    for (const auto &c : cases) {
        // A new rig for each case, so a value stored by the previous case cannot satisfy this one.
        OptionsRig rig;
        SettingsWindowValues values;
        values.pageLines = QLatin1String(c.pageLines);
        values.lineWidth = QLatin1String(c.lineWidth);
        values.wrapMargin = QLatin1String(c.wrapMargin);
        rig.Options().Save(values);
        EXPECT_EQ(rig.Stored("PageLines"), QLatin1String(c.storedPageLines)) << c.pageLines;
        EXPECT_EQ(rig.Stored("LineWidth"), QLatin1String(c.storedLineWidth)) << c.lineWidth;
        EXPECT_EQ(rig.Stored("WrapMargin"), QLatin1String(c.storedWrapMargin)) << c.wrapMargin;
    }
}

TEST(ProgramSettings, TheTransceiversModelDecidesWhichPrintingIsOffered)
{
    const struct
    {
        int productType;
        bool mobilePrinter;
        bool automaticPrint;
    } cases[] = {{2, true, false}, {4, false, true}, {5, false, true}, {0, true, false}};
    for (const auto &c : cases) {
        OptionsRig rig;
        // Both choices are stored as on, so for each product type one may stay and the other has
        // to be dropped: with type 4, Load must return useMesPrinter false and printEgcs true.
        rig.Store("UseMesPrinter", "True");
        rig.Store("PrintEgcs", "1");
        rig.t.root->Engine().Session().SetProductType(c.productType);
        EXPECT_EQ(rig.Options().MobilePrinterOffered(), c.mobilePrinter) << c.productType;
        const SettingsWindowValues values = rig.Options().Load();
        EXPECT_EQ(values.useMesPrinter, c.mobilePrinter) << c.productType;
        EXPECT_EQ(values.printEgcs, c.automaticPrint) << c.productType;
        // A choice the transceiver cannot print on is put right at once, before OK.
        EXPECT_EQ(rig.Stored("UseMesPrinter"), c.mobilePrinter ? QStringLiteral("True") : QStringLiteral("0")) << c.productType;
        // Asks for both choices again, whatever Load returned, so Save has to apply the model's
        // limits itself.
        SettingsWindowValues asked = values;
        asked.useMesPrinter = true;
        asked.printEgcs = true;
        rig.Options().Save(asked);
        // A refused choice is now "False", where the correction before OK had left "0"; the
        // different text shows that Save wrote the key again.
        EXPECT_EQ(rig.Stored("UseMesPrinter"), c.mobilePrinter ? QStringLiteral("True") : QStringLiteral("False")) << c.productType;
        EXPECT_EQ(rig.Stored("PrintEgcs"), c.automaticPrint ? QStringLiteral("1") : QStringLiteral("0")) << c.productType;
    }
}

TEST(ProgramSettingsOnSim, TheTransceiversPrinterChosenWhileConnectedGetsItsNineSetUpLinesBeforeWhatWaited)
{
    ReportingOnSim r;
    ASSERT_TRUE(r.settled);
    ICommandSender &commands = r.Engine().Queue();
    // These two are handed to the queue before Save is called, so their place at the end of the
    // received texts shows that the set-up overtook them.
    commands.SendCommand(QStringLiteral("st -n"), true, false);
    commands.SendCommand(QStringLiteral("ver"), true, false);
    SettingsWindowValues values;
    values.useMesPrinter = true;
    values.pageLines = QStringLiteral("60");
    values.lineWidth = QStringLiteral("72");
    values.wrapMargin = QStringLiteral("2");
    EXPECT_EQ(r.t.root->Options().Save(values), ProgramSettings::PrinterSetup::Queued);
    // The flag is expected as soon as Save returns, without waiting for Settle.
    EXPECT_TRUE(r.Engine().Printer().PrinterSetupSent());
    ASSERT_TRUE(r.Settle());

    // Five "se -z" lines with "st -w" between them make nine. The chosen 60, 72 and 2 arrive as
    // PLINES, PRTYPEMAX and PRTYPEREM.
    const QList<QByteArray> setUp{"se -z PRINTER=YES", "st -w", "se -z FFEED=NO", "st -w", "se -z PLINES=60",
                                  "st -w", "se -z PRTYPEMAX=72", "st -w", "se -z PRTYPEREM=2"};
    // An urgent text is preceded by an empty line that clears the transceiver's command line.
    EXPECT_EQ(r.ReceivedTexts(), (QList<QByteArray>{""} + setUp + QList<QByteArray>{"st -n", "ver"}));
    // The received texts prove only the sending; this shows that the simulated unit took the value
    // over.
    EXPECT_EQ(r.sim.Unit().PrinterSettings().value("PLINES"), QByteArray("60"));

    // While the program closes the queue refuses the set-up, which then does not count as sent.
    r.Engine().Printer().SetPrinterSetupSent(false);
    r.Engine().Queue().SetClosing(true);
    EXPECT_EQ(r.t.root->Options().Save(values), ProgramSettings::PrinterSetup::Refused);
    // The flag was put back to false above, so it would be true here only if the refused lines had
    // been counted as sent.
    EXPECT_FALSE(r.Engine().Printer().PrinterSetupSent());
}
