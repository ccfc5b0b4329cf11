#pragma once

#include <QStringList>

// One row of a message list as the operator sees it: the cell texts, bold while unread and
// red for urgent and distress traffic.
struct ListRow
{
    QStringList cells;
    bool bold = false;
    bool red = false;
};
