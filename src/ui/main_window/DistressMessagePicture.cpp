#include "DistressMessagePicture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace
{
// Drawn on a grid of 32 by 32 units, scaled to the pixmap's size.
constexpr qreal Grid = 32.0;

QPixmap Drawn(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(side / Grid, side / Grid);

    // The letter: white paper, a dark edge and the flap folded down to the middle.
    const QRectF letter(1.5, 5.5, 29, 21);
    const QColor edge(60, 60, 60);
    painter.setPen(QPen(edge, 1.5));
    painter.setBrush(QColor(250, 250, 245));
    painter.drawRoundedRect(letter, 1.5, 1.5);
    QPainterPath flap;
    flap.moveTo(letter.topLeft());
    flap.lineTo(letter.center().x(), letter.top() + 10);
    flap.lineTo(letter.topRight());
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(flap);

    // The distress mark: a red band with "SOS" in white across the lower half.
    const QRectF band(0, 16.5, Grid, 12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(210, 20, 20));
    painter.drawRoundedRect(band, 2, 2);
    QFont font;
    font.setFamily(QStringLiteral("Sans Serif"));
    font.setBold(true);
    font.setPixelSize(11);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(band, Qt::AlignCenter, QStringLiteral("SOS"));
    return pixmap;
}
}

QIcon DistressMessagePicture()
{
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64})
        icon.addPixmap(Drawn(side));
    return icon;
}
