#include "ComposeWindows.h"

#include "main_menus/MainMenus.h"
#include "main_window/MainForm.h"

ComposeWindows::ComposeWindows(Services services, MainForm &mainWindow)
    : m_fields(new ComposeFields(services.fields, mainWindow)),
      m_editor(new EditorCommands(std::move(services.editor), mainWindow)),
      m_send(new SendCommand(std::move(services.send), mainWindow))
{
    m_fields->EnableEditorGUI(mainWindow.IsComposeEditable());
}

void ComposeWindows::SetMenuHandlers(MainMenus &menus)
{
    menus.SetHandler(QStringLiteral("SendMessage"), [this] { SendMessage_Click(); });
    m_editor->SetMenuHandlers(menus);
}
