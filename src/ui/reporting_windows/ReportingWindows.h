#pragma once

#include <QObject>
#include <QPointer>

class CConfiguration;
class CSession;
class DNIDForm;
class DNIDPUProgramForm;
class DnidLists;
class ENIDForm;
class EnidLists;
class IClock;
class Localisation;
class MainMenus;
class ManualPosition;
class MessageReporting;
class MessageReportingForm;
class NoMsgRepForm;
class PUReportingForm;
class PositionForm;
class ProgramStatusForm;
class PuReporting;
class ReplyFormat;
class UserSettings;
class VesselDataForm;
class QWidget;

// The windows of the position-report programs, the DNID and ENID lists, the position, the
// vessel data and message reporting, and the operations the main window's menus call to open
// them. A window that waits for the transceiver opens when the reply's handler says so. Each
// window has one instance at a time, made when it is opened and released when it closes.
class ReportingWindows final : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        PuReporting &programs;
        DnidLists &dnids;
        EnidLists &enids;
        ManualPosition &position;
        MessageReporting &messageReporting;
        const CSession &session;
        const ReplyFormat &format;
        UserSettings &userSettings;
        const CConfiguration &configuration;
        const IClock &clock;
        const Localisation &texts;
    };

    // owner: the main window, over which the windows open.
    ReportingWindows(Services services, QWidget *owner);
    ~ReportingWindows() override;

    // Gives the menu items of these windows their commands.
    void SetMenuHandlers(MainMenus &menus);

    // "&Position reporting...": prepares the set-up to start a new program at once, then asks
    // for the listing.
    void PositionReportingMenu_Click();
    // "&DNIDs...", also after the configuration password.
    void RequestDnidList();
    // "ENIDs...", also after the configuration password; the menus check the link first.
    void RequestEnidList();
    // "&Position info".
    void PositionInfoMenu_Click();
    // "Enter &vessel data".
    void mnuVesselData_Click();

    // The open windows, null while closed.
    PUReportingForm *Programs() const;
    ProgramStatusForm *ProgramStatus() const;
    DNIDPUProgramForm *ProgramSetUp() const;
    DNIDForm *Dnids() const;
    ENIDForm *Enids() const;
    PositionForm *Position() const;
    VesselDataForm *Vessel() const;
    MessageReportingForm *Reporting() const;
    NoMsgRepForm *NoReporting() const;

signals:
    // The vessel data were stored: the commands that insert the vessel name follow.
    void VesselDataSaved();

private:
    DNIDPUProgramForm *SetUpForm();
    void ShowPrograms();
    // The programs shown again in the window, when it is open; none opens.
    void RefreshPrograms();
    void ShowProgramStatus(const QString &caption, const QString &report);
    void ShowProgramSetUp(const QString &listing);
    void ShowDnids();
    void ShowEnids();
    void ShowPosition();
    void ShowReporting();
    void ShowNotSupported();

    Services m_services;
    QWidget *m_owner;
    QPointer<PUReportingForm> m_programs;
    QPointer<ProgramStatusForm> m_programStatus;
    QPointer<DNIDPUProgramForm> m_setUp;
    QPointer<DNIDForm> m_dnids;
    QPointer<ENIDForm> m_enids;
    QPointer<PositionForm> m_position;
    QPointer<VesselDataForm> m_vessel;
    QPointer<MessageReportingForm> m_reporting;
    QPointer<NoMsgRepForm> m_noReporting;
};
