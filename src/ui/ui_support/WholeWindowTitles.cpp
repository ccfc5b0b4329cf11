#include "WholeWindowTitles.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace
{
// The title bar's picture and its minimise, maximise and close buttons, each about as wide as
// the bar is high.
constexpr int TitleBarButtons = 4;

bool HasTitleBar(const QWidget &widget)
{
    if (!widget.isWindow() || widget.windowFlags().testFlag(Qt::FramelessWindowHint))
        return false;
    const Qt::WindowType type = widget.windowType();
    return type == Qt::Window || type == Qt::Dialog;
}
}

WholeWindowTitles::WholeWindowTitles(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

int WholeWindowTitles::TitleBarWidth(const QWidget &window)
{
    // Desktops draw titles in the application's font or a bolder one: measure the bold one.
    QFont font = QApplication::font();
    font.setBold(true);
    const QStyle &style = *window.style();
    const int barHeight = std::max(style.pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window), QFontMetrics(font).height() + 8);
    const int margin = 2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &window) + 16;
    return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + TitleBarButtons * barHeight + margin;
}

void WholeWindowTitles::Fit(QWidget &window)
{
    if (window.windowTitle().isEmpty())
        return;
    const int width = TitleBarWidth(window);
    if (window.maximumWidth() < width)
        window.setMaximumWidth(width);
    if (window.minimumWidth() < width)
        window.setMinimumWidth(width);
    if (window.width() < width)
        window.resize(width, window.height());
}

bool WholeWindowTitles::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // A message box sizes itself while it is shown and whenever its text changes, after the
    // show has been seen here: its resizing is watched too.
    if ((type == QEvent::Show || type == QEvent::WindowTitleChange || type == QEvent::Resize) && watched->isWidgetType()) {
        auto &widget = static_cast<QWidget &>(*watched);
        if (HasTitleBar(widget) && (type == QEvent::Show || widget.isVisible()))
            Fit(widget);
    }
    return false;
}
