/*
 * Computes window rectangles in twips from the screen's size and the work area's bottom, which is
 * converted from pixels first. Both tilings size the viewer, raise it to its minimum and give the
 * main window what is left.
 */
#include "ViewerPlacement.h"

#include "text/Conversions.h"

#include <algorithm>

namespace ViewerPlacement
{
namespace
{
int Rounded(double twips)
{
    return static_cast<int>(Conversions::RoundHalfEven(twips));
}

int WorkAreaBottom(const Screen &screen)
{
    return Rounded(screen.twipsPerPixelY * screen.workAreaBottom);
}
}

QSize Limited(QSize size)
{
    return QSize(std::max(size.width(), MinimumWidth), std::max(size.height(), MinimumHeight));
}

QRect DefaultPlacement(QSize screen)
{
    const QSize size(DefaultWidth, DefaultHeight);
    return QRect(QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2), size);
}

Tiles SideBySide(const Screen &screen)
{
    const int height = screen.twips.height() < MinimumHeight ? MinimumHeight : WorkAreaBottom(screen);
    const QSize viewer = Limited(QSize(Rounded(0.3 * screen.twips.width()), height));
    const int left = screen.twips.width() - viewer.width();
    // On a screen 15360 wide, 30 % is 4608, so the minimum of 7370 applies and the main window
    // gets 7990.
    return {QRect(QPoint(left, 0), viewer), QRect(0, 0, left, viewer.height())};
}

Tiles Stacked(const Screen &screen)
{
    const int height = Rounded(0.4 * screen.twips.height()) < MinimumHeight
                           ? MinimumHeight
                           : Rounded(0.4 * screen.twipsPerPixelY * screen.workAreaBottom);
    const QSize viewer = Limited(QSize(screen.twips.width(), height));
    // With the work area ending at pixel 738 and 15 twips a pixel, the bottom is 11070, the viewer
    // 4428 high and its top 6642.
    const int top = WorkAreaBottom(screen) - viewer.height();
    return {QRect(QPoint(0, top), viewer), QRect(0, 0, viewer.width(), top)};
}
}
