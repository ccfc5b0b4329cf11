#pragma once

#include <QList>

// One row of the main window's menu tree, in menu order. depth 0 is a menu of the menu bar;
// a row followed by deeper rows is a submenu. A separator has no name.
struct MenuRow
{
    enum Flag
    {
        Plain = 0,
        Hidden = 1,      // invisible when the window is made
        Disabled = 2,
        Checkable = 4,
        Checked = 8 | Checkable
    };

    int depth;
    const char *name;
    int captionId;         // 0: the caption below in every language
    const char *caption;   // the caption when made
    const char *shortcut;
    int flags;
};

// The whole tree: File, Edit, View, Messaging, Distress, Setup, Actions, Forms, Help, Debug
// and Test.
const QList<MenuRow> &MainMenuTree();
