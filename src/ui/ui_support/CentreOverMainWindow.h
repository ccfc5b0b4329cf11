#pragma once

class QWidget;

// Places a small window in the middle of the main window, or of the screen while the main
// window is minimised or missing. The window may end up partly off the screen.
void CentreOverMainWindow(QWidget &window, const QWidget *mainWindow);
