#include "viewer/ViewerPlacement.h"

#include <gtest/gtest.h>

using ViewerPlacement::Screen;
using ViewerPlacement::Tiles;

namespace
{
// A screen of that many pixels at 15 twips to the pixel, the task bar below workAreaBottom.
Screen PixelScreen(int width, int height, int workAreaBottom)
{
    return Screen{QSize(width * 15, height * 15), 15, workAreaBottom};
}
}

TEST(ViewerPlacement, TheTileButtonsArrangeTheViewerAndTheMainWindow)
{
    const struct
    {
        const char *name;
        Tiles (*tile)(const Screen &);
        Screen screen;
        Tiles expected;
    } cases[] = {
        {"side by side, 1920 x 1080", ViewerPlacement::SideBySide, PixelScreen(1920, 1080, 1040),
         {QRect(20160, 0, 8640, 15600), QRect(0, 0, 20160, 15600)}},
        // 30 % of 15360 twips is below the viewer's narrowest.
        {"side by side, 1024 x 768", ViewerPlacement::SideBySide, PixelScreen(1024, 768, 738),
         {QRect(7990, 0, 7370, 11070), QRect(0, 0, 7990, 11070)}},
        {"stacked, 1920 x 1080", ViewerPlacement::Stacked, PixelScreen(1920, 1080, 1040),
         {QRect(0, 9360, 28800, 6240), QRect(0, 0, 28800, 9360)}},
        // 40 % of 11520 twips is 4608; of the work area, 0.4 x 15 x 738 = 4428.
        {"stacked, 1024 x 768", ViewerPlacement::Stacked, PixelScreen(1024, 768, 738),
         {QRect(0, 6642, 15360, 4428), QRect(0, 0, 15360, 6642)}},
        // A screen too small for the viewer keeps it at its smallest.
        {"side by side, 400 x 150", ViewerPlacement::SideBySide, PixelScreen(400, 150, 150),
         {QRect(-1370, 0, 7370, 2800), QRect(0, 0, -1370, 2800)}},
        {"stacked, 400 x 150", ViewerPlacement::Stacked, PixelScreen(400, 150, 150),
         {QRect(0, -550, 7370, 2800), QRect(0, 0, 7370, -550)}},
        // A work area too low for the viewer: it keeps its smallest height.
        {"side by side, work area 100 pixels", ViewerPlacement::SideBySide, PixelScreen(1920, 1080, 100),
         {QRect(20160, 0, 8640, 2800), QRect(0, 0, 20160, 2800)}},
        // At 120 dots per inch, 12 twips to the pixel.
        {"stacked, 1920 x 1080 at 120 dpi", ViewerPlacement::Stacked, Screen{QSize(23040, 12960), 12, 1040},
         {QRect(0, 7488, 23040, 4992), QRect(0, 0, 23040, 7488)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Tiles tiles = c.tile(c.screen);
        EXPECT_EQ(tiles.viewer, c.expected.viewer);
        EXPECT_EQ(tiles.main, c.expected.main);
    }
}

TEST(ViewerPlacement, TheFirstOpeningIsTheDefaultSizeCentredOnTheScreen)
{
    EXPECT_EQ(ViewerPlacement::DefaultPlacement(QSize(28800, 16200)), QRect(9705, 3885, 9390, 8430));
    EXPECT_EQ(ViewerPlacement::Limited(QSize(6000, 9000)), QSize(7370, 9000));
    EXPECT_EQ(ViewerPlacement::Limited(QSize(8000, 1000)), QSize(8000, 2800));
}
