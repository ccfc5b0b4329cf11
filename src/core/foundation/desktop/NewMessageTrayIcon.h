#pragma once

#include <QString>

class ITrayIcon;

// The "new messages" icon: shown when a received message has been stored, removed when the
// operator clicks it (the main window then opens the inbox).
class NewMessageTrayIcon
{
public:
    explicit NewMessageTrayIcon(ITrayIcon &icon) : m_icon(icon) {}

    void ShowTrayIcon();
    void RemoveTrayIcon();
    bool IsShown() const { return m_shown; }

    static inline const QString Tip = QStringLiteral("New messages in Brevanto inbox");

private:
    ITrayIcon &m_icon;
    bool m_shown = false;
};
