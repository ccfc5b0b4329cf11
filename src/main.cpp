#include "app/AppRoot.h"
#include "main_window/MessageBoxPrompt.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brevanto"));
    QApplication::setOrganizationName(QStringLiteral("Brevanto"));

    MessageBoxPrompt prompt;
    AppRootOptions options;
    options.dataPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(options.dataPath);
    options.prompt = &prompt;
    AppRoot root(std::move(options));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Brevanto"));
    window.resize(800, 600);
    window.show();
    return application.exec();
}
