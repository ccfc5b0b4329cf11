#pragma once

#include "CommandEngine.h"
#include "FormsHttpListener.h"
#include "LanguageChange.h"
#include "ProgramStart.h"
#include "ProgramTimers.h"
#include "RunState.h"
#include "ShutDown.h"
#include "ShutDownParticipant.h"
#include "StartUp.h"

#include "addressbook/AddressBook.h"
#include "distress/DistressGenerator.h"
#include "distress/DistressReports.h"
#include "distress/LatestDistress.h"
#include "distresstest/DistressTestMode.h"
#include "dnid/DnidLists.h"
#include "egc/CEGC.h"
#include "egcreceiver/EgcReceiverSetup.h"
#include "enid/EnidLists.h"
#include "harbour/InHarbourOutput.h"
#include "hotlist/cHotList.h"
#include "menu/LinkMenuCommands.h"
#include "inbox/ReceivedMessages.h"
#include "landmobile/LandMobileAlert.h"
#include "msgreport/MessageReporting.h"
#include "position/ManualPosition.h"
#include "pu/PuReporting.h"
#include "remoteconfig/RemoteConfigHandOff.h"
#include "les_isp/DefaultIspChoice.h"
#include "les_isp/DefaultLesChoice.h"
#include "les_isp/LesListEditor.h"
#include "les_isp/LesLists.h"
#include "les_isp/LesServices.h"
#include "les_isp/ProviderEditor.h"
#include "routing/RoutingSetup.h"
#include "sending/MessageSending.h"
#include "sending/SendingProviders.h"
#include "sent/ConfirmationRequest.h"
#include "sent/DeliveryReports.h"
#include "sent/cOutBox.h"
#include "setupvalues/ProgramSettings.h"
#include "TransmissionWebSender.h"

#include "pctime/PcTimeFromTransceiver.h"

#include "files/cFile.h"
#include "files/InstanceLock.h"
#include "files/PathHelpers.h"
#include "files/SavedFiles.h"
#include "files/WorkingFiles.h"
#include "l10n/FixedNames.h"
#include "l10n/Localisation.h"
#include "logs/cErrorLog.h"
#include "logs/cErrorQueue.h"
#include "logs/cInfoLog.h"
#include "logs/CommLog.h"
#include "logs/DebugLog.h"
#include "settings/CConfiguration.h"
#include "passwords/ConfigPasswordGate.h"
#include "les_isp/IspList.h"
#include "settings/SettingsTable.h"
#include "settings/UserSettings.h"
#include "passwords/AccessPasswords.h"
#include "system/Clock.h"
#include "desktop/cFont.h"
#include "system/StatusText.h"
#include "text/AddressChecks.h"

#include <QString>
#include <memory>
#include <vector>

class IPcClock;
class IUserPrompt;

// What the composition root is built from. main() fills it for the real run; every test
// fills it with a temporary data folder, its own settings file and a clock it sets.
struct AppRootOptions
{
    QString dataPath;               // the data folder
    QString userSettingsFile;       // empty: the platform's per-user store
    std::unique_ptr<IClock> clock;  // null: the system clock
    IUserPrompt *prompt = nullptr;  // shows errors and asks questions; not owned
    InHarbourOutput::PortFactory parallelPort;   // null: the Linux parallel port device
    QString siblingDir;             // a sibling installation to take over at start; empty: none
    IPcClock *pcClock = nullptr;    // sets the PC's clock; not owned. null: it cannot be set
};

// Owns every object that lives for the whole run and wires them together: the foundation,
// the link, the subsystems, the reply routes between them, closing's participants and the
// timers. Nothing else keeps global state, and nothing outside this folder sees the root.
class AppRoot
{
public:
    explicit AppRoot(AppRootOptions options);
    ~AppRoot();
    AppRoot(const AppRoot &) = delete;
    AppRoot &operator=(const AppRoot &) = delete;

    const IClock &Clock() const { return *m_clock; }
    IUserPrompt *Prompt() const { return m_prompt; }
    const QString &SiblingDir() const { return m_siblingDir; }
    Localisation &Texts() { return m_texts; }
    CConfiguration &Configuration() { return m_configuration; }
    SettingsTable &Settings() { return m_settings; }
    UserSettings &User() { return m_userSettings; }
    cErrorQueue &ErrorQueue() { return m_errorQueue; }
    IspList &Isps() { return m_isps; }
    WorkingFiles &Files() { return m_files; }
    RunState &State() { return m_state; }
    InstanceLock &Instance() { return m_instance; }
    cErrorLog &ErrorLog() { return m_errorLog; }
    cInfoLog &InfoLog() { return m_infoLog; }
    DebugLog &Debug() { return m_debugLog; }
    CommLog &Comm() { return m_commLog; }
    cFile &File() { return m_file; }
    StatusText &Status() { return m_statusText; }
    PathHelpers &Paths() { return m_paths; }
    // Texts saved to files of the user's choice, and where the next Save-as opens.
    SavedFiles &Saved() { return m_savedFiles; }
    AddressChecks &Addresses() { return m_addressChecks; }
    // The message text size, set at start-up from "MsgFontSize".
    cFont &Font() { return m_font; }

    // The name tables are filled once, in the language of the start-up.
    void BuildFixedNames();
    const FixedNames *Names() const { return m_names.get(); }

    // The link to the transceiver: its command queue, poll loop and session.
    CommandEngine &Engine() { return m_engine; }
    ICommandSender &Commands() { return m_engine.Queue(); }
    // Received messages, from the transceiver into the inbox.
    ReceivedMessages &Messages() { return m_messages; }
    // What a send is built from: the address book and the sending side of the providers.
    AddressBook &Book() { return m_addressBook; }
    // The main window's commands ranked by use, kept in "Hotlist.xml".
    cHotList &HotList() { return m_hotList; }
    LanguageChange &Language() { return m_languageChange; }
    SendingProviders &Providers() { return m_providers; }
    // Which recipient rows the default service provider allows, asked again.
    const CcBccFields &ReadDefaultIsp()
    {
        m_providers.ReadDefaultIsp(m_state.RecipientFields);
        return m_state.RecipientFields;
    }
    // The sent items: the index the transceiver's reports move along.
    cOutBox &SentItems() { return m_sentItems; }
    // "Request Confirmation" of the sent-items list.
    ConfirmationRequest &Confirmation() { return m_confirmationRequest; }
    // The transceiver's reports on sent messages, and on distress alerts.
    DeliveryReports &Deliveries() { return m_deliveryReports; }
    DistressReports &DistressOutcomes() { return m_distressReports; }
    // EGC broadcasts, from the transceiver into the EGC folder.
    CEGC &Egc() { return m_egc; }
    // The EGC receiver set-up behind its window.
    EgcReceiverSetup &EgcSetup() { return m_egcSetup; }
    // The maritime distress generator and the latest distress alert.
    DistressGenerator &Distress() { return m_distressGenerator; }
    LatestDistress &Latest() { return m_latestDistress; }
    // The Land Earth Stations per ocean region, their names, defaults and services, and the
    // service providers as the crew chooses and edits them.
    LesLists &Stations() { return m_stations; }
    LesListEditor &StationNames() { return m_stationNames; }
    LesServices &StationServices() { return m_stationServices; }
    DefaultLesChoice &DefaultLes() { return m_defaultLes; }
    DefaultIspChoice &DefaultIsp() { return m_defaultIsp; }
    ProviderEditor &ProviderEdits() { return m_providerEditor; }
    // Sending: what each transmission is made with, the upload checks and the "tx" refusals.
    MessageSending &Sending() { return m_sending; }
    // The distress buttons test and the land-mobile distress alert.
    DistressTestMode &DistressTest() { return m_distressTest; }
    LandMobileAlert &LandMobile() { return m_landMobile; }
    InHarbourOutput &InHarbour() { return m_inHarbour; }
    // The transceiver's DNID table and position-report programs, its ENID list, the position
    // window's road and scheduled message reporting.
    DnidLists &Dnids() { return m_dnidLists; }
    PuReporting &PositionReports() { return m_puReporting; }
    EnidLists &Enids() { return m_enidLists; }
    ManualPosition &Position() { return m_manualPosition; }
    MessageReporting &Reporting() { return m_messageReporting; }
    // The configuration password in front of the protected menu commands, and the menu
    // commands that talk to the transceiver.
    ConfigPasswordGate &ConfigGate() { return m_configGate; }
    // The configuration, transmit and remote passwords.
    AccessPasswords &Passwords() { return m_passwords; }
    LinkMenuCommands &MenuCommands() { return m_menuCommands; }
    // The routing of the transceiver's streams, with the program's folders.
    RoutingSetup &Routing() { return m_routing; }
    // The program's own options behind the settings window.
    ProgramSettings &Options() { return m_options; }
    // The PC's clock set from the transceiver's, as the crew chose.
    PcTimeFromTransceiver &PcTime() { return m_pcTime; }
    // The electronic forms' web server.
    FormsHttpListener &FormsServer() { return m_formsServer; }

    // What closing asks, in order; the first busy one names the wait.
    std::vector<ShutDownParticipant> &ShutDownParticipants() { return m_participants; }

    ShutDown &ShutDownSteps() { return m_shutDown; }
    ProgramTimers &Timers() { return m_timers; }
    // The start-up followed by the timers, tried again while the data folder cannot be used.
    ProgramStart &Starter() { return m_programStart; }

private:
    void FollowEvents();

    std::unique_ptr<IClock> m_clock;
    IUserPrompt *m_prompt = nullptr;
    QString m_siblingDir;
    Localisation m_texts;
    CConfiguration m_configuration;
    cErrorQueue m_errorQueue;
    SettingsTable m_settings;
    UserSettings m_userSettings;
    IspList m_isps;
    WorkingFiles m_files;
    RunState m_state;
    InstanceLock m_instance;
    cErrorLog m_errorLog;
    cInfoLog m_infoLog;
    DebugLog m_debugLog;
    CommLog m_commLog;
    cFile m_file;
    StatusText m_statusText;
    PathHelpers m_paths;
    SavedFiles m_savedFiles;
    AddressChecks m_addressChecks;
    cFont m_font;
    std::unique_ptr<FixedNames> m_names;
    CommandEngine m_engine;
    ReceivedMessages m_messages;
    AddressBook m_addressBook;
    cHotList m_hotList;
    LanguageChange m_languageChange;
    SendingProviders m_providers;
    cOutBox m_sentItems;
    ConfirmationRequest m_confirmationRequest;
    DeliveryReports m_deliveryReports;
    CEGC m_egc;
    EgcReceiverSetup m_egcSetup;
    DistressGenerator m_distressGenerator;
    DistressReports m_distressReports;
    LatestDistress m_latestDistress;
    LesLists m_stations;
    LesListEditor m_stationNames;
    LesServices m_stationServices;
    DefaultLesChoice m_defaultLes;
    DefaultIspChoice m_defaultIsp;
    ProviderEditor m_providerEditor;
    MessageSending m_sending;
    DistressTestMode m_distressTest;
    LandMobileAlert m_landMobile;
    InHarbourOutput m_inHarbour;
    DnidLists m_dnidLists;
    PuReporting m_puReporting;
    EnidLists m_enidLists;
    ManualPosition m_manualPosition;
    MessageReporting m_messageReporting;
    AccessPasswords m_passwords;
    ConfigPasswordGate m_configGate;
    LinkMenuCommands m_menuCommands;
    RemoteConfigHandOff m_remoteConfig;
    RoutingSetup m_routing;
    ProgramSettings m_options;
    PcTimeFromTransceiver m_pcTime;
    TransmissionWebSender m_webSender;
    FormsHttpListener m_formsServer;
    std::vector<ShutDownParticipant> m_participants;
    StartUp m_startUp;
    ShutDown m_shutDown;
    ProgramTimers m_timers;
    ProgramStart m_programStart;
};
