#pragma once

#include <QString>
#include <memory>

class AppRoot;
class ISoundOutput;
class MainForm;
class MainLists;
class MessageBoxPrompt;
class PcTextPrinter;

// What the program's run and a test's differ in when the main window is built.
struct MainWindowOptions
{
    QString programFolder;                      // holds "alarm.wav"
    ISoundOutput *alarmSound = nullptr;         // the desktop's audio when not given
    MessageBoxPrompt *messageBoxes = nullptr;   // the root's prompt when it shows boxes; they open over the window
};

// The main window over the root with the windows its menus open, all wired: the one place
// that knows both the root and the windows. The program and the tests build the window
// through it alike. A window-openers class with menu commands is made over the main window,
// which owns it, and gives its items their commands in one line: SetMenuHandlers(menus).
class MainWindowAssembly
{
public:
    MainWindowAssembly(AppRoot &root, const MainWindowOptions &options);
    ~MainWindowAssembly();
    MainWindowAssembly(const MainWindowAssembly &) = delete;
    MainWindowAssembly &operator=(const MainWindowAssembly &) = delete;

    MainForm &Window() { return *m_window; }
    MainLists &Lists() { return *m_lists; }

private:
    void AttachLists(AppRoot &root);
    void BuildWindowOpeners(AppRoot &root);

    // The window owns the openers and the lists; the printer outlives them.
    std::unique_ptr<PcTextPrinter> m_printer;
    std::unique_ptr<MainForm> m_window;
    MainLists *m_lists = nullptr;
};
