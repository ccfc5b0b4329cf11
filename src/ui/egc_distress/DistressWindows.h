#pragma once

#include "distress/LatestDistress.h"

#include <QObject>
#include <QPointer>

class CConfiguration;
class CSession;
class DistressGenerator;
class DistressGeneratorForm;
class IUserPrompt;
class LatestDistressForm;
class Localisation;
class MainMenus;
class QWidget;

// The distress windows over the core's distress generator and latest distress alert: the
// set-up window opens and closes as the reports say, one at most; the latest distress window
// shows each answer, one at most. The main window's menus call the openers.
class DistressWindows : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        DistressGenerator &generator;
        LatestDistress &latest;
        const CSession &session;
        const CConfiguration &configuration;
        const Localisation &texts;
        IUserPrompt &prompt;
    };

    DistressWindows(Services services, QWidget *owner);

    // Gives "latest distress info" its command; the distress generator's item is shared with
    // the land-mobile windows and set where both are made.
    void SetMenuHandlers(MainMenus &menus);

    // The distress generator menu: maritime terminals see the notice in front of the set-up.
    // Land-mobile and aero terminals have a window of their own.
    void DistressGeneratorMenu_Click();
    // "Reset alarm / latest distress info...".
    void mnuLatestDistress_Click();

    void ShowDistressGeneratorForm();
    DistressGeneratorForm *SetUpWindow() const;

private:
    void CloseDistressGeneratorForm();
    void ShowLatestDistress(const LatestDistress::Outcomes &outcomes);

    Services m_services;
    QWidget *m_owner;
    QPointer<DistressGeneratorForm> m_setUp;
    QPointer<LatestDistressForm> m_latest;
};
