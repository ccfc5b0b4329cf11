#pragma once

#include <QObject>
#include <QPointer>

class DebugLog;
class DebugLogForm;
class EgcTransfer;
class InMessageTransfer;
class MainMenus;
class QWidget;
class TestForm;
class UserSettings;

// The developers' windows of the Test menu, the debug log and the receive-error counters, and
// the two check marks that make the fetches take every received file as short.
class DeveloperWindows final : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        DebugLog &debugLog;
        UserSettings &user;
        EgcTransfer &egcs;
        InMessageTransfer &messages;
    };

    // owner: the main window, over which the windows open.
    DeveloperWindows(Services services, QWidget *owner);

    // Gives the menu items of these windows and check marks their commands.
    void SetMenuHandlers(MainMenus &menus);

    void mnuLogWindow_Click();
    void mnuTestRxError_Click();

    // Null while closed.
    DebugLogForm *LogWindow() const;
    TestForm *RxErrorWindow() const;

private:
    Services m_services;
    QWidget *m_owner;
    QPointer<DebugLogForm> m_log;
    QPointer<TestForm> m_rxErrors;
};
