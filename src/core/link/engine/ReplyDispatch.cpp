/*
 * Builds a table of rules and actions in the constructor, then walks it for each reply, so
 * supporting another command means adding a row. Most rows pass the reply straight to a handler;
 * the others first look at flags in the session and in the shared requests, which tell whether
 * somebody waits for this answer. Two groups of rows carry a fetch through several commands: a
 * listing raises the session's flag and starts a watchdog, later replies move the fetch on, and
 * the reply to the last queued delete lowers both. A failed handler ends its fetch through the
 * same table.
 */
#include "ReplyDispatch.h"

#include "status/CSession.h"
#include "CommandQueue.h"
#include "FetchWatchdog.h"
#include "status/IReplyHandlers.h"
#include "ReplyFormat.h"
#include "status/ReplyRequests.h"
#include "status/ShowReplyError.h"

#include "AppRoot.h"
#include "text/FormatMsg.h"

namespace
{
// Numbers under which the texts are looked up with LoadResString; they have to agree with the text
// resources.
enum TextId
{
    DistressGeneratorCaption = 2076,
    DistressGeneratorNotUpdated = 2718,
    PossiblySentWithErrors = 2719
};

// The upload check compares this many characters after the line ending's: "ls " and a
// twelve-character file name.
constexpr int UploadCheckEchoLength = 15;
// "pg -d" and its line ending at most: only the echo has arrived.
constexpr int BarePuProgramEcho = 7;
}

// The references are kept, not copied, so what they refer to must outlive this object. The table's
// actions capture this, so a copy of the object would carry rows that still act on the first one.
ReplyDispatch::ReplyDispatch(AppRoot &root, CSession &session, CommandQueue &queue, const ReplyFormat &format,
                             ReplyRequests &requests, IReplyHandlers &handlers, Fetches watchdogs)
    : m_root(root), m_session(session), m_queue(queue), m_format(format), m_requests(requests), m_handlers(&handlers),
      m_watchdogs(watchdogs)
{
    const auto handle = [this](void (IReplyHandlers::*handler)(const QString &)) {
        // m_handlers is read when the reply comes, not when the row is built, so handlers put in
        // by SetHandlers take effect without building the table anew.
        return [this, handler](const QString &reply) { (m_handlers->*handler)(reply); };
    };
    using R = Rule;
    using F = Fetch;
    m_rows = {
        {R::Echo, "ver", F::None, handle(&IReplyHandlers::HandleControlUnitVersion)},
        {R::Prefix, "fx ", F::None, handle(&IReplyHandlers::HandleFixedPositions)},
        {R::Echo, "print brevprnt.txt -d", F::None, [this](const QString &) { m_handlers->CloseWaitWindow(); }},
        {R::Echo, "st -a", F::None, [this](const QString &reply) {
             if (m_requests.LatestDistressRequested)
                 m_handlers->HandleLatestDistress(reply);
             // One request is used up by one reply: the next "st -a" reply reaches no handler
             // unless the flag is raised again.
             m_requests.LatestDistressRequested = false;
         }},
        {R::Echo, "st -w", F::None, [this](const QString &reply) {
             // The prompt is cut off by its length alone. The smaller of the two sizes is taken
             // because chopped() must not be asked to remove more characters than the reply has.
             m_handlers->ParseTransceiverStatus(reply.chopped(std::min(reply.size(), m_format.LastPrompt().size())));
         }},
        {R::Echo, "st -m", F::None, handle(&IReplyHandlers::HandleLinkTestResult)},
        {R::Echo, "st -s", F::None, handle(&IReplyHandlers::HandleSignalStrength)},
        {R::Echo, "st -i", F::None, handle(&IReplyHandlers::HandleIdentity)},
        {R::Echo, "st -d", F::None, [this](const QString &reply) {
             // "st -d" has 5 characters, so with a LineEndKind() of 2 a reply of up to 7 is the
             // bare echo and asks for more, while one of 8 goes to the handler.
             if (reply.size() > m_format.LineEndKind() + 5)
                 m_handlers->HandleDnidList(reply);
             else
                 m_collectMore = true;
         }},
        {R::Echo, "st -g", F::None, handle(&IReplyHandlers::HandleEnidList)},
        {R::Echo, "status -n", F::None, handle(&IReplyHandlers::HandleLesServices)},
        {R::Echo, "st -v", F::None, handle(&IReplyHandlers::ParseSoftwareVersion)},
        {R::Echo, "ru -g", F::None, [this](const QString &reply) {
             m_handlers->ShowGpsStatusUpdating();
             m_handlers->HandleGpsStatus(reply);
             // Every "ru -g" reply updates the status, but the window opens only for a reply
             // somebody asked for. The status is handled first, and the flag is lowered so that
             // later replies open nothing.
             if (m_requests.GpsStatusRequested) {
                 m_handlers->CloseWaitWindow();
                 m_handlers->ShowGpsStatusWindow();
                 m_requests.GpsStatusRequested = false;
             }
         }},
        {R::Echo, "ti -u", F::None, [this](const QString &reply) {
             m_handlers->HandleTransceiverTime(reply);
             if (m_root.State().SetPcTime)
                 m_handlers->SetPcTimeFromTransceiver();
         }},
        {R::Echo, "ti u", F::None, handle(&IReplyHandlers::InsertUtcTime)},
        {R::Echo, "se -g", F::None, [this](const QString &reply) {
             m_handlers->ParseDistressGenerator(reply);
             if (m_session.AddDistressAlertToOutbox()) {
                 // Lowered before the alert is added, so one raised flag yields one alert. The
                 // status passed on is read after ParseDistressGenerator has had the reply.
                 m_session.SetAddDistressAlertToOutbox(false);
                 m_handlers->AddDistressAlert(m_session.DistressAlertStatus());
             }
         }},
        {R::Echo, "se -p", F::None, [this](const QString &reply) {
             m_handlers->HandlePosition(reply);
             if (m_requests.PositionInfoRequested)
                 m_handlers->ShowPositionInformation();
         }},
        {R::Prefix, "se -q", F::None, handle(&IReplyHandlers::HandleDistressQuery)},
        {R::Echo, "se -e", F::None, handle(&IReplyHandlers::ParseEgcSettingReply)},
        {R::Echo, "se", F::None, handle(&IReplyHandlers::HandleEgcOptions)},
        {R::Echo, "se -x", F::None, handle(&IReplyHandlers::HandleEgcExtended)},
        {R::Echo, "se -sn", F::None, handle(&IReplyHandlers::HandleSpareNavareas)},
        {R::Echo, "set -z", F::None, handle(&IReplyHandlers::HandlePrinterSetting)},
        {R::Prefix, "se -p ", F::None, [this](const QString &) { m_handlers->HidePleaseWait(); }},
        {R::Prefix, "se -g ", F::None, [this](const QString &reply) {
             // The trailing blank in this row's text separates the command with arguments from the
             // bare "se -g" above, whose echo goes straight into the line ending. ShowReplyError
             // gets every such reply; no test for an error is made here.
             m_handlers->CloseWaitWindow();
             const Localisation &texts = m_root.Texts();
             ShowReplyError(m_root.Prompt(), reply, texts.LoadResString(DistressGeneratorCaption),
                            texts.LoadResString(DistressGeneratorNotUpdated));
         }},
        {R::Echo, "ro", F::None, handle(&IReplyHandlers::HandleRoutingReply)},
        {R::Echo, "ls EGC.*", F::Egcs, [this](const QString &reply) {
             if (m_session.ProcessingEgcs())
                 return;   // a fetch runs: its listing is being worked through
             m_session.SetProcessingEgcs(true);
             m_watchdogs.egcs.Start();
             // Only a listing that DecodeEGCs answers with true goes on to "st -e"; otherwise the
             // fetch ends here at once, since no delete reply would come to end it.
             if (m_handlers->DecodeEGCs(reply))
                 m_queue.SendCommand(QStringLiteral("st -e"), true, false);
             else
                 EndEgcFetch();
         }},
        {R::Echo, "st -e", F::Egcs, [this](const QString &reply) {
             if (m_handlers->UpdateEgcLog()) {
                 m_handlers->DecodeEgcLog(reply);
                 m_handlers->RepairEgcLog();
             } else if (!m_queue.IsCommandQueued(QStringLiteral("delete EGC."))) {
                 // While a delete is still found in the queue, the log is left unread by this
                 // branch.
                 m_handlers->HandleEGCLog(reply);
             }
         }},
        {R::Prefix, "ty EGC.", F::Egcs, handle(&IReplyHandlers::TransferEgc)},
        {R::PrefixAnyCase, "delete EGC.", F::Egcs, [this](const QString &) {
             // Each delete reply comes through here; only the one after which no further delete is
             // queued ends the fetch.
             if (!m_queue.IsCommandQueued(QStringLiteral("delete EGC.")))
                 EndEgcFetch();
         }},
        {R::Echo, "ls IN.*", F::Messages, [this](const QString &reply) {
             if (m_session.ProcessingMsgs())
                 return;
             // The flag goes up before the handler runs, because KeepMessageFetchAlive restarts
             // the watchdog only while it is set.
             m_session.SetProcessingMsgs(true);
             m_watchdogs.messages.Start();
             m_handlers->HandleInList(reply);
         }},
        {R::Echo, "st -r", F::Messages, [this](const QString &reply) {
             KeepMessageFetchAlive();
             m_handlers->HandleInLog(reply);
         }},
        {R::Prefix, "ty IN.", F::Messages, [this](const QString &reply) {
             KeepMessageFetchAlive();
             m_handlers->Transfer_IN_To_PC(reply);
         }},
        {R::PrefixAnyCase, "delete IN.", F::Messages, [this](const QString &reply) {
             KeepMessageFetchAlive();
             m_handlers->HandleInFileDeleted(reply);
             // Asked after the handler, so that a delete the handler may queue still keeps the
             // fetch open.
             if (!m_queue.IsCommandQueued(QStringLiteral("delete IN.")))
                 EndMessageFetch();
         }},
        {R::UploadCheck, "ls ", F::None, [this](const QString &reply) {
             // A copy, so the message and the delete below name the same file even if the request
             // changes while the check runs.
             const QString file = m_requests.UploadCheckFile;
             if (!m_handlers->CheckUploadedFileSize(reply, file, m_requests.UploadCheckSize)) {
                 m_root.ErrorQueue().PostMessageBox(FormatMsg(m_root.Texts().LoadResString(PossiblySentWithErrors), {file}));
                 m_handlers->DeleteTransceiverFile(file);
             }
             m_requests.ClearUploadCheck();
         }},
        {R::Prefix, "type ", F::None, [this](const QString &reply) {
             if (m_root.User().ReadSetting(AppRoot::AppName, QStringLiteral("Messages"), QStringLiteral("PrintReports"),
                                           QStringLiteral("1")) == QStringLiteral("1"))
                 m_handlers->Print_Fetched_File(reply);
         }},
        {R::Echo, "pg -d 0", F::None, handle(&IReplyHandlers::HandlePuProgramStatus)},
        {R::Echo, "pg -d 1", F::None, handle(&IReplyHandlers::HandlePuProgramStatus)},
        {R::Echo, "pg -d 2", F::None, handle(&IReplyHandlers::HandlePuProgramStatus)},
        {R::Echo, "pg -d 3", F::None, handle(&IReplyHandlers::HandlePuProgramStatus)},
        {R::Echo, "pg -d", F::None, [this](const QString &reply) {
             // Three outcomes: up to 7 characters ask for the rest, a longer reply is handled when
             // the request is 2, and with another request value it is dropped.
             if (reply.size() <= BarePuProgramEcho)
                 m_collectMore = true;
             else if (m_requests.PuProgramRequest == 2)
                 m_handlers->HandlePuPrograms(reply);
         }},
        {R::Echo, "rs", F::None, handle(&IReplyHandlers::HandleMessageReporting)},
        {R::Echo, "st -n", F::None, handle(&IReplyHandlers::UpdateLESList)},
        {R::Contains, "Starting application program.", F::None, handle(&IReplyHandlers::ClearStaleOutboxMes)},
        {R::Echo, "se -m ", F::None, handle(&IReplyHandlers::ExtractNatureOfDistress)},
        {R::Echo, "se -m ALL_OCEANS", F::None, handle(&IReplyHandlers::ExtractOption112Les)},
        {R::Prefix, "tx", F::None, [this](const QString &reply) {
             // Tested first because the general "ERROR" below would match this text too. A reply
             // with neither needs no action.
             if (reply.contains(QStringLiteral("ERROR 250:"), Qt::CaseInsensitive))
                 m_handlers->HandleTxEgcOnly(reply);
             else if (reply.contains(QStringLiteral("ERROR"), Qt::CaseInsensitive))
                 m_handlers->HandleTxError(reply);
         }},
    };
}

// Echo and Prefix keep commands with a common start apart: "se -p" and its line ending fit the
// Echo row, while "se -p 1" fits only the row with "se -p " and its blank.
bool ReplyDispatch::Matches(const Row &row, const QString &reply) const
{
    switch (row.rule) {
    case Rule::Echo:
        return m_format.IsEcho(reply, row.text);
    case Rule::Prefix:
        return reply.startsWith(row.text);
    case Rule::PrefixAnyCase:
        return reply.startsWith(row.text, Qt::CaseInsensitive);
    case Rule::Contains:
        return reply.contains(row.text, Qt::CaseInsensitive);
    case Rule::UploadCheck:
        // With a two-character line ending, 17 characters are compared: 3 for "ls ", 12 for the
        // name and 2 for the ending. Including the ending keeps a longer name with the same start
        // from matching.
        return reply.left(m_format.LineEndKind() + UploadCheckEchoLength)
            == row.text + m_requests.UploadCheckFile + m_format.LineEnd();
    }
    return false;
}

// The actions return nothing, so they ask for more through m_collectMore. It is reset first, or an
// earlier reply's wish would carry over.
bool ReplyDispatch::Dispatch(const QString &reply)
{
    m_collectMore = false;
    // There is no stop at the first match: an "st -i" reply that also contains "Starting
    // application program." runs both rows. Handlers run inside this loop, so m_rows must not
    // change meanwhile.
    for (const Row &row : m_rows)
        if (Matches(row, reply))
            row.action(reply);
    return m_collectMore;
}

void ReplyDispatch::EndFetchOf(const QString &reply)
{
    for (const Row &row : m_rows) {
        // The reply is matched anew, without running an action. Rows outside a fetch are passed
        // over before the comparison.
        if (row.fetch == Fetch::None || !Matches(row, reply))
            continue;
        if (row.fetch == Fetch::Egcs)
            EndEgcFetch();
        else
            EndMessageFetch();
    }
}

void ReplyDispatch::EndEgcFetch()
{
    // Until this flag is down, the next "ls EGC.*" reply is ignored as belonging to a running
    // fetch.
    m_session.SetProcessingEgcs(false);
    m_watchdogs.egcs.Stop();
}

// A fetch that gets its replies is not stuck: its minute starts again with each one, so a
// long list of messages is not cut off half way.
void ReplyDispatch::KeepMessageFetchAlive()
{
    // A reply that comes after the fetch has ended must not start the watchdog again, as there
    // would be nothing left to watch.
    if (m_session.ProcessingMsgs())
        m_watchdogs.messages.Start();
}

void ReplyDispatch::EndMessageFetch()
{
    m_session.SetProcessingMsgs(false);
    m_watchdogs.messages.Stop();
}
