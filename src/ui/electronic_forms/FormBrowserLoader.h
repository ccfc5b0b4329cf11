#pragma once

#include <QString>

class QWidget;

// Loads the browser module at the first electronic form and makes its web view. The module
// lies in "../lib" beside the program's folder, as the build and an installation put it.
namespace FormBrowserLoader
{
QString ModulePath();
// The web view over parent; null, with the reason in error, when the module cannot be
// loaded. Chromium's sandbox cannot run as root: for root alone it is switched off
// (QTWEBENGINE_DISABLE_SANDBOX) before the engine starts.
QWidget *Create(QWidget *parent, QString &error);
}
