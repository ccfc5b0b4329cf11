#pragma once

#include "DistressEditor.h"
#include "HotListPopup.h"
#include "function_keys/DefaultMessages.h"

#include "main_window/cMainForm.h"

#include <QObject>
#include <memory>

class cHotList;
class IUserPrompt;

// The main window's quick roads: the default messages of F1 to F8 with their window, the
// distress message editor, and the hot list of the most used commands on F12, which counts
// every use of a command.
class QuickAccessWindows : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        cHotList &hotList;
        CSession &session;
        const Localisation &texts;
        IUserPrompt *prompt;
        QString dataPath;
        EditorCommands &editor;
        std::function<void(bool editable)> enableEditorGui;
    };

    QuickAccessWindows(Services services, MainForm &mainWindow);

    // The F menu and its window, the distress editor's item, the hot list following the
    // link, and the uses of the commands that only their menu reaches.
    void SetMenuHandlers(MainMenus &menus);

    // What the main window's hooks call.
    void CountUse(int itemId, int parentId);
    void ShowHotList() { m_popup->HotListTimer_Timer(); }
    void DistressEditorButton_Click() { m_distressEditor.DistressEditorButton_Click(); }
    bool HandleFunctionKey(int key, Qt::KeyboardModifiers modifiers) { return m_defaultMessages.HandleFunctionKey(key, modifiers); }
    // At the end of the start, once the Forms menu is built: its forms are found again.
    void LoadHotList();
    // The settings window's reset: the list is emptied and its file written at once.
    bool ResetHotList();

    DefaultMessages &Defaults() { return m_defaultMessages; }
    HotListPopup &Popup() { return *m_popup; }

private:
    Services m_services;
    MainForm &m_window;
    DefaultMessages m_defaultMessages;
    DistressEditor m_distressEditor;
    HotListPopup *m_popup = nullptr;
    std::unique_ptr<cMainForm> m_forms;
};
