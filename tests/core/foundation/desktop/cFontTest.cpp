/*
 * Checks that a font takes its size from a fixed, unevenly spaced list, whether the size is set
 * directly or reached in steps.
 */
#include "desktop/cFont.h"

#include <gtest/gtest.h>

TEST(cFont, ASizeIsRoundedUpToTheNextSizeOfTheList)
{
    // A size between two entries goes up, 29 to 36; one below the list gives 8, and one above it,
    // where nothing is left to round up to, gives 72.
    const struct
    {
        int asked;
        int applied;
    } cases[] = {{13, 14}, {5, 8}, {-3, 8}, {8, 8}, {100, 72}, {72, 72}, {73, 72}, {11, 11}, {37, 48}, {29, 36}};
    for (const auto &c : cases) {
        cFont font;
        EXPECT_EQ(font.SetSize(c.asked), c.applied) << c.asked;
        EXPECT_EQ(font.Size(), c.applied) << c.asked;
    }
}

TEST(cFont, StepsOneSizeAndStopsAtEitherEnd)
{
    cFont font;
    EXPECT_EQ(font.Size(), 11);
    EXPECT_EQ(font.MinSize(), 8);
    EXPECT_EQ(font.MaxSize(), 72);

    font.Increase();
    EXPECT_EQ(font.Size(), 12);
    font.SetSize(11);
    // Two steps from 11 pass 10 and end at 9.
    font.Decrease();
    font.Decrease();
    EXPECT_EQ(font.Size(), 9);

    font.SetSize(72);
    font.Increase();
    EXPECT_EQ(font.Size(), 72);
    font.Decrease();
    EXPECT_EQ(font.Size(), 48);

    font.SetSize(8);
    font.Decrease();
    EXPECT_EQ(font.Size(), 8);
    font.Increase();
    EXPECT_EQ(font.Size(), 9);

    // Stepping from a size that was rounded up starts from the size applied.
    font.SetSize(13);
    font.Decrease();
    EXPECT_EQ(font.Size(), 12);
}
