/*
 * Fills a fixed set of menu entries with the forms found in the forms folder and opens a chosen
 * form's page, served by the local HTTP listener, in a browser widget inside the main window.
 * SetMenuHandlers must run first, as the entries are reached through the menus it stores.
 * UpdateElectronicFormsMenu keeps each form's file name in its action's data, and mnuForm_Click
 * reads it from there. The Forms button repeats the entry whose index was last stored.
 */
#include "ElectronicFormsWindows.h"

#include "FormBrowserLoader.h"

#include "main_menus/MainMenus.h"
#include "main_window/MainForm.h"
#include "ui_support/LiteralCaption.h"

#include "ElectronicFormsList.h"
#include "ElectronicFormsSettings.h"
#include "FormsHttpListener.h"
#include "logs/cErrorQueue.h"
#include "l10n/Localisation.h"
#include "settings/SettingsTable.h"
#include "text/FormatMsg.h"

#include <QAction>
#include <QDir>
#include <QLayout>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace
{
// Settings key for the menu index of the form last chosen, not its file name.
const QString LastForm = QStringLiteral("[LastForm]");
constexpr int EmptyMenuText = 2060;
constexpr int BrowserNotLoaded = 4019;

// The one pattern for setting handlers and for finding entries: index 3 gives "mnuForm(3)".
QString EntryName(int index)
{
    return QStringLiteral("mnuForm(%1)").arg(index);
}
}

ElectronicFormsWindows::ElectronicFormsWindows(Services services, MainForm &window)
    : QObject(&window), m_services(services), m_window(window)
{
    setObjectName(QStringLiteral("ElectronicFormsWindows"));
}

void ElectronicFormsWindows::SetMenuHandlers(MainMenus &menus)
{
    m_menus = &menus;
    // All MaxForms entries get their handler once; later updates only fill, show or hide them.
    for (int index = 0; index < ElectronicFormsList::MaxForms; ++index)
        menus.SetHandler(EntryName(index), [this, index] { mnuForm_Click(index); });
    // Until the first build the first entry stands, disabled, for the empty menu.
    Entry(0)->setEnabled(false);
    connect(&menus, &MainMenus::MenuUpdated, this, &ElectronicFormsWindows::UpdateElectronicFormsMenu);
}

QAction *ElectronicFormsWindows::FormsMenu() const
{
    return m_menus ? m_menus->Item(QStringLiteral("mnuForms")) : nullptr;
}

QAction *ElectronicFormsWindows::Entry(int index) const
{
    return m_menus ? m_menus->Item(EntryName(index)) : nullptr;
}

QString ElectronicFormsWindows::FormsFolder() const
{
    return ElectronicFormsSettings::FormsFolder(m_services.configuration, m_services.user);
}

void ElectronicFormsWindows::StartForms()
{
    // The listener starts here only when there are forms; otherwise the first click on an entry
    // starts it.
    if (UpdateElectronicFormsMenu() > 0)
        m_services.listener.StartFormsHttpServer();
    const bool folderExists = QDir(FormsFolder()).exists();
    QAction *forms = FormsMenu();
    if (!forms)
        return;
    // A folder without a form shows the menu with its one entry standing for the empty list.
    if (folderExists && !Entry(0)->isVisible()) {
        Entry(0)->setText(m_services.texts.LoadResString(EmptyMenuText));
        Entry(0)->setEnabled(false);
        Entry(0)->setVisible(true);
    }
    forms->setEnabled(folderExists);
    SetFormsMenuShown(folderExists);
}

int ElectronicFormsWindows::UpdateElectronicFormsMenu()
{
    QAction *forms = FormsMenu();
    if (!forms)
        return 0;
    const QString folder = FormsFolder();
    const ElectronicFormsList::Listing listing = ElectronicFormsList::List(folder, m_services.texts.TextCodePage());
    if (!listing.folderExists) {
        forms->setEnabled(true);
        SetFormsMenuShown(false);
        return 0;
    }
    const int count = int(listing.forms.size());
    for (int index = 0; index < count; ++index) {
        QAction *entry = Entry(index);
        entry->setText(LiteralCaption(listing.forms[index].caption));
        entry->setData(listing.forms[index].fileName);
        entry->setEnabled(true);
        entry->setVisible(true);
    }
    // Returns with the Forms menu's own state untouched; StartForms sets that itself afterwards.
    if (listing.full) {
        m_services.messages.PostMessageBox(ElectronicFormsList::TooManyFormsText(folder));
        return count;
    }
    if (forms->isVisible()) {
        // Clears what a longer list left behind: when five forms become three, entries 3 and 4
        // lose their text and file name and are hidden.
        for (int index = count; index < ElectronicFormsList::MaxForms; ++index) {
            QAction *entry = Entry(index);
            entry->setEnabled(true);
            entry->setVisible(false);
            entry->setText(QString());
            entry->setData(QString());
        }
    }
    forms->setEnabled(count > 0);
    SetFormsMenuShown(count > 0);
    return count;
}

// The Forms button stands in the views column while the menu is shown.
void ElectronicFormsWindows::SetFormsMenuShown(bool shown)
{
    QAction *forms = FormsMenu();
    // Without a change of state the main window is not set up again.
    if (!forms || forms->isVisible() == shown)
        return;
    forms->setVisible(shown);
    m_window.MainFormSetUp();
}

void ElectronicFormsWindows::mnuForm_Click(int index)
{
    const QAction *entry = Entry(index);
    if (!entry)
        return;
    const QString page = entry->data().toString();
    m_services.settings.SetIniValue(LastForm, QString::number(index), false);
    m_window.PrepareFormMessage();
    // The listener must be running before the browser is given an address that it serves.
    if (!m_services.listener.IsListening())
        m_services.listener.StartFormsHttpServer();
    if (page.isEmpty() || !LoadBrowser())
        return;
    // Set by property name, so this code needs no browser class at build time.
    m_browser->setProperty("url", QUrl(m_services.listener.FormUrl(page)));
}

void ElectronicFormsWindows::FormsButton_Click()
{
    const QString stored = m_services.settings.GetIniValue(LastForm);
    // An empty or unreadable setting gives entry 0; "3" gives entry 3.
    const int index = stored.isEmpty() ? 0 : int(std::lround(stored.toDouble()));
    QAction *entry = Entry(index);
    // Through the menu item, so that the hot list counts it as the item's use.
    if (entry && entry->isVisible())
        entry->trigger();
}

bool ElectronicFormsWindows::LoadBrowser()
{
    // A browser once made is kept and reused for each form.
    if (m_browser)
        return true;
    QWidget *area = m_window.FormViewArea();
    QString error;
    m_browser = FormBrowserLoader::Create(area, error);
    if (!m_browser) {
        // Loading is tried again at each click, but its failure is reported only once.
        if (!m_browserFailureTold)
            m_services.messages.PostMessageBox(
                FormatMsg(m_services.texts.LoadResString(BrowserNotLoaded), {FormBrowserLoader::ModulePath(), error}));
        m_browserFailureTold = true;
        return false;
    }
    area->layout()->addWidget(m_browser);
    m_browser->show();
    return true;
}
