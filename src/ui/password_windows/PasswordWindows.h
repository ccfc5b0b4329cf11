#pragma once

#include <QObject>

class AccessPasswords;
class IUserPrompt;
class Localisation;
class MainMenus;
class QWidget;

// The password menu's windows: each of the three change windows opens modeless over the main
// window, a fresh one each time, with empty boxes.
class PasswordWindows final : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        AccessPasswords &passwords;
        const Localisation &texts;
        IUserPrompt *prompt;
    };

    PasswordWindows(Services services, QWidget *mainWindow);

    void ConfigPasswordMenu_Click();
    void TransmitPasswordMenu_Click();
    void mnuRemoteConfigPassword_Click();
    void SetMenuHandlers(MainMenus &menus);

private:
    Services m_services;
    QWidget *m_mainWindow;
};
