#pragma once

#include "GPSStatusForm.h"

#include <QObject>
#include <QPointer>

class DefaultIspChoice;
class DefaultLesChoice;
class DefaultISPForm;
class DefaultLESForm;
class EMailServicesForm;
class IUserPrompt;
class CommonDialogs;
class LESConfigForm;
class LesListEditor;
class LesLists;
class LesServices;
class LesServicesForm;
class Localisation;
class MainMenus;
class ProviderEditor;
class QWidget;
class StatusReplies;

// The windows of the Land Earth Stations, the service providers and the GPS status, and the
// menu commands that open them. Each window has one instance at a time, made when it is
// opened and released when it closes.
class StationWindows final : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        LesLists &lists;
        LesListEditor &listEditor;
        LesServices &services;
        DefaultLesChoice &defaultLes;
        DefaultIspChoice &defaultIsp;
        ProviderEditor &providers;
        StatusReplies &statusReplies;
        CommonDialogs &dialogs;
        const Localisation &texts;
        // "isp.dat" is there; errors of its copy are shown at once.
        QString dataPath = {};
        IUserPrompt *prompt = nullptr;
    };

    // owner: the main window, over which the windows open.
    StationWindows(Services services, QWidget *owner);

    // Gives the menu items of these windows their commands.
    void SetMenuHandlers(MainMenus &menus);

    void LESMenu_Click();
    void SetDefaultLESMenu_Click();
    void SetDefaultISPMenu_Click();
    void ISPMenu_Click();
    // The same behind the configuration password: the provider file is first brought to the
    // current layout and copied to "newisp.dat"; the window opens only when that worked.
    void ConvertIspFile();
    void GPSStatusMenu_Click();

private:
    void ShowGpsStatus();
    void ShowServices(const QString &text);

    Services m_services;
    QWidget *m_owner;
    QString m_gpsCaption;
    QPointer<LESConfigForm> m_lesConfig;
    QPointer<DefaultLESForm> m_defaultLes;
    QPointer<DefaultISPForm> m_defaultIsp;
    QPointer<EMailServicesForm> m_providers;
    QPointer<LesServicesForm> m_lesServices;
    QPointer<GPSStatusForm> m_gpsStatus;
};
