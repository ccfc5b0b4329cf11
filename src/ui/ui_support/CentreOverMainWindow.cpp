/*
 * Lines up the window's centre with that of the main window's frame or of the primary screen.
 */
#include "CentreOverMainWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CentreOverMainWindow(QWidget &window, const QWidget *mainWindow)
{
    QRect area;
    if (mainWindow && !mainWindow->isMinimized())
        area = mainWindow->frameGeometry();
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->geometry();
    // The window's rect starts at 0, so its centre is an offset: 200 wide over an area of 0 to 799
    // gives 399 - 99 = 300.
    window.move(area.center() - window.rect().center());
}
