/*
 * Opens the four information windows through RaiseWindow, each with its own member and a function
 * that makes the window when one is needed. Two are opened from the menu, the other two when
 * StatusReplies asks for them. The windows get their data from the references in m_services, so
 * those objects have to outlive this one.
 */
#include "InfoWindows.h"

#include "AboutBrevanto.h"
#include "LinkTestForm.h"
#include "SystemInfoForm.h"
#include "TransceiverStatusForm.h"

#include "main_menus/MainMenus.h"
#include "ui_support/RaiseWindow.h"

#include "status/StatusReplies.h"
#include "transport/SerialLink.h"

InfoWindows::InfoWindows(Services services, QWidget *owner) : QObject(owner), m_services(services), m_owner(owner)
{
    connect(&services.replies, &StatusReplies::TransceiverStatusWindowRequested, this, &InfoWindows::ShowTransceiverStatus);
    connect(&services.replies, &StatusReplies::LinkTestWindowRequested, this, &InfoWindows::ShowLinkTest);
    // An open window follows every identity the transceiver gives; a closed one reads it
    // when it opens.
    connect(&services.replies, &StatusReplies::IdentityChanged, this, [this] {
        // The pointer is null while there is no window, and the signal then has no effect.
        if (m_systemInfo)
            m_systemInfo->Update();
    });
}

void InfoWindows::SetMenuHandlers(MainMenus &menus)
{
    menus.SetHandler(QStringLiteral("SystemInfoMenu"), [this] { SystemInfoMenu_Click(); });
    menus.SetHandler(QStringLiteral("mnuAbout"), [this] { mnuAbout_Click(); });
}

void InfoWindows::mnuAbout_Click()
{
    RaiseWindow(m_about, [this] {
        return new AboutBrevanto(m_services.versionText, m_services.buildText, m_services.texts, m_owner);
    });
}

void InfoWindows::SystemInfoMenu_Click()
{
    RaiseWindow(m_systemInfo, [this] {
        // This refers to the member, not to a local copy, so the reader below stays valid after
        // this method returns. Each call of it reads the session, the settings and the state of
        // the serial port afresh.
        const Services &s = m_services;
        return new SystemInfoForm(
            [&s] { return SystemInformation::Read(s.session, s.settings, s.serial.IsOpen(), s.versionText, s.texts); }, s.texts,
            m_owner);
    });
}

TransceiverStatusForm *InfoWindows::StatusWindow() const
{
    return m_status;
}

LinkTestForm *InfoWindows::LinkTestWindow() const
{
    return m_linkTest;
}

SystemInfoForm *InfoWindows::SystemInfoWindow() const
{
    return m_systemInfo;
}

AboutBrevanto *InfoWindows::AboutWindow() const
{
    return m_about;
}

void InfoWindows::ShowTransceiverStatus()
{
    RaiseWindow(m_status, [this] {
        return new TransceiverStatusForm(m_services.replies, m_services.dialogs, m_services.texts, m_owner);
    });
}

void InfoWindows::ShowLinkTest(const QString &result)
{
    // The result goes to whichever window RaiseWindow returns, so each request puts its own result
    // in the window.
    RaiseWindow(m_linkTest, [this] {
        return new LinkTestForm(m_services.commands, m_services.dialogs, m_services.texts, m_owner);
    })->SetResult(result);
}
