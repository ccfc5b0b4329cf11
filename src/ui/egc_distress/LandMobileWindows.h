#pragma once

#include <QObject>

class CSession;
class DistressGenerator;
class LandMobileAlert;
class LesLists;
class Localisation;
class MainMenus;
class QWidget;

// The land-mobile alert windows over the core's LandMobileAlert: the main window's menus
// ask the transceiver, and each window opens when the replies say so.
class LandMobileWindows : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        LandMobileAlert &alert;
        const DistressGenerator &generator;
        const CSession &session;
        const Localisation &texts;
        LesLists &stations;
    };

    LandMobileWindows(Services services, QWidget *owner);

    // Gives the alert settings item its command; the distress generator's item is shared with
    // the maritime windows and set where both are made.
    void SetMenuHandlers(MainMenus &menus);

    // The land-mobile alert settings menu.
    void LMAlertSetting_Click();
    // The distress generator menu of land-mobile and aero terminals; others have the
    // maritime window.
    void DistressGeneratorMenu_Click();

private:
    Services m_services;
    QWidget *m_owner;
};
