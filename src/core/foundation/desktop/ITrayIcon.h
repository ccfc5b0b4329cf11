#pragma once

#include <QString>

// The icon in the desktop's notification area; the user interface puts a real one there and
// reports clicks on it to the main window.
class ITrayIcon
{
public:
    virtual ~ITrayIcon() = default;
    virtual void Add(const QString &tip) = 0;
    virtual void Remove() = 0;
};
