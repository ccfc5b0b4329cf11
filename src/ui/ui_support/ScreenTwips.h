#pragma once

#include <QRect>

class QWidget;

// Twips (1440 to the inch) and the pixels of the screen a window stands on: 15 twips to the
// pixel at 96 dots per inch.
class ScreenTwips
{
public:
    explicit ScreenTwips(const QWidget &window);

    double PerPixelX() const { return m_perPixelX; }
    double PerPixelY() const { return m_perPixelY; }
    QRect TwipsOf(const QRect &pixels) const;
    QRect PixelsOf(const QRect &twips) const;

private:
    double m_perPixelX;
    double m_perPixelY;
};
