#pragma once

#include "system/ITrayIcon.h"

#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>

// The notification-area icon on the desktop. A click on it with either button, single or
// double, is passed on as Activated; the main window then opens the inbox.
class SystemTrayIcon final : public QObject, public ITrayIcon
{
    Q_OBJECT

public:
    explicit SystemTrayIcon(const QIcon &icon, QObject *parent = nullptr);

    void Add(const QString &tip) override;
    void Remove() override;
    // The desktop reports a click; other reasons (the middle button) are not passed on.
    void OnActivated(QSystemTrayIcon::ActivationReason reason);

signals:
    void Activated();

private:
    QSystemTrayIcon m_icon;
};
