#pragma once

#include "ComposeFields.h"
#include "EditorCommands.h"
#include "SendCommand.h"

class MainMenus;

// Writing and sending a message in the main window: the compose fields, the editor's
// commands and the send command with its password question and send dialog.
class ComposeWindows
{
public:
    struct Services
    {
        ComposeFields::Services fields;
        EditorCommands::Services editor;
        SendCommand::Services send;
    };

    ComposeWindows(Services services, MainForm &mainWindow);

    // What the main window's hooks call: the send command and the compose controls' locks.
    void SendMessage_Click() { m_send->SendMessage_Click(); }
    void EnableEditorGUI(bool enabled) { m_fields->EnableEditorGUI(enabled); }

    ComposeFields &Fields() { return *m_fields; }
    EditorCommands &Editor() { return *m_editor; }
    SendCommand &Send() { return *m_send; }

    void SetMenuHandlers(MainMenus &menus);

private:
    // Owned by the main window, as its controls are.
    ComposeFields *m_fields;
    EditorCommands *m_editor;
    SendCommand *m_send;
};
