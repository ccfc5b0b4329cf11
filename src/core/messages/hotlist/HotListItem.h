#pragma once

#include <QString>
#include <QtGlobal>

// One command of the hot list: the string id of its menu caption (0 to 63: the index of an
// electronic form in the Forms menu), the string id of its submenu's caption (0 at the top
// level), the caption shown, the use count and whether the command can be used now.
struct HotListItem
{
    qint32 MenuId = 0;
    qint32 ParentMenuId = 0;
    QString Caption;
    quint8 Hits = 0;
    bool Enabled = true;
};
