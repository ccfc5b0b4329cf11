#pragma once

#include <QList>
#include <QString>

// The commands of the hot list and the menu items that run them. A command is known by its
// item id and its submenu's id together, so a Login and a Set-preferred-ocean item of the
// same ocean run their own commands.
namespace HotListCommands
{
// The menu item that runs a command; empty for none. Ids 0 to 63 are the electronic forms.
QString MenuItem(int itemId, int parentId);

// Menu items whose command has no road but its menu, with the use they count when chosen:
// these are counted here, as the item runs. Commands that buttons or keys reach as well
// (the views, the editor's commands, sending, the address book) count in their handler.
struct MenuUse
{
    QString menuItem;
    int itemId;
    int parentId;
};
const QList<MenuUse> &CountedAtTheMenu();
}
