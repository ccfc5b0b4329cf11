/*
 * Raises each coordinate to at least the primary screen's edge: with that edge at 0, a window at
 * (-30, 50) moves to (0, 50).
 */
#include "KeepTopLeftOnScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void KeepTopLeftOnScreen(QWidget &window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QPoint edge = screen->geometry().topLeft();
    window.move(std::max(window.x(), edge.x()), std::max(window.y(), edge.y()));
}
