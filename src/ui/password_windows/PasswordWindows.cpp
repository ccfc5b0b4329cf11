/*
 * Ties the password menu items to their change windows. Each handler names the kind of password
 * and goes through Open, which makes a new window and brings it to the front without waiting for
 * an answer.
 */
#include "PasswordWindows.h"

#include "PasswordChangeForm.h"

#include "main_menus/MainMenus.h"

PasswordWindows::PasswordWindows(Services services, QWidget *mainWindow)
    : QObject(mainWindow), m_services(services), m_mainWindow(mainWindow)
{
}

namespace
{
void Open(PasswordChangeForm::Which which, const PasswordWindows::Services &services, QWidget *mainWindow)
{
    // The pointer is not kept, because the window deletes itself on closing and has the main
    // window as its parent until then. Choosing an item twice gives two independent windows.
    auto *window = new PasswordChangeForm(which, services.passwords, services.texts, services.prompt, mainWindow);
    window->show();
    window->raise();
    window->activateWindow();
}
}

void PasswordWindows::ConfigPasswordMenu_Click()
{
    Open(PasswordChangeForm::Which::Config, m_services, m_mainWindow);
}

void PasswordWindows::TransmitPasswordMenu_Click()
{
    Open(PasswordChangeForm::Which::Transmit, m_services, m_mainWindow);
}

void PasswordWindows::mnuRemoteConfigPassword_Click()
{
    Open(PasswordChangeForm::Which::Remote, m_services, m_mainWindow);
}

void PasswordWindows::SetMenuHandlers(MainMenus &menus)
{
    // The handlers capture this, so the object must live as long as the menus can call them.
    menus.SetHandler(QStringLiteral("ConfigPasswordMenu"), [this] { ConfigPasswordMenu_Click(); });
    menus.SetHandler(QStringLiteral("TransmitPasswordMenu"), [this] { TransmitPasswordMenu_Click(); });
    menus.SetHandler(QStringLiteral("mnuRemoteConfigPassword"), [this] { mnuRemoteConfigPassword_Click(); });
}
