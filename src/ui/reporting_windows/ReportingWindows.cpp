/*
 * Connects the menu commands and the signals of the services to the windows. Most commands only
 * send a request; the window opens later, when a service's signal reaches the matching Show
 * method, while vessel data open at once. A Show method makes its form if there is none, fills it
 * where it has something to fill, and then has it placed and brought forward. The QPointer members
 * hold the state: null means that the next opening makes a new form.
 */
#include "ReportingWindows.h"

#include "DNIDForm.h"
#include "DNIDPUProgramForm.h"
#include "ENIDForm.h"
#include "MessageReportingForm.h"
#include "NoMsgRepForm.h"
#include "PUReportingForm.h"
#include "PositionForm.h"
#include "ProgramStatusForm.h"
#include "VesselDataForm.h"

#include "dnid/DnidLists.h"
#include "enid/EnidLists.h"
#include "msgreport/MessageReporting.h"
#include "position/ManualPosition.h"
#include "pu/PuReporting.h"

#include "engine/ReplyFormat.h"
#include "session/CSession.h"

#include "main_menus/MainMenus.h"
#include "ui_support/CentreOverMainWindow.h"

namespace
{
// A window made for the run of one opening: released when it closes.
template <typename Form>
Form *Made(QPointer<Form> &form, Form *made)
{
    // The QPointer turns null by itself when the form is deleted, which is what lets the callers
    // test it to decide between making a form and reusing one.
    form = made;
    form->setAttribute(Qt::WA_DeleteOnClose);
    return form;
}

// A window is placed when it first appears, at the size its filled rows give it; an open
// window stays where the crew put it.
template <typename Form>
Form *Shown(Form *form, QWidget *owner)
{
    // The size is taken from the contents, so a form has to be filled before it is passed here,
    // and adjustSize has to precede the centring that depends on it.
    if (!form->isVisible()) {
        form->adjustSize();
        CentreOverMainWindow(*form, owner);
    }
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}
}

// Services holds references, so the signals are those of the real objects although the struct is
// copied. Those objects must outlive this one, since m_services goes on using them.
ReportingWindows::ReportingWindows(Services services, QWidget *owner) : QObject(owner), m_services(services), m_owner(owner)
{
    connect(&services.programs, &PuReporting::ShowWindow, this, &ReportingWindows::ShowPrograms);
    connect(&services.programs, &PuReporting::ProgramsChanged, this, &ReportingWindows::RefreshPrograms);
    connect(&services.programs, &PuReporting::ShowProgramStatus, this, &ReportingWindows::ShowProgramStatus);
    connect(&services.dnids, &DnidLists::ProgramSetUpListing, this, &ReportingWindows::ShowProgramSetUp);
    connect(&services.dnids, &DnidLists::ShowDnidWindow, this, &ReportingWindows::ShowDnids);
    connect(&services.enids, &EnidLists::ShowEnidWindow, this, &ReportingWindows::ShowEnids);
    connect(&services.position, &ManualPosition::ShowPosition, this, &ReportingWindows::ShowPosition);
    connect(&services.messageReporting, &MessageReporting::ShowSetUp, this, &ReportingWindows::ShowReporting);
    connect(&services.messageReporting, &MessageReporting::ShowNotSupported, this, &ReportingWindows::ShowNotSupported);
}

// A QPointer does not own its form, so no window is deleted here.
ReportingWindows::~ReportingWindows() = default;

// The keys must match the menu items' names. Two are easily confused: "DNID" starts position
// reporting, "DNIDMenu" asks for the DNID list. The handlers capture this, so they must not be
// called after this object is gone.
void ReportingWindows::SetMenuHandlers(MainMenus &menus)
{
    menus.SetHandler(QStringLiteral("DNID"), [this] { PositionReportingMenu_Click(); });
    menus.SetHandler(QStringLiteral("DNIDMenu"), [this] { RequestDnidList(); });
    menus.SetHandler(QStringLiteral("ENIDMenu"), [this] { RequestEnidList(); });
    menus.SetHandler(QStringLiteral("PositionInfoMenu"), [this] { PositionInfoMenu_Click(); });
    menus.SetHandler(QStringLiteral("mnuVesselData"), [this] { mnuVesselData_Click(); });
}

// This and the getters below return a plain pointer that does not turn null when the window
// closes, so ask again rather than keep it.
PUReportingForm *ReportingWindows::Programs() const
{
    return m_programs;
}

ProgramStatusForm *ReportingWindows::ProgramStatus() const
{
    return m_programStatus;
}

DNIDPUProgramForm *ReportingWindows::ProgramSetUp() const
{
    return m_setUp;
}

DNIDForm *ReportingWindows::Dnids() const
{
    return m_dnids;
}

ENIDForm *ReportingWindows::Enids() const
{
    return m_enids;
}

PositionForm *ReportingWindows::Position() const
{
    return m_position;
}

VesselDataForm *ReportingWindows::Vessel() const
{
    return m_vessel;
}

MessageReportingForm *ReportingWindows::Reporting() const
{
    return m_reporting;
}

NoMsgRepForm *ReportingWindows::NoReporting() const
{
    return m_noReporting;
}

// The tick goes into the form kept in m_setUp; when the listing arrives, ShowProgramSetUp finds
// that same form and fills it.
void ReportingWindows::PositionReportingMenu_Click()
{
    SetUpForm()->StartImmediately();
    m_services.programs.RefreshPuPrograms();
}

void ReportingWindows::RequestDnidList()
{
    m_services.dnids.RequestDnidList();
}

void ReportingWindows::RequestEnidList()
{
    m_services.enids.RequestEnidList();
}

void ReportingWindows::PositionInfoMenu_Click()
{
    m_services.position.Request();
}

void ReportingWindows::mnuVesselData_Click()
{
    if (!m_vessel) {
        Made(m_vessel, new VesselDataForm(m_services.userSettings, m_services.texts, m_owner));
        // Connected only when the form is made. Outside this block, a second click on an open
        // window would connect again, and one save would then emit VesselDataSaved twice.
        connect(m_vessel, &VesselDataForm::Saved, this, &ReportingWindows::VesselDataSaved);
    }
    Shown(m_vessel.get(), m_owner);
}

// The set-up is made hidden before the listing that fills it arrives, so that the
// position-reporting command can tick "Immediately" first.
DNIDPUProgramForm *ReportingWindows::SetUpForm()
{
    if (!m_setUp)
        Made(m_setUp, new DNIDPUProgramForm(m_services.programs, m_services.session, m_services.texts, m_owner));
    return m_setUp;
}

// The programs are written into the frames on every call, so an open window is brought up to date
// as well as brought forward.
void ReportingWindows::ShowPrograms()
{
    if (!m_programs)
        Made(m_programs, new PUReportingForm(m_services.programs, m_services.texts, m_owner));
    m_programs->ShowPrograms();
    Shown(m_programs.get(), m_owner);
}

void ReportingWindows::RefreshPrograms()
{
    if (m_programs)
        m_programs->ShowPrograms();
}

// There is one window for all programs: a report that arrives while it is open replaces the one
// before.
void ReportingWindows::ShowProgramStatus(const QString &caption, const QString &report)
{
    if (!m_programStatus)
        Made(m_programStatus, new ProgramStatusForm(m_owner));
    m_programStatus->SetReport(caption, report);
    Shown(m_programStatus.get(), m_owner);
}

// Works with or without the menu command before it: SetUpForm returns the form prepared there, or
// makes one now. Fill gets the line end of the reply format along with the listing.
void ReportingWindows::ShowProgramSetUp(const QString &listing)
{
    SetUpForm()->Fill(listing, m_services.format.LineEnd());
    Shown(m_setUp.get(), m_owner);
}

void ReportingWindows::ShowDnids()
{
    // An open window keeps the rows it was built with.
    if (!m_dnids)
        Made(m_dnids, new DNIDForm(m_services.dnids, m_services.texts, m_owner));
    Shown(m_dnids.get(), m_owner);
}

// As with the DNIDs, an open window is only brought forward; new rows need it to be closed and
// opened again.
void ReportingWindows::ShowEnids()
{
    if (!m_enids)
        Made(m_enids, new ENIDForm(m_services.enids, m_services.texts, m_owner));
    Shown(m_enids.get(), m_owner);
}

void ReportingWindows::ShowPosition()
{
    if (!m_position)
        Made(m_position, new PositionForm(m_services.position, m_services.session, m_services.clock, m_services.texts, m_owner));
    // A form just made has already done this in its constructor; the call is for one that was open
    // before, and it may leave the fields alone while the GPS is not working.
    m_position->UpdatePosition();
    // An open window takes the new position where it stands, without coming forward.
    if (!m_position->isVisible())
        Shown(m_position.get(), m_owner);
}

// Unlike the two lists, this window is filled on every request, even when it is already open.
void ReportingWindows::ShowReporting()
{
    if (!m_reporting)
        Made(m_reporting, new MessageReportingForm(m_services.messageReporting, m_services.configuration, m_services.texts, m_owner));
    m_reporting->Fill();
    Shown(m_reporting.get(), m_owner);
}

void ReportingWindows::ShowNotSupported()
{
    if (!m_noReporting)
        Made(m_noReporting, new NoMsgRepForm(m_services.texts, m_owner));
    Shown(m_noReporting.get(), m_owner);
}
