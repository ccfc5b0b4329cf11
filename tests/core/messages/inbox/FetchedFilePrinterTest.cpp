/*
 * Drives the printing of fetched text through a rig whose printer records each job it is given.
 * Text comes in either as a dispatched reply to a typed command or by a direct call to
 * Print_Fetched_File, and the checks read the recorded jobs and the messages posted to the user.
 */
#include "FetchRig.h"

#include "settings/AppName.h"

#include <gtest/gtest.h>

TEST(FetchedFilePrinter, AReplyGoesToThePrinterWithoutItsEchoLine)
{
    FetchRig f;
    f.Dispatch(FetchRig::Reply(QStringLiteral("type report.txt"), {QStringLiteral("Position report"), QStringLiteral("55N 012E")}));
    EXPECT_EQ(f.printer.printed, QStringList{QStringLiteral("Position report\r\n55N 012E\r\ncan0:/$ ")});

    // The recorded jobs are not cleared in between, so a count still at 1 after the second reply
    // shows that nothing was added.
    f.Root().User().WriteSetting(AppName, QStringLiteral("Messages"), QStringLiteral("PrintReports"), QStringLiteral("0"));
    f.Dispatch(FetchRig::Reply(QStringLiteral("type report.txt"), {QStringLiteral("again")}));
    EXPECT_EQ(f.printer.printed.size(), 1) << "printing of reports switched off";
}

TEST(FetchedFilePrinter, ATextWithoutALineEndingIsPrintedWholeAndAFailureIsTold)
{
    FetchRig f;
    f.printer.failure = RuntimeError::FromNumber(RuntimeError::PrinterError);
    // With no line end in the text there is no echo line to cut, so the whole string must reach
    // the printer.
    f.Root().Messages().Printer().Print_Fetched_File(QStringLiteral("one line only"));
    EXPECT_EQ(f.printer.printed, QStringList{QStringLiteral("one line only")});
    EXPECT_EQ(f.Posted(), QStringList{QStringLiteral("(Print_Fetched_File) Error '482': Printer error.\r\n"
                                                     "Due to this error, the EGC message might not be sent to the printer.")});
}

TEST(FetchedFilePrinter, WithoutAPrinterNothingIsPrintedAndTheUserIsTold)
{
    FetchRig f;
    f.Root().Messages().Printer().SetPrinter(nullptr);
    f.Root().Messages().Printer().Print_Fetched_File(QStringLiteral("type x\r\ntext"));
    EXPECT_TRUE(f.printer.printed.isEmpty());
    EXPECT_EQ(f.Posted().size(), 1);
}
