/*
 * Connects developer menu items with two windows and two simulation switches. The windows are
 * opened through RaiseWindow, which is handed the pointer to the window and a function that makes
 * it.
 */
#include "DeveloperWindows.h"

#include "DebugLogForm.h"
#include "TestForm.h"

#include "main_menus/MainMenus.h"
#include "ui_support/RaiseWindow.h"

#include "egc/EgcTransfer.h"
#include "inbox/InMessageTransfer.h"

#include <QAction>

// The services are held as references, so they must outlive this object, which the owner deletes
// as its child.
DeveloperWindows::DeveloperWindows(Services services, QWidget *owner) : QObject(owner), m_services(services), m_owner(owner) {}

void DeveloperWindows::SetMenuHandlers(MainMenus &menus)
{
    menus.SetHandler(QStringLiteral("mnuLogWindow"), [this] { mnuLogWindow_Click(); });
    menus.SetHandler(QStringLiteral("mnuTestRxError"), [this] { mnuTestRxError_Click(); });
    // The check mark is the switch; the next fetched file follows it.
    QAction *egcRxError = menus.Item(QStringLiteral("mnuSimEgcRxError"));
    // The state is read when the command runs, not when the handler is set. The action is captured
    // as a plain pointer and must live as long as the handler.
    menus.SetHandler(egcRxError->objectName(), [this, egcRxError] { m_services.egcs.SetSimulateRxError(egcRxError->isChecked()); });
    QAction *messageRxError = menus.Item(QStringLiteral("mnuSimMsgRxError"));
    menus.SetHandler(messageRxError->objectName(),
                     [this, messageRxError] { m_services.messages.SetSimulateRxError(messageRxError->isChecked()); });
}

void DeveloperWindows::mnuLogWindow_Click()
{
    RaiseWindow(m_log, [this] { return new DebugLogForm(m_services.debugLog, m_owner); });
}

void DeveloperWindows::mnuTestRxError_Click()
{
    RaiseWindow(m_rxErrors, [this] { return new TestForm(m_services.user, m_owner); });
}

DebugLogForm *DeveloperWindows::LogWindow() const
{
    // The pointer is a QPointer, which turns null by itself when the window is destroyed.
    return m_log;
}

TestForm *DeveloperWindows::RxErrorWindow() const
{
    return m_rxErrors;
}
