#pragma once

#include "ui_support/cPopupMenu.h"

#include <QObject>
#include <QPointer>
#include <functional>

class cHotList;
class CSession;
class MainMenus;
class QWidget;

// The hot list on F12: the enabled commands, most used first, in a pop-up at the mouse
// pointer; the chosen one runs as its menu item or button would, and counts one more use
// the same way. Transceiver commands are offered only while the link is up.
class HotListPopup : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        cHotList &hotList;
        const CSession &session;
        // The screen's size in pixels, for compact mode's entry.
        std::function<QSize()> screenSize;
    };

    HotListPopup(Services services, MainMenus &menus, QWidget &mainWindow);

    // The first tick after F12: shows the pop-up; nothing while the list is empty.
    void HotListTimer_Timer();
    // Runs a command of the list.
    void Run(int itemId, int parentId);
    // The link went up (true) or down: the entries of transceiver commands follow it.
    void EnableHotListItems(bool enabled);
    // Null while no pop-up is open.
    cPopupMenu *Popup() const { return m_popup; }

private:
    Services m_services;
    MainMenus &m_menus;
    QWidget &m_mainWindow;
    QPointer<cPopupMenu> m_popup;
};
