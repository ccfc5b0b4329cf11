/*
 * Finds the browser module relative to the running program and lets its factory function make the
 * view.
 */
#include "FormBrowserLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QWidget>
#include <unistd.h>

namespace FormBrowserLoader
{
QString ModulePath()
{
    // The path is built from the program's folder, not the current directory, and cleaned:
    // "/opt/x/bin" gives "/opt/x/lib/libbrevanto_formbrowser.so".
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/libbrevanto_formbrowser.so"));
}

QWidget *Create(QWidget *parent, QString &error)
{
    const char *const SandboxSwitch = "QTWEBENGINE_DISABLE_SANDBOX";
    // A value already set in the environment is left as it is.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet(SandboxSwitch))
        qputenv(SandboxSwitch, "1");
    QLibrary module(ModulePath());
    using Factory = QWidget *(*)(QWidget *);
    const auto create = reinterpret_cast<Factory>(module.resolve("CreateElectronicFormBrowser"));
    if (!create) {
        error = module.errorString();
        return nullptr;
    }
    // The module stays loaded for the rest of the run: QLibrary does not unload on destruction.
    return create(parent);
}
}
