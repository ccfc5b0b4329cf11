#pragma once

#include "FunctionKeyForm.h"

#include <QObject>
#include <QPointer>
#include <functional>

class CSession;
class IUserPrompt;
class Localisation;
class MainMenus;
class QWidget;

// The eight default messages of the keys F1 to F8: the captions of the function-key menu,
// loading a template into the compose fields and the editor after a question, and the
// function-key window for a key that has none yet.
class DefaultMessages : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        QString dataPath;
        const CSession &session;
        const Localisation &texts;
        IUserPrompt *prompt;
    };

    // mainWindow holds the editor and the compose fields, found by their names.
    DefaultMessages(Services services, QWidget &mainWindow);

    // The menu items F1 to F8 load their template; their captions follow the templates.
    void SetMenuHandlers(MainMenus &menus);
    // Each item reads "F" n " [" name "]", or "[Empty]" for a key without template.
    void UpdateFMenu();
    // F1 to F8 without Shift, Ctrl or Alt load template 1 to 8; true when the key was one.
    bool HandleFunctionKey(int key, Qt::KeyboardModifiers modifiers);
    // Template n into the compose fields and the editor, once the crew said yes. A key
    // without template opens the function-key window on it. Never over the distress editor,
    // whose locked address would be lost with the texts it keeps for the crew.
    void LoadDefaultMessage(int n);
    // The function-key window on "Select a key".
    void mnuFunctionKeySetup_Click();
    // Null while closed.
    FunctionKeyForm *KeyWindow() const;

private:
    void ShowKeyWindow(int key);
    void Replace(const class cDefaultMessage &message);

    Services m_services;
    QWidget &m_mainWindow;
    MainMenus *m_menus = nullptr;
    QPointer<FunctionKeyForm> m_keyWindow;
};
