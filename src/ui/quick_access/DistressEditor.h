#pragma once

#include <QObject>
#include <functional>

class CSession;
class EditorCommands;
class Localisation;
class MainForm;

// The distress message editor: after the crew confirms, the editor writes a message of
// distress priority to the rescue coordination centre. The To field is locked on
// "SEARCH & RESCUE;", Cc, Bcc and Subject are emptied and disabled (the crew's texts come
// back when the normal editor returns), and the position, mobile number and vessel lines go
// at the top of the text.
class DistressEditor : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        CSession &session;
        const Localisation &texts;
        EditorCommands &editor;
        std::function<void(bool editable)> enableEditorGui;
        std::function<void(int itemId, int parentId)> countUse;
    };

    DistressEditor(Services services, MainForm &mainWindow);

    // The distress editor's button and View menu item. Asks first; while the editor is
    // already in distress mode it only takes the focus.
    void DistressEditorButton_Click();

private:
    void Enter();
    void TakeTheFields();
    void FocusEditor();

    Services m_services;
    MainForm &m_window;
};
