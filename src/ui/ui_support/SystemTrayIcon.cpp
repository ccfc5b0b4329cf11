/*
 * Wraps a QSystemTrayIcon that Add shows and Remove hides, and turns its clicks into the one
 * signal Activated.
 */
#include "SystemTrayIcon.h"

SystemTrayIcon::SystemTrayIcon(std::function<QIcon()> iconSource, QObject *parent)
    : QObject(parent), m_iconSource(std::move(iconSource))
{
    connect(&m_icon, &QSystemTrayIcon::activated, this, &SystemTrayIcon::OnActivated);
}

void SystemTrayIcon::OnActivated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
    // Some desktops report Trigger before DoubleClick, so one double click can emit Activated
    // twice.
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
    // The source is called at the first Add and then dropped, which also frees what it captured;
    // later calls change just the tip.
    if (m_iconSource) {
        m_icon.setIcon(m_iconSource());
        m_iconSource = nullptr;
    }
    m_icon.setToolTip(tip);
    m_icon.show();
}

void SystemTrayIcon::Remove()
{
    m_icon.hide();
}
