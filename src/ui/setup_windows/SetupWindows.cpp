/*
 * Opens the set-up windows from the Setup menu, tracking each through a QPointer that turns null
 * by itself when the window is destroyed. SetMenuHandlers ties the menu items to the click
 * methods. Routing takes a detour: the click only sends a request, and the window opens when
 * RoutingSetup signals back.
 */
#include "SetupWindows.h"

#include "CommSettingsForm.h"
#include "LanguageSelect.h"
#include "SettingsForm.h"

#include "main_menus/MainMenus.h"
#include "ui_support/RaiseWindow.h"

#include "ShutDown.h"

#include <QFileDialog>

namespace
{
QString BrowseForFolder(QWidget *owner, const QString &title, const QString &start)
{
    // Cancelling the dialog gives an empty string.
    return QFileDialog::getExistingDirectory(owner, title, start);
}
}

SetupWindows::SetupWindows(Services services, QWidget *owner, RoutingForm::FolderBrowser browse)
    : QObject(owner), m_services(services), m_owner(owner), m_browse(browse ? std::move(browse) : BrowseForFolder),
      m_languageChoice(services.user)
{
    // ShowRouting hangs on this signal and not on the menu click, so the listing may come at any
    // later moment.
    connect(&services.routing, &RoutingSetup::WindowRequested, this, &SetupWindows::ShowRouting);
}

void SetupWindows::SetMenuHandlers(MainMenus &menus)
{
    menus.SetHandler(QStringLiteral("CommSettings"), [this] { CommSettings_Click(); });
    menus.SetHandler(QStringLiteral("mnuSettings"), [this] { mnuSettings_Click(); });
    menus.SetHandler(QStringLiteral("RoutingMenu"), [this] { RoutingMenu_Click(); });
    menus.SetHandler(QStringLiteral("mnuLanguage"), [this] { mnuLanguage_Click(); });
    // Each call adds another connection, so a second call with the same menus would run the update
    // twice per save.
    connect(this, &SetupWindows::SettingsSaved, &menus, &MainMenus::UpdateModelDependentControls);
}

// The window only hides between openings and keeps what it found; its close box releases it.
void SetupWindows::CommSettings_Click()
{
    // A window closed with its close box is on its way out.
    if (!m_connection || m_connection->testAttribute(Qt::WA_DeleteOnClose))
        m_connection = new CommSettingsForm({m_services.connection, m_services.discovery, m_services.configuration,
                                             m_services.settings, m_services.texts},
                                            m_owner);
    // show() alone would leave a window that is already open behind the others.
    m_connection->show();
    m_connection->raise();
    m_connection->activateWindow();
}

void SetupWindows::mnuSettings_Click()
{
    RaiseWindow(m_settingsForm, [this] {
        // The connection belongs to this one form, so it is made here, once for each new form.
        auto *form = new SettingsForm(m_services.options, m_services.texts, m_services.user, m_services.resetHotList, m_owner);
        connect(form, &SettingsForm::Saved, this, &SetupWindows::SettingsSaved);
        return form;
    });
}

void SetupWindows::RoutingMenu_Click()
{
    m_services.routing.RequestRouting();
}

// A listing that comes while the window is open only brings it to the front.
void SetupWindows::ShowRouting()
{
    RaiseWindow(m_routingForm, [this] { return new RoutingForm(m_services.routing, m_services.texts, m_browse, m_owner); });
}

SetupWindows::~SetupWindows()
{
    // The window was given m_languageChoice, a member of this object, so it has to go before the
    // members do. Deleting a null pointer does nothing.
    delete m_language;
}

void SetupWindows::mnuLanguage_Click()
{
    RaiseWindow(m_language, [this] {
        return new LanguageSelect(m_languageChoice, m_services.texts, m_services.language, [this] { CloseProgram(); }, m_owner,
                                  {m_services.unsentMessage, m_services.backToMessage});
    });
}

void SetupWindows::CloseProgram()
{
    // close() delivers its close event at once, so the forced exit has to be set before it.
    m_services.shutDown.ForceExit();
    if (m_owner)
        m_owner->close();
}

CommSettingsForm *SetupWindows::ConnectionWindow() const
{
    // Only destruction clears the pointer: a hidden window is still returned.
    return m_connection;
}

SettingsForm *SetupWindows::SettingsWindow() const
{
    return m_settingsForm;
}

RoutingForm *SetupWindows::RoutingWindow() const
{
    return m_routingForm;
}

LanguageSelect *SetupWindows::LanguageWindow() const
{
    return m_language;
}
