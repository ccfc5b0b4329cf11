/*
 * Opens, reuses and closes the maritime distress windows on menu clicks and on signals from the
 * generator and the latest distress object. The menu path leads through the notice, while a report
 * reaches the set-up window directly by signal. Both windows are held in QPointers, which turn
 * null when a window is destroyed, and that null is what makes the next call build a new one.
 */
#include "DistressWindows.h"

#include "DistressGeneratorForm.h"
#include "DistressInfoForm.h"
#include "LatestDistressForm.h"

#include "main_menus/MainMenus.h"
#include "ui_support/CentreOverMainWindow.h"

#include "distress/DistressGenerator.h"
#include "distress/LatestDistress.h"

#include "session/CSession.h"

DistressWindows::DistressWindows(Services services, QWidget *owner) : QObject(owner), m_services(services), m_owner(owner)
{
    connect(&services.generator, &DistressGenerator::OpenSetUpWindow, this, &DistressWindows::ShowDistressGeneratorForm);
    connect(&services.generator, &DistressGenerator::CloseSetUpWindow, this, &DistressWindows::CloseDistressGeneratorForm);
    connect(&services.latest, &LatestDistress::Show, this, &DistressWindows::ShowLatestDistress);
}

void DistressWindows::SetMenuHandlers(MainMenus &menus)
{
    menus.SetHandler(QStringLiteral("mnuLatestDistress"), [this] { mnuLatestDistress_Click(); });
}

void DistressWindows::DistressGeneratorMenu_Click()
{
    // Types 1 and 4 are left to LandMobileWindows, whose method of the same name acts on just
    // these two; for a given type one of the two methods acts.
    const int mobileType = m_services.session.MobileType();
    if (mobileType == 1 || mobileType == 4)
        return;
    auto *notice = new DistressInfoForm(m_services.generator, m_services.texts, [this] { ShowDistressGeneratorForm(); },
                                        m_owner);
    notice->show();
}

void DistressWindows::mnuLatestDistress_Click()
{
    m_services.latest.Request();
}

void DistressWindows::ShowDistressGeneratorForm()
{
    if (!m_setUp)
        m_setUp = new DistressGeneratorForm({m_services.generator, m_services.session, m_services.configuration,
                                             m_services.texts, m_services.prompt},
                                            m_owner);
    m_setUp->show();
    m_setUp->raise();
}

// An answer while the window is open refills it; after OK the next answer opens a fresh one.
void DistressWindows::ShowLatestDistress(const LatestDistress::Outcomes &outcomes)
{
    // Sized and centred only when created, so a window the operator has moved stays where it is
    // when a new answer refills it.
    if (!m_latest) {
        m_latest = new LatestDistressForm(m_services.texts, m_owner);
        m_latest->adjustSize();
        CentreOverMainWindow(*m_latest, m_owner);
    }
    m_latest->ShowOutcomes(outcomes);
    m_latest->show();
    m_latest->raise();
}

// Null while no set-up window exists.
DistressGeneratorForm *DistressWindows::SetUpWindow() const
{
    return m_setUp;
}

// The signal may come with no window open; nothing happens then.
void DistressWindows::CloseDistressGeneratorForm()
{
    if (m_setUp)
        m_setUp->close();
}
