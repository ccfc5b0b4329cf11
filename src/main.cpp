#include "AppRoot.h"

#include "egc_distress/DistressWindows.h"
#include "main_window/MainForm.h"
#include "main_window/MessageBoxPrompt.h"

#include "files/DataPath.h"
#include "settings/AppName.h"
#include "sibling/SiblingInstallation.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(AppName);
    QApplication::setOrganizationName(AppName);

    MessageBoxPrompt prompt;
    AppRootOptions options;
    options.dataPath = DataPath::InitDataPath(QApplication::applicationDirPath(),
                                              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    options.prompt = &prompt;
    options.siblingDir = SiblingInstallation::DefaultSiblingDir();
    AppRoot root(std::move(options));

    MainForm window({root.Starter(), root.ShutDownSteps(), root.ErrorQueue(), root.Engine().MobileStatus(), root.Status(),
                     root.Texts(), root.Messages(), root.Engine().Terminal(), root.Engine().Waits(), root.Engine().Poll(), root.Egc(),
                     root.EgcSetup(), root.Configuration().DataPath()});
    prompt.SetOwner(&window);
    // The distress windows open as the transceiver's reports say; the window releases them.
    new DistressWindows({root.Distress(), root.Latest(), root.Engine().Session(), root.Configuration(), root.Texts(), prompt},
                        &window);
    if (!window.Start(QApplication::arguments().mid(1))) {
        // The program ends, but not before the crew has read why.
        if (!prompt.Showing())
            return 0;
        QObject::connect(&prompt, &MessageBoxPrompt::AllClosed, &application, &QApplication::quit);
        return QApplication::exec();
    }
    window.show();
    return QApplication::exec();
}
