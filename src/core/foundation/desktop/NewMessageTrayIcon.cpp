/*
 * Passes both calls on to the icon and remembers the last one for IsShown.
 */
#include "NewMessageTrayIcon.h"

#include "ITrayIcon.h"

void NewMessageTrayIcon::ShowTrayIcon()
{
    m_icon.Add(Tip);
    m_shown = true;
}

void NewMessageTrayIcon::RemoveTrayIcon()
{
    m_icon.Remove();
    m_shown = false;
}
