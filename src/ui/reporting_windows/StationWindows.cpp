#include "StationWindows.h"

#include "DefaultISPForm.h"
#include "DefaultLESForm.h"
#include "EMailServicesForm.h"
#include "LESConfigForm.h"
#include "LesServicesForm.h"

#include "les_isp/LesServices.h"
#include "sending/PrepareEmailServicesForm.h"
#include "status/StatusReplies.h"

#include "l10n/Localisation.h"
#include "main_menus/MainMenus.h"
#include "ui_support/CentreOverMainWindow.h"
#include "ui_support/KeepTopLeftOnScreen.h"
#include "ui_support/RaiseWindow.h"

namespace
{
enum TextId
{
    GpsStatusCaption = 2328
};
}

StationWindows::StationWindows(Services services, QWidget *owner)
    : QObject(owner), m_services(services), m_owner(owner),
      m_gpsCaption(services.texts.LoadResString(GpsStatusCaption))
{
    connect(&m_services.services, &LesServices::ServicesShown, this, &StationWindows::ShowServices);
    connect(&m_services.statusReplies, &StatusReplies::GpsStatusChanged, this, [this](const QString &text, const QString &caption) {
        m_gpsCaption = caption;
        if (m_gpsStatus)
            m_gpsStatus->SetStatus(text, caption);
    });
    connect(&m_services.statusReplies, &StatusReplies::GpsStatusWindowRequested, this, &StationWindows::ShowGpsStatus);
    connect(&m_services.statusReplies, &StatusReplies::GpsStatusUpdating, this, [this] {
        if (m_gpsStatus && m_gpsStatus->isVisible())
            m_gpsStatus->ShowUpdating();
    });
    // After a change of language a window opened later shows the plain caption in the new
    // language, as an open one does.
    connect(&m_services.texts, &Localisation::LanguageChanged, this,
            [this] { m_gpsCaption = m_services.texts.LoadResString(GpsStatusCaption); });
}

void StationWindows::SetMenuHandlers(MainMenus &menus)
{
    menus.SetHandler(QStringLiteral("SetDefaultISPMenu"), [this] { SetDefaultISPMenu_Click(); });
    menus.SetHandler(QStringLiteral("SetDefaultLESMenu"), [this] { SetDefaultLESMenu_Click(); });
    menus.SetHandler(QStringLiteral("LESMenu"), [this] { LESMenu_Click(); });
    menus.SetHandler(QStringLiteral("EMailServicesMenu"), [this] { ISPMenu_Click(); });
    menus.SetPasswordHandler(QStringLiteral("EMailServicesMenu"), [this] { ConvertIspFile(); });
    menus.SetHandler(QStringLiteral("GPSStatusMenu"), [this] { GPSStatusMenu_Click(); });
}

void StationWindows::LESMenu_Click()
{
    RaiseWindow(m_lesConfig, [this] {
        return new LESConfigForm({m_services.lists, m_services.listEditor, m_services.services, m_services.texts}, m_owner);
    })->Fill();
}

// A new window is filled before it shows, so that it opens at the size its labels and stations
// need, in the middle of the main window; an open one is filled again where it stands.
void StationWindows::SetDefaultLESMenu_Click()
{
    if (m_defaultLes && m_defaultLes->isVisible())
        m_defaultLes->Fill();
    RaiseWindow(m_defaultLes, [this] {
        auto *form = new DefaultLESForm(m_services.lists, m_services.defaultLes, m_services.texts, m_owner);
        form->Fill();
        form->adjustSize();
        CentreOverMainWindow(*form, m_owner);
        return form;
    });
}

void StationWindows::SetDefaultISPMenu_Click()
{
    RaiseWindow(m_defaultIsp, [this] { return new DefaultISPForm(m_services.defaultIsp, m_services.texts, m_owner); });
}

void StationWindows::ISPMenu_Click()
{
    RaiseWindow(m_providers, [this] { return new EMailServicesForm(m_services.providers, m_services.texts, m_owner); });
}

void StationWindows::ConvertIspFile()
{
    if (PrepareEmailServicesForm(m_services.dataPath, m_services.prompt, m_services.texts))
        ISPMenu_Click();
}

void StationWindows::GPSStatusMenu_Click()
{
    // A connected transceiver is asked first; its reply opens the window.
    if (!m_services.statusReplies.RequestGpsStatus())
        ShowGpsStatus();
}

void StationWindows::ShowGpsStatus()
{
    RaiseWindow(m_gpsStatus, [this] {
        auto *form = new GPSStatusForm(m_services.texts, m_services.dialogs, m_owner);
        form->SetStatus(m_services.statusReplies.GpsStatusText(), m_gpsCaption);
        CentreOverMainWindow(*form, m_owner);
        KeepTopLeftOnScreen(*form);
        return form;
    });
}

// A new window holds the services before it is placed, so that it stands in the middle at
// its full size; an open one takes the new text where it stands.
void StationWindows::ShowServices(const QString &text)
{
    RaiseWindow(m_lesServices, [this, &text] {
        auto *form = new LesServicesForm(m_owner);
        form->SetServices(text);
        form->adjustSize();
        CentreOverMainWindow(*form, m_owner);
        return form;
    })->SetServices(text);
}
