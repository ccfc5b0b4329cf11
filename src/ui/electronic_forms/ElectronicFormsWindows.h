#pragma once

#include <QObject>
#include <functional>

class CConfiguration;
class FormsHttpListener;
class Localisation;
class MainForm;
class MainMenus;
class QAction;
class QWidget;
class SettingsTable;
class UserSettings;
class cErrorQueue;

// The electronic forms in the main window: the Forms menu built from the forms folder, a
// chosen form shown in the browser in place of the compose area, and the Forms button that
// shows the form of last time. The pages come from the program's own forms server, which
// also takes what a form submits.
class ElectronicFormsWindows : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        FormsHttpListener &listener;
        const CConfiguration &configuration;
        const UserSettings &user;
        SettingsTable &settings;
        cErrorQueue &messages;
        const Localisation &texts;
    };

    ElectronicFormsWindows(Services services, MainForm &window);

    // mnuForm(0) to mnuForm(63) open their form; every refresh of the menus builds the Forms
    // menu anew.
    void SetMenuHandlers(MainMenus &menus);
    // The start's step: the Forms menu built, the server listening when there is a form, and
    // the menu shown whenever the forms folder exists.
    void StartForms();
    // Lists the forms of the folder in the menu; the number listed.
    int UpdateElectronicFormsMenu();
    // Shows the form of entry index: kept as "[LastForm]", the server started when it does
    // not listen, the page loaded in the browser.
    void mnuForm_Click(int index);
    // The form of "[LastForm]" again, when its entry is in use.
    void FormsButton_Click();
    // The browser of the forms; null until the first form is shown.
    QWidget *Browser() const { return m_browser; }

private:
    QAction *FormsMenu() const;
    QAction *Entry(int index) const;
    QString FormsFolder() const;
    void SetFormsMenuShown(bool shown);
    bool LoadBrowser();

    Services m_services;
    MainForm &m_window;
    MainMenus *m_menus = nullptr;
    QWidget *m_browser = nullptr;
    bool m_browserFailureTold = false;
};
