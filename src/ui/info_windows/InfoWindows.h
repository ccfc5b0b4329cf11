#pragma once

#include <QObject>
#include <QPointer>

class AboutBrevanto;
class CSession;
class CommonDialogs;
class LinkMenuCommands;
class LinkTestForm;
class Localisation;
class MainMenus;
class QWidget;
class SerialLink;
class SettingsTable;
class StatusReplies;
class SystemInfoForm;
class TransceiverStatusForm;

// The windows that tell what the transceiver and the program are: the transceiver status and
// the link test, opened when their replies come in or by their menu items without a link,
// the system information and the About window. Each has one instance at a time, made when it is opened and
// released when it closes.
class InfoWindows final : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        LinkMenuCommands &commands;
        StatusReplies &replies;
        CommonDialogs &dialogs;
        const Localisation &texts;
        const CSession &session;
        SettingsTable &settings;
        const SerialLink &serial;
        const QString &versionText;   // the program's version and revision as shown
        const QString &buildText;
    };

    // owner: the main window, over which the windows open.
    InfoWindows(Services services, QWidget *owner);

    // Gives the menu items of these windows their commands.
    void SetMenuHandlers(MainMenus &menus);

    void SystemInfoMenu_Click();
    void mnuAbout_Click();

    // Null while closed.
    TransceiverStatusForm *StatusWindow() const;
    LinkTestForm *LinkTestWindow() const;
    SystemInfoForm *SystemInfoWindow() const;
    AboutBrevanto *AboutWindow() const;

private:
    void ShowTransceiverStatus();
    void ShowLinkTest(const QString &result);

    Services m_services;
    QWidget *m_owner;
    QPointer<TransceiverStatusForm> m_status;
    QPointer<LinkTestForm> m_linkTest;
    QPointer<SystemInfoForm> m_systemInfo;
    QPointer<AboutBrevanto> m_about;
};
