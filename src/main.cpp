#include "AppRoot.h"
#include "files/DataPath.h"
#include "main_window/MainForm.h"
#include "main_window/MessageBoxPrompt.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(AppRoot::AppName);
    QApplication::setOrganizationName(AppRoot::AppName);

    MessageBoxPrompt prompt;
    AppRootOptions options;
    options.dataPath = DataPath::InitDataPath(QApplication::applicationDirPath(),
                                              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    options.prompt = &prompt;
    AppRoot root(std::move(options));

    MainForm window(root);
    prompt.SetOwner(&window);
    if (!window.Start(QApplication::arguments().mid(1)))
        return 0;
    window.show();
    return QApplication::exec();
}
