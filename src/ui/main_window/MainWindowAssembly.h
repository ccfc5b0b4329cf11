#pragma once

#include "MainForm.h"
#include "WindowParts.h"

#include "ui_support/FileChooser.h"
#include "ui_support/PcTextPrinter.h"

#include <QString>
#include <functional>
#include <memory>

class CommonDialogs;
class ElectronicFormsWindows;
class ComposeWindows;
class IAddressWindows;
class IClipboardText;
class IPlatformDialogs;
class ISoundOutput;
class MainLists;
class MessageBoxPrompt;
class MessageWindows;
class PlainTextLabels;
class QuickAccessWindows;
class WholeWindowTitles;
class QWidget;

// What the program's run and a test's differ in when the main window is built.
struct MainWindowOptions
{
    QString programFolder;                      // holds "alarm.wav"
    ISoundOutput *alarmSound = nullptr;         // the desktop's audio when not given
    MessageBoxPrompt *messageBoxes = nullptr;   // the root's prompt when it shows boxes; they open over the window
    IPlatformDialogs *platformDialogs = nullptr;   // the system's save, folder and print dialogs when not given
    PcTextPrinter::PrinterFactory makePrinter;      // the system's current printer when not given
    // The chooser and card the compose fields ask when a typed name is not one entry of the
    // address book; the address book's own windows when not given.
    IAddressWindows *addressWindows = nullptr;
    // The open-file dialog of the editor and the send dialog; the system's when not given.
    ChooseFile chooseFile;
    // The editor's clipboard; the desktop's when not given.
    IClipboardText *clipboard = nullptr;
    // The inbox index read on a worker thread, as the program does: a long one never holds the
    // window. Off, the inbox list is whole when its view button returns.
    bool readInboxInBackground = false;
};

// The main window over the program's parts with the windows its menus open, all wired: the
// one place that knows both the program's parts and the windows. The program and the tests build the window
// through it alike. A window-openers class with menu commands is made over the main window,
// which owns it, and gives its items their commands in one line: SetMenuHandlers(menus).
class MainWindowAssembly
{
public:
    MainWindowAssembly(WindowParts parts, const MainWindowOptions &options);
    ~MainWindowAssembly();
    MainWindowAssembly(const MainWindowAssembly &) = delete;
    MainWindowAssembly &operator=(const MainWindowAssembly &) = delete;

    MainForm &Window() { return *m_window; }
    MainLists &Lists() { return *m_lists; }
    // The window-openers of one kind, made over the window.
    template <typename Openers> Openers &Windows() { return *m_window->findChild<Openers *>(); }
    ComposeWindows &Compose() { return *m_compose; }
    CommonDialogs &Dialogs() { return *m_dialogs; }
    MessageWindows &Messages() { return *m_messageWindows; }
    QuickAccessWindows &QuickAccess() { return *m_quickAccess; }
    ElectronicFormsWindows &Forms() { return *m_forms; }

private:
    void AttachLists(const MainWindowOptions &options);
    void BuildWindowOpeners(const MainWindowOptions &options);

    // Kept for the window's life: the wiring's commands reach the program through it.
    WindowParts m_parts;
    // Every window the program opens shows its whole title.
    std::unique_ptr<WholeWindowTitles> m_titles;
    // The dialogs outlive the window, whose windows use them.
    std::unique_ptr<PlainTextLabels> m_plainText;
    std::unique_ptr<IPlatformDialogs> m_ownDialogs;
    std::unique_ptr<CommonDialogs> m_dialogs;
    std::unique_ptr<MainForm> m_window;
    std::unique_ptr<ComposeWindows> m_compose;
    // Owned by the window.
    MainLists *m_lists = nullptr;
    MessageWindows *m_messageWindows = nullptr;
    QuickAccessWindows *m_quickAccess = nullptr;
    ElectronicFormsWindows *m_forms = nullptr;
};
