/*
 * Ties the default messages, the distress editor and the hot list to the menus, and sends the uses
 * of menu items and of the distress editor to one list through CountUse. SetMenuHandlers has to
 * run before ShowHotList, Popup and LoadHotList, since it creates the pop-up and the access to the
 * Forms menu they work with.
 */
#include "QuickAccessWindows.h"

#include "HotListCommands.h"

#include "main_menus/MainMenus.h"
#include "main_window/MainForm.h"

#include "hotlist/cHotList.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

// The later members read m_services, as the argument has been moved from by then; m_services must
// stay declared before them.
QuickAccessWindows::QuickAccessWindows(Services services, MainForm &mainWindow)
    : QObject(&mainWindow), m_services(std::move(services)), m_window(mainWindow),
      m_defaultMessages({m_services.dataPath, m_services.session, m_services.texts, m_services.prompt}, mainWindow),
      m_distressEditor({m_services.session, m_services.texts, m_services.editor, m_services.enableEditorGui,
                        [this](int itemId, int parentId) { CountUse(itemId, parentId); }},
                       mainWindow)
{
    // As children of this object the two members are destroyed, and so leave its child list,
    // before QObject's destructor deletes the children that remain.
    m_defaultMessages.setParent(this);
    m_distressEditor.setParent(this);
}

void QuickAccessWindows::SetMenuHandlers(MainMenus &menus)
{
    m_defaultMessages.SetMenuHandlers(menus);
    menus.SetHandler(QStringLiteral("mnuViewDistressEditor"), [this] { DistressEditorButton_Click(); });
    m_popup = new HotListPopup({m_services.hotList, m_services.session,
                                [] {
                                    // Without a screen the size is -1 by -1, below 800 by 600, so
                                    // compact mode's entry stays disabled.
                                    const QScreen *screen = QGuiApplication::primaryScreen();
                                    return screen ? screen->size() : QSize();
                                }},
                               menus, m_window);
    // Running this twice would connect each item again and count every choice twice.
    for (const HotListCommands::MenuUse &use : HotListCommands::CountedAtTheMenu()) {
        if (QAction *item = menus.Item(use.menuItem))
            connect(item, &QAction::triggered, this, [this, use] { CountUse(use.itemId, use.parentId); });
    }
    connect(&menus, &MainMenus::MenuUpdated, m_popup, &HotListPopup::EnableHotListItems);
    if (QAction *forms = menus.Item(QStringLiteral("mnuForms")); forms && forms->menu())
        m_forms = std::make_unique<cMainForm>(*forms->menu());
}

void QuickAccessWindows::CountUse(int itemId, int parentId)
{
    m_services.hotList.add(itemId, parentId);
}

void QuickAccessWindows::LoadHotList()
{
    // Null when there is no Forms menu with a submenu.
    m_services.hotList.SetMenuInterface(m_forms.get());
    m_services.hotList.Load();
}

bool QuickAccessWindows::ResetHotList()
{
    return m_services.hotList.Reset();
}
