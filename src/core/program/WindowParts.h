/*
 * Bundles the parts of the program that windows work with, so that window code names this struct
 * and not the root behind it. Nearly everything here is a reference bound once by the constructor;
 * the struct owns none of the referenced objects, and they must outlive every copy of it. A copy
 * reaches the same objects, so a change made through one copy is seen through the others. The
 * exceptions to plain references are the prompt, a pointer, and the recipient reader, a function
 * object to be called again for each fresh look.
 */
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

#include <functional>

// A forward declaration is enough for a constructor parameter taken by reference, so code that
// includes this header does not gain access to the members of the root.
class AppRoot;
class IUserPrompt;

// What the windows use of the program, each part by reference: the window layer is handed
// these instead of the whole root. Made from the root wherever a root stands, so the
// program and its tests hand the windows the same parts.
struct WindowParts
{
    // Not explicit: wherever windows are built, the root stands for its parts.
    WindowParts(AppRoot &root);

    // Reference members cannot be bound to another object later, and they delete the assignment
    // operators: a window can copy-construct its parts but not assign new ones. Constness does not
    // pass through them either, so a const WindowParts still lets its holder change the book and
    // the other non-const parts.
    AddressBook &book;
    // Const, unlike its neighbours: through this member only the const functions of the clock can
    // be called.
    const IClock &clock;
    ICommandSender &commands;
    ConfigPasswordGate &configGate;
    CConfiguration &configuration;
    ConfirmationRequest &confirmation;
    DebugLog &debug;
    DefaultIspChoice &defaultIsp;
    DefaultLesChoice &defaultLes;
    DistressGenerator &distress;
    DistressTestMode &distressTest;
    DnidLists &dnids;
    CEGC &egc;
    EgcReceiverSetup &egcSetup;
    CommandEngine &engine;
    EnidLists &enids;
    cErrorLog &errorLog;
    cErrorQueue &errorQueue;
    cFont &font;
    FormsHttpListener &formsServer;
    cHotList &hotList;
    InHarbourOutput &inHarbour;
    cInfoLog &infoLog;
    LandMobileAlert &landMobile;
    LanguageChange &language;
    LatestDistress &latest;
    LinkMenuCommands &menuCommands;
    ReceivedMessages &messages;
    ProgramSettings &options;
    AccessPasswords &passwords;
    PcTimeFromTransceiver &pcTime;
    ManualPosition &position;
    PuReporting &positionReports;
    // A pointer and not a reference, so the type allows null here; its neighbours have no such
    // state.
    IUserPrompt *prompt;
    ProviderEditor &providerEdits;
    MessageReporting &reporting;
    RoutingSetup &routing;
    SavedFiles &saved;
    MessageSending &sending;
    cOutBox &sentItems;
    SettingsTable &settings;
    ShutDown &shutDownSteps;
    ProgramStart &starter;
    RunState &state;
    LesListEditor &stationNames;
    LesServices &stationServices;
    LesLists &stations;
    StatusText &status;
    Localisation &texts;
    ProgramTimers &timers;
    UserSettings &user;
    // The recipient fields as the default service provider allows them, read afresh.
    std::function<const CcBccFields &()> readDefaultIsp;
};
