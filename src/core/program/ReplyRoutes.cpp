#include "ReplyRoutes.h"

#include "CommandEngine.h"

#include "inbox/ReceivedMessages.h"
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

std::vector<ReplyRoute> ReplyRoutes::Table(CommandEngine &link, ReceivedMessages &received, cOutBox &sent,
                                          MessageSending &sending)
{
    using R = ReplyRoute::Rule;
    StatusReplies &status = link.Replies();
    const ReplyFormat &format = link.Format();
    const auto endFetch = [&received] { received.EndFetch(); };
    UploadChecks &uploads = sending.Uploads();
    TransmitReplies &transmitReplies = sending.Replies();
    return {
        {R::Echo, "ver", Step("HandleControlUnitVersion", status, &StatusReplies::HandleControlUnitVersion)},
        // The status report without its closing prompt.
        {R::Echo, "st -w", {"ParseTransceiverStatus", [&status, &format](const QString &reply) {
             status.ParseTransceiverStatus(reply.chopped(std::min(reply.size(), format.LastPrompt().size())));
         }}},
        {R::Echo, "st -m", Step("HandleLinkTestResult", status, &StatusReplies::HandleLinkTestResult)},
        {R::Echo, "st -s", Step("HandleSignalStrength", status, &StatusReplies::HandleSignalStrength)},
        {R::Echo, "st -i", Step("HandleIdentity", status, &StatusReplies::HandleIdentity)},
        {R::Echo, "st -v", Step("ParseSoftwareVersion", status, &StatusReplies::ParseSoftwareVersion)},
        {R::Echo, "ru -g", Step("HandleGpsStatus", status, &StatusReplies::HandleGpsStatus)},
        {R::Echo, "ti -u", Step("HandleTransceiverTime", status, &StatusReplies::HandleTransceiverTime)},
        {R::Echo, "ti u", Step("InsertUtcTime", status, &StatusReplies::InsertUtcTime)},
        {R::Echo, "se -p", Step("HandlePosition", status, &StatusReplies::HandlePosition)},
        {R::Echo, "set -z", Step("HandlePrinterSetting", status, &StatusReplies::HandlePrinterSetting)},
        {R::Echo, "ls IN.*", Step("HandleInList", received, &ReceivedMessages::HandleInList), endFetch},
        {R::Echo, "st -r", Step("HandleInLog", received, &ReceivedMessages::HandleInLog), endFetch},
        {R::Prefix, "ty IN.", Step("Transfer_IN_To_PC", received, &ReceivedMessages::Transfer_IN_To_PC), endFetch},
        {R::PrefixAnyCase, "delete IN.", Step("HandleInFileDeleted", received, &ReceivedMessages::HandleInFileDeleted), endFetch},
        // The listing after an upload: a file that did not arrive whole is not transmitted.
        {R::Prefix, "ls ", Step("CheckUploadedFileSize", uploads, &UploadChecks::CheckListing)},
        {R::Prefix, "type ", Step("Print_Fetched_File", received, &ReceivedMessages::PrintTypedReport)},
        {R::Echo, "st -n", Step("UpdateLESList", status, &StatusReplies::UpdateLESList)},
        // The transceiver restarted, whatever the reply answers: what it held in transmission is gone.
        {R::Contains, "Starting application program.",
         {"ClearStaleOutboxMes", [&sent](const QString &) { ClearStaleOutboxMes(sent); }}},
        // A refused transmission: "EGC only" for error 250, "TX-Error" for any other.
        {R::Prefix, "tx", Step("HandleTransmitReply", transmitReplies, &TransmitReplies::HandleTransmitReply)},
    };
}

std::vector<ReplyStep> ReplyRoutes::StatusPollReaders(CommandEngine &link)
{
    CInfo &info = link.Info();
    return {{QStringLiteral("CheckInfos"), [&info](const QString &reply) { info.CheckInfos(reply); }},
            {QStringLiteral("CheckErrors"), [&info](const QString &reply) { info.CheckErrors(reply); }}};
}
