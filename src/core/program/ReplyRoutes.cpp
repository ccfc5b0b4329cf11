#include "ReplyRoutes.h"

#include "AppRoot.h"
#include "CommandEngine.h"

#include "distress/DistressGenerator.h"
#include "distress/DistressReports.h"
#include "distress/LatestDistress.h"
#include "distresstest/DistressTestMode.h"
#include "dnid/DnidLists.h"
#include "egc/CEGC.h"
#include "egcreceiver/EgcReceiverSetup.h"
#include "engine/WaitWindows.h"
#include "enid/EnidLists.h"
#include "inbox/ReceivedMessages.h"
#include "landmobile/LandMobileAlert.h"
#include "msgreport/MessageReporting.h"
#include "position/ManualPosition.h"
#include "pu/PuReporting.h"
#include "les_isp/LesServices.h"
#include "routing/RoutingSetup.h"
#include "sending/MessageSending.h"
#include "sending/TransmitReplies.h"
#include "sent/DeliveryReports.h"
#include "sent/StaleOutboxCleanUp.h"
#include "sent/cOutBox.h"
#include "status/ReportCodes.h"

#include <memory>

namespace
{
// A step that hands the reply to a member of the object that handles it.
template <typename Handler>
ReplyStep Step(const char *name, Handler &handler, void (Handler::*member)(const QString &))
{
    return {QLatin1String(name), [&handler, member](const QString &reply) { (handler.*member)(reply); }};
}

// A step that acts on a report with what it needs of it.
ReportStep Act(const char *name, std::function<void(const TransceiverReport &report)> act)
{
    return {QLatin1String(name), std::move(act)};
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
    DistressReports &distressReports = root.DistressOutcomes();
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
             status.ParseTransceiverStatus(reply.chopped(std::min(reply.size(), format.ReplyPrompt().size())));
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
        // A typed file the listing gave a size ends only once that much text is in; one of no
        // known size only where the transceiver echoes the next line.
        {R::Prefix, "ty EGC.", Step("Transfer", egc, &CEGC::Transfer), endEgcFetch,
         [&egc](const QString &command) { return egc.Fetch().TextLengthOf(command).value_or(ReplyRoute::UnknownLength); }},
        {R::PrefixAnyCase, "delete EGC.", Step("HandleEgcDeleted", egc, &CEGC::HandleEgcDeleted), endEgcFetch},
        {R::Echo, "ls IN.*", Step("HandleInList", received, &ReceivedMessages::HandleInList), endFetch},
        {R::Echo, "st -r", Step("HandleInLog", received, &ReceivedMessages::HandleInLog), endFetch},
        {R::Prefix, "ty IN.", Step("Transfer_IN_To_PC", received, &ReceivedMessages::Transfer_IN_To_PC), endFetch,
         [&received](const QString &command) { return received.Fetch().TextLengthOf(command).value_or(ReplyRoute::UnknownLength); }},
        {R::PrefixAnyCase, "delete IN.", Step("HandleInFileDeleted", received, &ReceivedMessages::HandleInFileDeleted), endFetch},
        // The listing after an upload: a file that did not arrive whole is not transmitted.
        {R::Prefix, "ls ", Step("CheckUploadedFileSize", uploads, &UploadChecks::CheckListing)},
        // A report file: nothing gives its size.
        {R::Prefix, "type ", Step("Print_Fetched_File", received, &ReceivedMessages::PrintTypedReport), {},
         [](const QString &) { return ReplyRoute::UnknownLength; }},
        {R::Echo, "st -n", Step("UpdateLESList", status, &StatusReplies::UpdateLESList)},
        {R::Echo, "status -n", Step("HandleLesServices", stations, &LesServices::HandleLesServices)},
        // A distress alert reported by the transceiver enters the sent items with the LES
        // that this report names.
        {R::Echo, "se -g", {"ParseDistressGenerator", [&distressGenerator, &distressReports](const QString &reply) {
             distressGenerator.ParseDistressGenerator(reply);
             distressReports.AddPendingDistressAlert();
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
        // The transceiver restarted, whatever the reply answers and when nothing was asked:
        // what it held in transmission is gone. It runs after the row of the reply's own
        // command. A message or EGC typed out that holds the words is no restart. A "tx" the
        // transceiver took after saying it restarted goes on.
        {R::Contains, "Starting application program.",
         {"ClearStaleOutboxMes", [&sent, &router = link.Router()](const QString &) {
              ClearStaleOutboxMes(sent, TransmitReplies::TransmittedFile(router.CommandTakenAfter()));
          }},
         {}, {}, true},
    };
}

std::vector<ReplyStep> ReplyRoutes::StatusPollReaders(AppRoot &root)
{
    CommandEngine &link = root.Engine();
    CInfo &info = link.Info();
    cOutBox &sent = root.SentItems();
    return {{QStringLiteral("CheckInfos"),
             [&link, &info, &sent](const QString &reply) {
                 // The batch ends, and the sent items are written, once the next command is out;
                 // the reports on sent messages are placed before it goes.
                 auto batch = std::make_shared<cOutBox::Batch>(sent);
                 sent.BeginStatusAnswer();
                 info.CheckInfos(reply);
                 sent.StatusAnswerRead();
                 link.Poll().RunAfterReply([batch = std::move(batch)]() mutable { batch.reset(); });
             }},
            {QStringLiteral("CheckErrors"), [&info](const QString &reply) { info.CheckErrors(reply); }}};
}

std::vector<ReportRoute> ReplyRoutes::ReportTable(AppRoot &root)
{
    CommandEngine &link = root.Engine();
    ReportIndicators &indicators = link.Indicators();
    ReportFollowUps &followUps = link.FollowUps();
    DistressReports &distress = root.DistressOutcomes();
    DeliveryReports &delivery = root.Deliveries();
    DistressTestMode &distressTest = root.DistressTest();
    using K = ReportRoute::Kind;
    namespace C = ReportCodes;
    const auto statusReport = [&followUps](Qt::CaseSensitivity sensitivity) {
        return [&followUps, sensitivity](const TransceiverReport &) { followUps.QueueStatusReport(sensitivity); };
    };
    const auto hideNotice = Act("HideNotice", [&indicators](const TransceiverReport &) { indicators.HideNotice(); });
    const auto countDownAlarm = Act("CountDownAlarm", [&indicators](const TransceiverReport &) { indicators.CountDownAlarm(); });
    return {
        // Distress alerts: their entries in the sent items and the generator's settings.
        {K::Info, {C::DistressAlertFailed}, Act("HandleInfo20", [&distress](const TransceiverReport &) { distress.HandleInfo20(); })},
        {K::Info, {C::DistressAlertAcknowledged}, Act("HandleInfo21", [&distress](const TransceiverReport &) { distress.HandleInfo21(); })},
        {K::Info, {C::DistressAlertSending}, Act("HandleInfo22", [&distress](const TransceiverReport &) { distress.HandleInfo22(); })},
        {K::Info, {C::DistressAlertSending}, hideNotice},
        // The transceiver's state: its status report asked for again.
        {K::Info, C::StateChanged, Act("QueueStatusReport", statusReport(Qt::CaseSensitive))},
        {K::Info, C::SynchronisationChanged, Act("QueueStatusReport", statusReport(Qt::CaseInsensitive))},
        // Sent messages move along in the sent items; a transmission report also answers an alarm.
        {K::Info, {C::TransmissionFailed, C::TransmissionDone}, countDownAlarm},
        {K::Info, {C::TransmissionFailed},
         Act("HandleInfo80", [&delivery](const TransceiverReport &report) { delivery.HandleInfo80(report.Record); })},
        {K::Info, {C::TransmissionDone},
         Act("HandleInfo81", [&delivery](const TransceiverReport &report) { delivery.HandleInfo81(report.Record); })},
        {K::Info, {C::MessageTaken},
         Act("HandleInfo82", [&delivery](const TransceiverReport &report) { delivery.HandleInfo82(report.Record); })},
        {K::Info, {C::DistressSettingsChanged},
         Act("HandleInfo119", [&distress](const TransceiverReport &) { distress.HandleInfo119(); })},
        {K::Info, C::ConfirmationAnswers,
         Act("HandleInfo130_131", [&delivery](const TransceiverReport &) { delivery.HandleInfo130_131(); })},
        {K::Info, {C::DeliveryFailed, C::DeliveryConfirmed}, Act("HandleInfo140_141", [&delivery](const TransceiverReport &report) {
             delivery.HandleInfo140_141(report.Record, report.Code == C::DeliveryConfirmed);
         })},
        // The automatic test mode's notice.
        {K::Info, {C::TestModeEnded}, hideNotice},
        {K::Info, {C::TestModeEndedStateChanged}, Act("QueueStatusReport", statusReport(Qt::CaseInsensitive))},
        {K::Info, {C::TestModeEndedStateChanged}, hideNotice},
        {K::Info, {C::AutomaticTestMode},
         Act("ShowTestModeNotice", [&indicators](const TransceiverReport &) { indicators.ShowTestModeNotice(); })},
        {K::Info, {C::StatusAlarm}, Act("RaiseAlarm", [&indicators](const TransceiverReport &) { indicators.RaiseAlarm(); })},
        // The distress buttons test.
        {K::Info, {C::DistressTestModeOn}, Act("HandleInfo733", [&distressTest](const TransceiverReport &) {
             distressTest.HandleReport(DistressTestMode::ReportedOn);
             distressTest.RequestWindow();
         })},
        {K::Info, {C::DistressTestModeOff},
         Act("HandleInfo803", [&distressTest](const TransceiverReport &) { distressTest.HandleReport(DistressTestMode::ReportedOff); })},
        {K::Error, {C::ReportFileWaiting},
         Act("HandleError253", [&followUps](const TransceiverReport &report) { followUps.FetchReportFile(report.Record); })},
    };
}
