#include "SystemTrayIcon.h"

SystemTrayIcon::SystemTrayIcon(const QIcon &icon, QObject *parent) : QObject(parent), m_icon(icon)
{
    connect(&m_icon, &QSystemTrayIcon::activated, this, &SystemTrayIcon::Activated);
}

void SystemTrayIcon::Add(const QString &tip)
{
    m_icon.setToolTip(tip);
    m_icon.show();
}

void SystemTrayIcon::Remove()
{
    m_icon.hide();
}
