#include "ReplyRoutes.h"

#include "AppRoot.h"
#include "CommandEngine.h"

#include "distress/DistressGenerator.h"
#include "engine/WaitWindows.h"
#include "distress/LatestDistress.h"
#include "distresstest/DistressTestMode.h"
#include "dnid/DnidLists.h"
#include "egc/CEGC.h"
#include "egcsetup/EgcReceiverSetup.h"
#include "enid/EnidLists.h"
#include "inbox/ReceivedMessages.h"
#include "landmobile/LandMobileAlert.h"
#include "msgreport/MessageReporting.h"
#include "position/ManualPosition.h"
#include "pu/PuReporting.h"
#include "reporting/LesServices.h"
#include "routing/RoutingSetup.h"
#include "sending/MessageSending.h"
#include "sent/StaleOutboxCleanUp.h"
#include "sent/cOutBox.h"

namespace
{
// A step that hands the reply to a member of the object that handles it.
template <typename Handler>
ReplyStep Step(const char *name, Handler &handler, void (Handler::*member)(const QString &))
{
    return {QLatin1String(name), [&handler, member](const QString &reply) { (handler.*member)(reply); }};
}
}

std::vector<ReplyRoute> ReplyRoutes::Table(AppRoot &root)
{
    CommandEngine &link = root.Engine();
    ReceivedMessages &received = root.Messages();
    cOutBox &sent = root.SentItems();
    CEGC &egc = root.Egc();
    EgcReceiverSetup &egcSetup = root.EgcSetup();
    DistressGenerator &distressGenerator = root.Distress();
    LatestDistress &latestDistress = root.Latest();
    LesServices &stations = root.StationServices();
    MessageSending &sending = root.Sending();
    DistressTestMode &distressTest = root.DistressTest();
    LandMobileAlert &landMobile = root.LandMobile();
    PuReporting &pu = root.PositionReports();
    DnidLists &dnids = root.Dnids();
    EnidLists &enids = root.Enids();
    ManualPosition &position = root.Position();
    MessageReporting &reporting = root.Reporting();
    RoutingSetup &routing = root.Routing();
    using R = ReplyRoute::Rule;
    StatusReplies &status = link.Replies();
    const ReplyFormat &format = link.Format();
    const auto endEgcFetch = [&egc] { egc.EndFetch(); };
    CInfo &info = link.Info();
    const auto endFetch = [&received] { received.EndFetch(); };
    UploadChecks &uploads = sending.Uploads();
    TransmitReplies &transmitReplies = sending.Replies();
    TransceiverPrinter &printer = link.Printer();
    WaitWindows &waits = link.Waits();
    PcTimeFromTransceiver &pcTime = root.PcTime();
    return {
        {R::Echo, "ver", Step("HandleControlUnitVersion", status, &StatusReplies::HandleControlUnitVersion)},
        // Whatever follows: with positions or without.
        {R::Prefix, "fx ", Step("HandleFixedPositions", egcSetup, &EgcReceiverSetup::HandleFixedPositions)},
        // A print on the transceiver's printer is done.
        {R::Echo, TransceiverPrinter::PrintCommand, Step("HandlePrinted", printer, &TransceiverPrinter::HandlePrinted)},
        // The status report without its closing prompt.
        {R::Echo, "st -w", {"ParseTransceiverStatus", [&status, &format](const QString &reply) {
             status.ParseTransceiverStatus(reply.chopped(std::min(reply.size(), format.LastPrompt().size())));
         }}},
        {R::Echo, "st -m", Step("HandleLinkTestResult", status, &StatusReplies::HandleLinkTestResult)},
        {R::Echo, "st -s", Step("HandleSignalStrength", status, &StatusReplies::HandleSignalStrength)},
        {R::Echo, "st -i", Step("HandleIdentity", status, &StatusReplies::HandleIdentity)},
        {R::Echo, "st -v", Step("ParseSoftwareVersion", status, &StatusReplies::ParseSoftwareVersion)},
        {R::Echo, "ru -g", Step("HandleGpsStatus", status, &StatusReplies::HandleGpsStatus)},
        // The time is read first; the PC's clock, while it is to be set, follows it.
        {R::Echo, "ti -u", {"HandleTransceiverTime", [&status, &pcTime](const QString &reply) {
             status.HandleTransceiverTime(reply);
             pcTime.SetPcTimeFromTransceiver(reply);
         }}},
        {R::Echo, "ti u", Step("InsertUtcTime", status, &StatusReplies::InsertUtcTime)},
        // The position is stored first; the position window, while asked for, shows it.
        {R::Echo, "se -p", {"HandlePosition", [&status, &position](const QString &reply) {
             status.HandlePosition(reply);
             position.HandlePositionReply();
         }}},
        {R::Echo, "se -e", Step("ParseEgcSettingReply", egcSetup, &EgcReceiverSetup::ParseEgcSettingReply)},
        {R::Echo, "se", Step("HandleEgcOptions", egcSetup, &EgcReceiverSetup::HandleEgcOptions)},
        {R::Echo, "se -x", Step("HandleEgcExtended", egcSetup, &EgcReceiverSetup::HandleEgcExtended)},
        {R::Echo, "se -sn", Step("HandleSpareNavareas", egcSetup, &EgcReceiverSetup::HandleSpareNavareas)},
        {R::Echo, "set -z", Step("HandlePrinterSetting", status, &StatusReplies::HandlePrinterSetting)},
        // The answer to a position set: its "Please wait" has done its work.
        {R::Prefix, "se -p ", {"HidePleaseWait", [&waits](const QString &) { waits.HidePleaseWait(); }}},
        // The answer to the distress generator's setting line, refused or taken.
        {R::Prefix, "se -g ", Step("HandleDistressSetUpReply", distressGenerator, &DistressGenerator::HandleSetUpReply)},
        {R::Echo, "ro", Step("HandleRoutingConfiguration", routing, &RoutingSetup::HandleRoutingConfiguration)},
        {R::Echo, "ls EGC.*", Step("DecodeEGCs", egc, &CEGC::HandleEgcList), endEgcFetch},
        {R::Echo, "st -e", Step("HandleEGCLog", egc, &CEGC::HandleEgcLogReply), endEgcFetch},
        {R::Prefix, "ty EGC.", Step("Transfer", egc, &CEGC::Transfer), endEgcFetch},
        {R::PrefixAnyCase, "delete EGC.", Step("HandleEgcDeleted", egc, &CEGC::HandleEgcDeleted), endEgcFetch},
        {R::Echo, "ls IN.*", Step("HandleInList", received, &ReceivedMessages::HandleInList), endFetch},
        {R::Echo, "st -r", Step("HandleInLog", received, &ReceivedMessages::HandleInLog), endFetch},
        {R::Prefix, "ty IN.", Step("Transfer_IN_To_PC", received, &ReceivedMessages::Transfer_IN_To_PC), endFetch},
        {R::PrefixAnyCase, "delete IN.", Step("HandleInFileDeleted", received, &ReceivedMessages::HandleInFileDeleted), endFetch},
        // The listing after an upload: a file that did not arrive whole is not transmitted.
        {R::Prefix, "ls ", Step("CheckUploadedFileSize", uploads, &UploadChecks::CheckListing)},
        {R::Prefix, "type ", Step("Print_Fetched_File", received, &ReceivedMessages::PrintTypedReport)},
        {R::Echo, "st -n", Step("UpdateLESList", status, &StatusReplies::UpdateLESList)},
        {R::Echo, "status -n", Step("HandleLesServices", stations, &LesServices::HandleLesServices)},
        // The transceiver restarted, whatever the reply answers: what it held in transmission is gone.
        {R::Contains, "Starting application program.",
         {"ClearStaleOutboxMes", [&sent](const QString &) { ClearStaleOutboxMes(sent); }}},
        // A distress alert reported by the transceiver enters the sent items with the LES
        // that this report names.
        {R::Echo, "se -g", {"ParseDistressGenerator", [&distressGenerator, &info](const QString &reply) {
             distressGenerator.ParseDistressGenerator(reply);
             info.AddPendingDistressAlert();
         }}},
        {R::Echo, "st -a", Step("HandleLatestDistress", latestDistress, &LatestDistress::HandleReply)},
        // A refused transmission: "EGC only" for error 250, "TX-Error" for any other.
        {R::Prefix, "tx", Step("HandleTransmitReply", transmitReplies, &TransmitReplies::HandleTransmitReply)},
        {R::Echo, "se -m ", Step("ExtractNatureOfDistress", landMobile, &LandMobileAlert::ExtractNatureOfDistress)},
        {R::Echo, "se -m ALL_OCEANS", Step("ExtractOption112Les", landMobile, &LandMobileAlert::ExtractOption112Les)},
        // The query, "se -q 1" and "se -q 0" alike.
        {R::Prefix, "se -q", Step("HandleDistressQuery", distressTest, &DistressTestMode::HandleDistressQuery)},
        {R::Listing, "pg -d", Step("HandlePuPrograms", pu, &PuReporting::HandlePuPrograms)},
        {R::Echo, "pg -d 0", Step("HandlePuProgramStatus", pu, &PuReporting::HandlePuProgramStatus)},
        {R::Echo, "pg -d 1", Step("HandlePuProgramStatus", pu, &PuReporting::HandlePuProgramStatus)},
        {R::Echo, "pg -d 2", Step("HandlePuProgramStatus", pu, &PuReporting::HandlePuProgramStatus)},
        {R::Echo, "pg -d 3", Step("HandlePuProgramStatus", pu, &PuReporting::HandlePuProgramStatus)},
        {R::Listing, "st -d", Step("HandleDnidList", dnids, &DnidLists::HandleDnidList)},
        {R::Echo, "st -g", Step("HandleEnidList", enids, &EnidLists::HandleEnidList)},
        {R::Echo, "rs", Step("HandleMessageReporting", reporting, &MessageReporting::HandleMessageReporting)},
    };
}

std::vector<ReplyStep> ReplyRoutes::StatusPollReaders(CommandEngine &link)
{
    CInfo &info = link.Info();
    return {{QStringLiteral("CheckInfos"), [&info](const QString &reply) { info.CheckInfos(reply); }},
            {QStringLiteral("CheckErrors"), [&info](const QString &reply) { info.CheckErrors(reply); }}};
}
