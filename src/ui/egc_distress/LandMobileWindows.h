#pragma once

#include <QObject>

class CSession;
class DistressGenerator;
class LandMobileAlert;
class LesLists;
class Localisation;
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

    // The land-mobile alert settings menu.
    void LMAlertSetting_Click();
    // The distress generator menu of land-mobile and aero terminals; others have the
    // maritime window.
    void DistressGeneratorMenu_Click();

private:
    Services m_services;
    QWidget *m_owner;
};
