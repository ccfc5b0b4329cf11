#pragma once

#include <QRect>
#include <QSize>

// Where the message viewer stands on the screen: its size limits, its first-time place, and
// the two ways its tile buttons arrange it with the main window. All in twips (1440 to the
// inch), frames included; the window turns them into pixels.
namespace ViewerPlacement
{
// The viewer's smallest size; the window holds it while its frame is dragged, too.
constexpr int MinimumWidth = 7370;
constexpr int MinimumHeight = 2800;
constexpr int DefaultWidth = 9390;
constexpr int DefaultHeight = 8430;

// The viewer's size once its own limits have taken effect.
QSize Limited(QSize size);

// The first opening: the default size, centred on the screen.
QRect DefaultPlacement(QSize screen);

struct Screen
{
    QSize twips;                // the whole screen
    double twipsPerPixelY = 15;
    int workAreaBottom = 0;     // pixels: where the task bar begins
};

struct Tiles
{
    QRect viewer;
    QRect main;
    friend bool operator==(const Tiles &, const Tiles &) = default;
};

// The viewer down the right edge, 30 % of the screen wide, the main window beside it; both
// as high as the work area.
Tiles SideBySide(const Screen &screen);
// The viewer across the bottom of the work area, 40 % of its height, the main window above it.
Tiles Stacked(const Screen &screen);
}
