/*
 * Connects the land-mobile menu items and windows to LandMobileAlert. A menu click only sends a
 * request; the window is made later, when the alert object signals for it.
 */
#include "LandMobileWindows.h"

#include "DistressGeneratorLMForm.h"
#include "Option112Form.h"

#include "main_menus/MainMenus.h"

#include "distress/DistressGenerator.h"
#include "landmobile/LandMobileAlert.h"
#include "session/CSession.h"

LandMobileWindows::LandMobileWindows(Services services, QWidget *owner)
    : QObject(owner), m_services(std::move(services)), m_owner(owner)
{
    connect(&m_services.alert, &LandMobileAlert::ShowAlertSettingsWindow, this, [this] {
        auto *form = new Option112Form(m_services.alert, m_services.stations, m_services.texts, m_owner);
        form->show();
    });
    // The report values are read at the signal, so the window shows those held at that moment.
    connect(&m_services.alert, &LandMobileAlert::ShowGeneratorWindow, this, [this] {
        auto *form = new DistressGeneratorLMForm(m_services.alert, m_services.generator.LandMobileDisplay(), m_services.texts,
                                                 m_owner);
        form->show();
    });
}

void LandMobileWindows::SetMenuHandlers(MainMenus &menus)
{
    menus.SetHandler(QStringLiteral("LMAlertSetting"), [this] { LMAlertSetting_Click(); });
}

void LandMobileWindows::LMAlertSetting_Click()
{
    m_services.alert.RequestAlertSettings();
}

// Acts for types 1 and 4 alone, the two that DistressWindows turns away in its own method.
void LandMobileWindows::DistressGeneratorMenu_Click()
{
    const int mobileType = m_services.session.MobileType();
    if (mobileType == 1 || mobileType == 4)
        m_services.alert.RequestGenerator();
}
