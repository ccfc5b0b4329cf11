#include "HotListPopup.h"

#include "HotListCommands.h"

#include "main_menus/MainMenus.h"
#include "ui_support/cPopupMenu.h"

#include "hotlist/cHotList.h"
#include "session/CSession.h"

#include <QAction>
#include <QPushButton>
#include <QSize>

namespace
{
constexpr int InHarbour = 1914;
constexpr int CompactMode = 2011;
constexpr int DistressAlertSetup = 2022;
constexpr int DistressTestMode = 2024;
constexpr QSize CompactModeScreen(800, 600);

// Entries that follow the link, before and after the distress entries.
constexpr int LinkFirst[] = {1990, 1993, 1994, 2020, 2022, 2023};
constexpr int LinkThen[] = {2009, 2049, 2050, 2051, 2052, 2053, 2055, 2007, 2008, 2058, 2028, 2031,
                            2017, 2029, 2030, 2032, 2010, 2033, 2035, 2037, 2038, 2039, 2040, 2041};
}

HotListPopup::HotListPopup(Services services, MainMenus &menus, QWidget &mainWindow)
    : QObject(&mainWindow), m_services(std::move(services)), m_menus(menus), m_mainWindow(mainWindow)
{
}

void HotListPopup::HotListTimer_Timer()
{
    // A copy: uses counted while the pop-up is open do not move what the crew sees.
    const QList<HotListItem> items = m_services.hotList.GetItems();
    QList<HotListItem> shown;
    for (const HotListItem &item : items)
        if (item.Enabled)
            shown.append(item);
    if (shown.isEmpty() || m_popup)
        return;
    m_popup = new cPopupMenu(this);
    m_popup->hWnd()->setObjectName(QStringLiteral("HotListPopup"));
    // Numbered by place from 1, as 0 means no choice; the place gives item and submenu together.
    for (qsizetype i = 0; i < shown.size(); ++i)
        m_popup->add(int(i + 1), shown[i].Caption);
    m_popup->Show(&m_mainWindow, -1, -1, nullptr, [this, shown](int chosen) {
        m_popup->deleteLater();
        m_popup = nullptr;
        if (chosen >= 1 && chosen <= shown.size())
            Run(shown[chosen - 1].MenuId, shown[chosen - 1].ParentMenuId);
    });
}

void HotListPopup::Run(int itemId, int parentId)
{
    if (itemId == InHarbour) {
        if (auto *button = m_mainWindow.findChild<QPushButton *>(QStringLiteral("InHarbourButton")))
            button->click();
        return;
    }
    // A disabled item does nothing here either, as in its menu.
    if (QAction *item = m_menus.Item(HotListCommands::MenuItem(itemId, parentId)))
        item->trigger();
}

void HotListPopup::EnableHotListItems(bool enabled)
{
    cHotList &list = m_services.hotList;
    for (int id : LinkFirst)
        list.Enable(id, enabled);
    const bool distress = m_services.session.SolasType() != 1 && enabled;
    list.Enable(DistressTestMode, distress);
    list.Enable(DistressAlertSetup, distress);
    for (int id : LinkThen)
        list.Enable(id, enabled);
    const QSize screen = m_services.screenSize ? m_services.screenSize() : QSize();
    list.Enable(CompactMode, screen.width() >= CompactModeScreen.width() && screen.height() >= CompactModeScreen.height());
}
