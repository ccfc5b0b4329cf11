#pragma once

#include "message_windows/SendingForm.h"

#include <QObject>
#include <QPointer>
#include <functional>

class AccessPasswords;
class CConfiguration;
class MobileStatusField;
class SettingsTable;
class VerifyTransmitPasswordForm;

// The send command behind the Messaging menu, the Send button and Ctrl+Enter: it checks, in
// order, that an ocean region is known, that the transceiver answers, that no distress alert
// or link test is under way and that a default LES (and, for an ordinary message, a default
// provider) is set; then it asks for the transmit password when one is set and the message
// is not of distress priority, and opens the send dialog. It sends nothing itself.
class SendCommand final : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        const MobileStatusField &mobileStatus;
        const CConfiguration &configuration;
        SettingsTable &settings;
        AccessPasswords &passwords;
        std::function<void(int itemId, int parentId)> countUse;
        SendingForm::Services dialog;
    };

    SendCommand(Services services, MainForm &mainWindow);

    void SendMessage_Click();
    // Null while closed.
    SendingForm *SendDialog() const { return m_dialog; }
    VerifyTransmitPasswordForm *PasswordWindow() const { return m_password; }

private:
    void Refuse(const QString &text, const QString &title);
    // The recipients are there: the send dialog opens with its presets.
    void SendCurrentMessage();

    Services m_services;
    MainForm &m_window;
    QPointer<SendingForm> m_dialog;
    VerifyTransmitPasswordForm *m_password = nullptr;
};
