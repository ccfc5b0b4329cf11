#pragma once

class QAbstractButton;
class QFont;
class QString;

// A caption that is wider than its button is cut at both edges: a long word in another
// language ("Входящие") in a button laid out for the English one. The button's font is made
// smaller until the caption fits, never below a size still read at a glance.
namespace ButtonCaptionFit
{
constexpr double SmallestPointSize = 6.0;

// The caption as drawn: access-key marks taken out.
QString ShownCaption(const QString &caption);
// The width the button gives its caption: its contents less the style's margin.
int CaptionRoom(const QAbstractButton &button);
// Sets on button the largest size of designFont, from its own down to SmallestPointSize,
// in which the caption fits the button's present width.
void Fit(QAbstractButton &button, const QFont &designFont);
}
