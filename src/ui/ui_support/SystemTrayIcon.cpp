#include "SystemTrayIcon.h"

SystemTrayIcon::SystemTrayIcon(const QIcon &icon, QObject *parent) : QObject(parent), m_icon(icon)
{
    connect(&m_icon, &QSystemTrayIcon::activated, this, &SystemTrayIcon::OnActivated);
}

void SystemTrayIcon::OnActivated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
    case QSystemTrayIcon::DoubleClick:
    case QSystemTrayIcon::Context:
        emit Activated();
        return;
    case QSystemTrayIcon::MiddleClick:
    case QSystemTrayIcon::Unknown:
        return;
    }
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
