#pragma once

#include "AppRoot.h"
#include "main_window/MainForm.h"
#include "main_window/MainWindowAssembly.h"

class IPlatformDialogs;
class ISoundOutput;

// How a test builds the program's main window over its root: "alarm.wav" is looked for in
// the data folder, and alarms sound on the output given, the desktop's audio without one.
inline MainWindowOptions TestWindowOptions(AppRoot &root, ISoundOutput *alarmSound = nullptr)
{
    MainWindowOptions options;
    options.programFolder = root.Configuration().DataPath();
    options.alarmSound = alarmSound;
    return options;
}

// The same with the save, folder and print dialogs answered from a test's script.
inline MainWindowOptions TestWindowOptions(AppRoot &root, IPlatformDialogs &dialogs)
{
    MainWindowOptions options = TestWindowOptions(root);
    options.platformDialogs = &dialogs;
    return options;
}
