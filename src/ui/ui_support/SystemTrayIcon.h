#pragma once

#include "desktop/ITrayIcon.h"

#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>

#include <functional>

// The notification-area icon on the desktop. Its image is asked for when the icon is first
// shown. Any click on it (either button, single or double) is passed on as Activated; the
// main window then opens the inbox.
class SystemTrayIcon final : public QObject, public ITrayIcon
{
    Q_OBJECT

public:
    explicit SystemTrayIcon(std::function<QIcon()> iconSource, QObject *parent = nullptr);

    void Add(const QString &tip) override;
    void Remove() override;
    // The desktop reports a click; other reasons (the middle button) are not passed on.
    void OnActivated(QSystemTrayIcon::ActivationReason reason);

signals:
    void Activated();

private:
    std::function<QIcon()> m_iconSource;
    QSystemTrayIcon m_icon;
};
