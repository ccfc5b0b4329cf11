// Feeds arbitrary transceiver output to the reply parsers and to the INFO/ERROR handler.
// Each input goes in twice: as the whole reply, and as the lines of a status-poll reply
// between an echo and a prompt, the shape the handlers normally see. The same goes for the
// parsers of a message fetch, whose output decides what is stored: the listing, the In Log
// and the typed file, each also between its echo and the prompt, and the index line made
// from what they read. The first byte also picks the line ending learnt and the prompt, so
// that every reply shape is reached. A fetched text may hold a remote-configuration packet:
// each input also goes to the packet decoder as it stands and as the commands of a packet
// whose digest holds, and every first parameter to the reading of a page's path.
//
// The input is also the sent-items index "OUT.IDX": the reports move its lines along, and it
// is read, looked up, changed and rewritten, listed as the main window lists it and shown as
// the web pages show it.

#include "FuzzRoot.h"

#include "ReplyRoutes.h"

#include "inbox/InFileListing.h"
#include "inbox/InLogListing.h"
#include "inbox/InboxIndexLine.h"
#include "remoteconfig/FormPageName.h"
#include "remoteconfig/cRemoteConfig.h"
#include "sent/OutboxIndex.h"
#include "sent/OutboxStatus.h"
#include "sent/SentItemsList.h"
#include "sent/StaleOutboxCleanUp.h"
#include "sent/StoredOutboxLine.h"
#include "sent/cOutBox.h"
#include "webpages/OutboxPages.h"

#include "engine/ReplyEnvelope.h"
#include "status/CInfo.h"
#include "status/StatusReplyParsers.h"
#include "status/StatusReport.h"
#include "status/TransceiverIdentification.h"

#include "logs/ILog.h"
#include "text/LesHelpers.h"
#include "text/TextCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace
{
// An empty line ending: no "st -l" echo seen yet.
const char *const LineEnds[] = {"", "\n", "\r\n", "\r\r\n"};
// An empty prompt: none seen yet.
const char *const Prompts[] = {"", "can0:/$ ", "can1:/$ ", "can2:/$ ", "qx6490:/$ ", "\r\n: "};

FuzzRoot *Fuzz = nullptr;

void ParseStatusReplies(const QString &reply, const ReplyFormat &format, CSession &session)
{
    StatusReplyParsers::SignalStrength(reply);
    StatusReplyParsers::PrinterSetting(reply, session.ProductType(), PrinterChoices{});
    StatusReplyParsers::LesIds(reply);
    StatusReplyParsers::LinkTestResult(reply, format.LineEnd(), QStringLiteral("No LINK Test results available"));
    StatusReplyParsers::UtcTimeText(reply, format.LineEnd());
    StatusReplyParsers::TransceiverTime(reply, format.LineEnd());
    StatusReplyParsers::ControlUnitVersion(reply);
    StatusReplyParsers::GpsStatus(reply);
    StatusReplyParsers::PositionReply(reply);

    const StatusReport report = StatusReport::Parse(reply);
    if (report.protocol) {
        StatusReport::ProtocolStatus(*report.protocol, report.synchronised.value_or(false));
        StatusReport::IsDistress(*report.protocol);
    }
    StatusReport::OceanStatus(session.CurrentOcean());
}

// The fetch parsers on one reply shape each, then the index line of every listed file as the
// store makes it: from the In Log entry of the same name, or from what is known without one.
void ParseFetchReplies(const QString &listingReply, const QString &inLogReply, const QString &typedReply, const ReplyFormat &format)
{
    const auto listing = InFileListing::ParseInFileList(listingReply);
    const auto inLog = InLogListing::ParseInLog(inLogReply);
    const QString text = ReplyEnvelope::StripReplyEnvelope(typedReply, format.LineEnd(), format.LastPrompt());
    if (listing.Failed() || inLog.Failed())
        return;
    QHash<QString, const InLogEntry *> logged;
    for (const InLogEntry &entry : inLog.entries)
        logged.insert(entry.FileName, &entry);
    for (const InFileEntry &file : listing.entries) {
        InboxIndexLine line;
        line.TransceiverFile = file.Prefix + u'.' + file.Number;
        if (const InLogEntry *entry = logged.value(line.TransceiverFile)) {
            QString les = QString::number(entry->Les);
            line.Les = LesHelpers::FormatLesCode(les);
            line.Priority = entry->Priority;
            line.Presentation = entry->Presentation;
            line.Size = entry->Size;
            line.Reference = QString::number(entry->Ref);
            line.Routing = entry->Routing;
        } else {
            line.Les = QStringLiteral("Unk");
            line.Size = text.size();
        }
        line.FileDate = file.FileDate;
        line.DiskFile = QStringLiteral("26121401.in");
        line.Text();
    }
}

// The decoder's lines would only fill a file: they are dropped.
class DroppedLog final : public ILog
{
public:
    void SetLogFile(const QString &) override {}
    bool Log(const QString &) override { return true; }
};

void DecodePacket(const QString &text)
{
    DroppedLog log;
    cRemoteConfig config(log);
    config.SetPassword(QStringLiteral("secret"));
    config.SetUTCDate(QDate(2013, 3, 1));
    config.SetUTCTime(QTime(14, 37));
    const RemoteConfigPacket packet = config.DecodeConfig(text);
    for (const RemoteConfigCommand &command : packet.Commands) {
        if (command.ParamCount > 0)
            FormPageName::Parse(command.Params[0]);
    }
}

// Every field of every line, as the store and the list read them, and a line changed as a
// report changes it.
void ReadIndexLines(const QString &text)
{
    for (const QString &line : text.split(u'\n')) {
        const StoredOutboxLine stored(line);
        for (int field = -1; field <= stored.FieldCount() + 1; ++field)
            stored.Field(field);
        stored.IsDistressAlert();
        if (stored.Updatable())
            stored.WithRefNoAndStatus(stored.Subject().toString(), stored.Destination().toString());
    }
}

// The index as the sent-items store, its list and its web pages use it, with keys taken from
// its own first line.
void UseSentItems(AppRoot &root, const QString &text, unsigned selector)
{
    cOutBox &sent = root.SentItems();
    const QString firstLine = text.section(u'\n', 0, 0);
    const StoredOutboxLine first(firstLine);
    const QString fileName = first.FileName().toString();
    const QString refNo = first.RefNo().toString();
    sent.GetIndexValue(OutboxIndexLine::RefNoField, refNo, OutboxIndexLine::ConfirmationField);
    sent.GetIndexValue(int(selector % 24) - 1, refNo, int(selector / 24 % 24) - 1);
    sent.UpdateOutBox(first.Les().toString(), refNo, first.Status().toString(), QStringLiteral("OUT.001"), OutboxStatus::Sending,
                      selector % 2 == 0);
    sent.UpdateOutBoxFile(fileName, refNo, OutboxStatus::Failed, true);
    ClearStaleOutboxMes(sent);
    const SentItemsList list = LoadSentItems(sent);
    for (qsizetype entry = 0; entry < list.Count(); ++entry)
        list.At(entry).IsDistressAlert();
    const OutboxPages pages(root.State().Folders, root.Texts());
    pages.LoadIndexHTML(int(selector % 8), int(selector % 11), selector % 3 == 0);
    QString page = fileName;
    pages.GetOutBoxMessage(page);
    sent.AddDistressAlert(quint8(selector % 5));
    sent.DeleteMessage(fileName);
}

// What a run leaves behind goes, so that memory and the data folder do not grow and the
// next input starts as this one did.
void ClearState(FuzzRoot &fuzz)
{
    AppRoot &root = fuzz.Root();
    CommandEngine &engine = root.Engine();
    while (!engine.Queue().TakeLine().isEmpty()) {
    }
    while (root.ErrorQueue().Count() > 0)
        root.ErrorQueue().Dequeue();
    QFile::remove(fuzz.DataFile(cInfoLog::FileName));
    QFile::remove(fuzz.DataFile(cErrorLog::FileName));
    // The sent items the input made and the reports and the store changed go with the rest.
    const QString sent = root.State().Folders.OutboxDir;
    QDir(sent).removeRecursively();
    QDir().mkpath(sent);
    engine.Session().Reset();
}
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    static FuzzRoot root;
    Fuzz = &root;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    AppRoot &root = Fuzz->Root();
    CommandEngine &engine = root.Engine();
    CSession &session = engine.Session();

    const unsigned selector = size > 0 ? data[0] : 0;
    const QString lineEnd = QLatin1String(LineEnds[selector % std::size(LineEnds)]);
    const QString prompt = QLatin1String(Prompts[selector / std::size(LineEnds) % std::size(Prompts)]);
    // The handler's own format, since the engine's learns only from a live link.
    ReplyFormat format;
    if (!lineEnd.isEmpty())
        format.LearnFrom(QStringLiteral("st -l") + lineEnd);
    format.SetLastPrompt(prompt);
    CInfo info({root.ErrorQueue(), root.InfoLog(), root.Status(), root.Clock()}, session, format);
    info.SetReportRoutes(ReplyRoutes::ReportTable(root));

    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString text = TextCodec::Decode(bytes);
    QFile index(OutboxIndex::PathIn(root.State().Folders.OutboxDir));
    if (index.open(QIODevice::WriteOnly))
        index.write(bytes);
    index.close();
    // Before the line ending is learnt an echo still ends in the usual CR LF.
    const QString echoEnd = lineEnd.isEmpty() ? QStringLiteral("\r\n") : lineEnd;
    for (const QString &reply : {text, QStringLiteral("st -l") + echoEnd + text + prompt}) {
        // The identity first: the handler's choices depend on the model it names.
        TransceiverIdentification::ParseSoftwareVersion(reply, session);
        TransceiverIdentification::DecodeIdentity(reply, session);
        ParseStatusReplies(reply, format, session);
        // As the program reads the status poll's reply: the sent items once for all its reports.
        const cOutBox::Batch batch(root.SentItems());
        info.CheckInfos(reply);
        info.CheckErrors(reply);
    }
    ReadIndexLines(text);
    UseSentItems(root, text, selector);
    ParseFetchReplies(text, text, text, format);
    ParseFetchReplies(QStringLiteral("ls IN.*") + echoEnd + text + prompt, QStringLiteral("st -r") + echoEnd + text + prompt,
                      QStringLiteral("ty IN.001 -b -k") + echoEnd + text + prompt, format);

    DecodePacket(text);
    // The digest of 2013-03-01 14h and "secret", so that the commands are checked too.
    DecodePacket(cRemoteConfig::StartMarkerText + QStringLiteral("b64a26e68de3ca62e95b9e2ce85f572e") + text + cRemoteConfig::EndMarkerText
                 + QStringLiteral("\r\nbody"));

    ClearState(*Fuzz);
    return 0;
}
