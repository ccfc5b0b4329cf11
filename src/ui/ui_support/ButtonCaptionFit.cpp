/*
 * Picks a button's font size by measuring the caption as drawn against the width the style leaves
 * for it, shrinking half a point at a time.
 */
#include "ButtonCaptionFit.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

namespace ButtonCaptionFit
{
namespace
{
constexpr double PointStep = 0.5;
}

QString ShownCaption(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A single "&" at the very end has nothing after it to mark, so it is kept.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;   // "&&" shows one "&"; "&x" shows "x"
        shown.append(caption[i]);
    }
    return shown;
}

int CaptionRoom(const QAbstractButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = button.rect();
    const QStyle *style = button.style();
    const int contents = style->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
    return contents - style->pixelMetric(QStyle::PM_ButtonMargin, &option, &button);
}

void Fit(QAbstractButton &button, const QFont &designFont)
{
    const QString caption = ShownCaption(button.text());
    const int room = CaptionRoom(button);
    // Starting from the design font, not the button's present one, lets a shorter caption grow
    // back after a longer one.
    QFont font = designFont;
    // The next size is tested before the step: 6.5 may drop to 6.0, but 6.0 stays even when the
    // caption is still too wide.
    while (font.pointSizeF() - PointStep >= SmallestPointSize && QFontMetrics(font).horizontalAdvance(caption) > room)
        font.setPointSizeF(font.pointSizeF() - PointStep);
    button.setFont(font);
}
}
