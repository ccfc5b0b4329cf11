/*
 * Draws the two tile-button pictures in code, each as a pair of small window outlines on a
 * transparent pixmap.
 */
#include "ViewerButtonIcons.h"

#include <QPainter>
#include <QPixmap>

namespace
{
constexpr QSize PictureSize(22, 18);

// Two window outlines with a title strip each, in the two rectangles given.
QIcon TwoWindows(const QRect &first, const QRect &second)
{
    QPixmap picture(PictureSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (const QRect &window : {first, second}) {
        painter.fillRect(window, Qt::white);
        painter.fillRect(QRect(window.topLeft(), QSize(window.width(), 3)), QColor(0, 0, 128));
        painter.setPen(Qt::black);
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so the
        // outline is shrunk by one to end on the last row and column of the fill.
        painter.drawRect(window.adjusted(0, 0, -1, -1));
    }
    return QIcon(picture);
}
}

QIcon ViewerButtonIcons::SideBySide()
{
    return TwoWindows(QRect(1, 1, 10, 16), QRect(11, 1, 10, 16));
}

QIcon ViewerButtonIcons::Stacked()
{
    return TwoWindows(QRect(1, 1, 20, 8), QRect(1, 9, 20, 8));
}
