/*
 * Checks how text is laid out for a printer page and how the two margins for it are read from the
 * user settings. The top margin counts empty lines, the left one counts spaces.
 */
#include "system/PcPrintLayout.h"

#include "settings/AppName.h"
#include "support/TestSettings.h"

#include <gtest/gtest.h>

TEST(PcPrintLayout, TopEmptyLinesComeFirstAndEveryLineWithTextIsIndented)
{
    // CR LF, a lone LF and a lone CR each count as one line break and come out as CR LF. The empty
    // line in the middle gets no spaces.
    EXPECT_EQ(PcPrintLayout::LaidOut(QStringLiteral("To: operator\r\n\r\nAll well\nLast\rEnd"), {3, 5}),
              QStringLiteral("\r\n\r\n\r\n     To: operator\r\n\r\n     All well\r\n     Last\r\n     End"));
    EXPECT_EQ(PcPrintLayout::LaidOut(QStringLiteral("Text\r\n"), {0, 2}), QStringLiteral("  Text\r\n"));
    EXPECT_EQ(PcPrintLayout::LaidOut(QStringLiteral("Text"), {1, 0}), QStringLiteral("\r\nText"));
}

TEST(PcPrintLayout, TheMarginsAreReadRoundedAndAMarginNoPageHoldsIsRefused)
{
    // A null pointer means nothing is stored, which gives 3 and 5. Halves go to the even
    // neighbour, so 2.5 gives 2 and 3.5 gives 4; -0.6 becomes -1 and is refused.
    const struct
    {
        const char *top;
        const char *left;
        std::optional<std::pair<int, int>> margins;
    } cases[] = {
        {nullptr, nullptr, std::pair{3, 5}}, {"0", "0", std::pair{0, 0}},     {"2.5", "3.5", std::pair{2, 4}},
        {"4abc", "abc", std::pair{4, 0}},    {"-1", "5", std::nullopt},      {"3", "-0.6", std::nullopt},
        {"32767", "1", std::pair{32767, 1}}, {"32768", "1", std::nullopt},  {"1", "1e12", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.top ? c.top : "(default)") + " " + (c.left ? c.left : "(default)"));
        TempDataFolder data;
        TestSettings stored(data.Path());
        UserSettings &user = stored.user;
        if (c.top)
            user.WriteSetting(AppName, QStringLiteral("Settings"), QStringLiteral("PCPrnTopMargin"), QLatin1String(c.top));
        if (c.left)
            user.WriteSetting(AppName, QStringLiteral("Settings"), QStringLiteral("PCPrnLeftMargin"), QLatin1String(c.left));
        const std::optional<PcPrintLayout::Margins> margins = PcPrintLayout::ReadMargins(user);
        // Must stop the test on a mismatch, because the expected pair is dereferenced below.
        ASSERT_EQ(margins.has_value(), c.margins.has_value());
        if (margins) {
            EXPECT_EQ(margins->top, c.margins->first);
            EXPECT_EQ(margins->left, c.margins->second);
        }
    }
}
