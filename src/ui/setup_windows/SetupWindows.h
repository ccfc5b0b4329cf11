#pragma once

#include "RoutingForm.h"

#include "l10n/LanguageChoice.h"

#include <QObject>
#include <QPointer>
#include <functional>

class CConfiguration;
class CommSettingsForm;
class ConnectionSetup;
class DeviceDiscovery;
class LanguageChange;
class LanguageSelect;
class Localisation;
class MainMenus;
class ProgramSettings;
class SettingsForm;
class SettingsTable;
class ShutDown;
class UserSettings;

// The set-up windows of the Setup menu and the commands that open them: the connection, the
// program's settings, the routing (asked of the transceiver first when it is connected) and
// the language. Each window has one instance at a time.
class SetupWindows final : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        ConnectionSetup &connection;
        DeviceDiscovery &discovery;
        CConfiguration &configuration;
        SettingsTable &settings;
        ProgramSettings &options;
        RoutingSetup &routing;
        UserSettings &user;
        Localisation &texts;
        ShutDown &shutDown;
        LanguageChange &language;
        std::function<void()> resetHotList;   // the settings window's reset of the hot list
        // The editor holds a message the crew has not sent, and the way back to it: a change
        // of language closes the program.
        std::function<bool()> unsentMessage = {};
        std::function<void()> backToMessage = {};
    };

    // owner: the main window, over which the windows open and which closes the program.
    SetupWindows(Services services, QWidget *owner, RoutingForm::FolderBrowser browse = {});
    // The language window, when open, goes first: it stores the choice as it goes.
    ~SetupWindows() override;

    // Gives the menu items of these windows their commands.
    void SetMenuHandlers(MainMenus &menus);

    void CommSettings_Click();
    void mnuSettings_Click();
    void RoutingMenu_Click();
    void mnuLanguage_Click();

    // The windows while they are open; null otherwise.
    CommSettingsForm *ConnectionWindow() const;
    SettingsForm *SettingsWindow() const;
    RoutingForm *RoutingWindow() const;
    LanguageSelect *LanguageWindow() const;

signals:
    // The options were stored: the main window's In Harbour button and the model-dependent
    // menus follow.
    void SettingsSaved();

private:
    void ShowRouting();
    void CloseProgram();

    Services m_services;
    QWidget *m_owner;
    RoutingForm::FolderBrowser m_browse;
    LanguageChoice m_languageChoice;
    QPointer<CommSettingsForm> m_connection;
    QPointer<SettingsForm> m_settingsForm;
    QPointer<RoutingForm> m_routingForm;
    QPointer<LanguageSelect> m_language;
};
