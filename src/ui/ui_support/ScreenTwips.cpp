/*
 * Works out the twips to a pixel for each axis once, at construction, and converts rectangles with
 * them; after the window moves to a screen of another density a new object is needed.
 */
#include "ScreenTwips.h"

#include <QScreen>
#include <QWidget>

namespace
{
constexpr double TwipsPerInch = 1440;
constexpr double DefaultDotsPerInch = 96;
}

ScreenTwips::ScreenTwips(const QWidget &window)
{
    const QScreen *screen = window.screen();
    m_perPixelX = TwipsPerInch / (screen ? screen->logicalDotsPerInchX() : DefaultDotsPerInch);
    m_perPixelY = TwipsPerInch / (screen ? screen->logicalDotsPerInchY() : DefaultDotsPerInch);
}

QRect ScreenTwips::TwipsOf(const QRect &pixels) const
{
    // At 120 dots per inch the ratio is 1440 / 120 = 12, so a width of 100 pixels gives 1200
    // twips.
    return QRect(qRound(pixels.left() * m_perPixelX), qRound(pixels.top() * m_perPixelY), qRound(pixels.width() * m_perPixelX),
                 qRound(pixels.height() * m_perPixelY));
}

QRect ScreenTwips::PixelsOf(const QRect &twips) const
{
    // Rounding loses the remainder: at 15 twips to the pixel, 100 twips give 7 pixels, which
    // convert back to 105.
    return QRect(qRound(twips.left() / m_perPixelX), qRound(twips.top() / m_perPixelY), qRound(twips.width() / m_perPixelX),
                 qRound(twips.height() / m_perPixelY));
}
