/*
 * Checks how numbered placeholders, counted from zero, are filled from a list of arguments.
 */
#include "text/FormatMsg.h"

#include <gtest/gtest.h>

TEST(FormatMsg, FillsPlaceholdersInOneLeftToRightPass)
{
    QStringList eleven;
    for (int i = 0; i < 11; ++i)
        eleven << QStringLiteral("a%1").arg(i);
    // The longest number that has an argument wins: with eleven arguments "%10" takes the last,
    // with two it is "%1" followed by a 0. A placeholder without an argument stays as written.
    const struct
    {
        QString format;
        QStringList args;
        QString expected;
    } cases[] = {
        {"(cFile.Save) Error '%0': %1.", {"76", "Path not found"}, "(cFile.Save) Error '76': Path not found."},
        {"%1 and %0 and %1", {"x", "y"}, "y and x and y"},
        {"%2 stays", {"x", "y"}, "%2 stays"},
        {"%10", eleven, "a10"},
        {"%10", {"x", "y"}, "y0"},
        {"%0%1", {"%1", "b"}, "%1b"},         // inserted text is not scanned again
        {"100% sure %", {"x"}, "100% sure %"},
        {"no placeholders", {}, "no placeholders"},
        {"%0", {""}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatMsg(c.format, c.args), c.expected) << c.format.toStdString();
}
