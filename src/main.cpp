#include "AppRoot.h"

#include "main_window/MainForm.h"
#include "main_window/MainWindowAssembly.h"
#include "main_window/MessageBoxPrompt.h"

#include "ui_support/ProgramLocale.h"
#include "ui_support/QtOwnTexts.h"
#include "ui_support/StandardButtonTexts.h"
#include "ui_support/SystemPcClock.h"

#include "files/DataPath.h"
#include "settings/AppName.h"
#include "sibling/SiblingInstallation.h"
#include "system/HeapReuse.h"
#include "system/PrivateFiles.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    PrivateFiles::MakeNewFilesPrivate();
    HeapReuse::KeepFreedHeapForReuse();
    // The forms' browser engine, loaded later, shares the window's graphics contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QApplication::setApplicationName(AppName);
    QApplication::setOrganizationName(AppName);

    MessageBoxPrompt prompt;
    AppRootOptions options;
    options.dataPath = DataPath::InitDataPath(QApplication::applicationDirPath(),
                                              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    options.prompt = &prompt;
    // A set-up of its own, as the run command's simulated unit has: the per-user settings, Qt's
    // own among them, in the folder named, and no older installation taken over, so that it
    // touches nothing of the user's real set-up.
    if (const QString settingsFolder = qEnvironmentVariable("BREVANTO_SETTINGS_FOLDER"); !settingsFolder.isEmpty()) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder);
        options.userSettingsFile = QDir(settingsFolder).filePath(AppName + u'/' + AppName + QStringLiteral(".conf"));
    } else {
        options.siblingDir = SiblingInstallation::DefaultSiblingDir();
    }
    SystemPcClock pcClock;
    options.pcClock = &pcClock;
    AppRoot root(std::move(options));
    const ProgramLocale locale(root.Texts());
    // Installed last, the program's own button captions are asked before Qt's translations.
    QtOwnTexts qtTexts(root.Texts());
    QCoreApplication::installTranslator(&qtTexts.Translator());
    StandardButtonTexts buttonTexts(root.Texts());
    QCoreApplication::installTranslator(&buttonTexts);

    MainWindowOptions windowOptions;
    windowOptions.programFolder = QApplication::applicationDirPath();
    windowOptions.messageBoxes = &prompt;
    windowOptions.readInboxInBackground = true;
    MainWindowAssembly program(root, windowOptions);
    MainForm &window = program.Window();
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
