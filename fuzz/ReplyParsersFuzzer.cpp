// Feeds arbitrary transceiver output to the reply parsers and to the INFO/ERROR handler.
// Each input goes in twice: as the whole reply, and as the lines of a status-poll reply
// between an echo and a prompt, the shape the handlers normally see. The first byte also
// picks the line ending learnt and the prompt, so that every reply shape is reached.

#include "FuzzRoot.h"

#include "status/CInfo.h"
#include "status/StatusReplyParsers.h"
#include "status/StatusReport.h"
#include "status/TransceiverIdentification.h"

#include "text/TextCodec.h"

#include <QCoreApplication>
#include <QFile>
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
    CInfo info({root.Settings(), root.User(), root.Texts(), root.ErrorQueue(), root.InfoLog(), root.Status(), root.Clock()},
               session, engine.Queue(), format);

    const QString text = TextCodec::Decode(QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    const QString echo = QStringLiteral("st -l") + (lineEnd.isEmpty() ? QStringLiteral("\r\n") : lineEnd);
    for (const QString &reply : {text, echo + text + prompt}) {
        // The identity first: the handler's choices depend on the model it names.
        TransceiverIdentification::ParseSoftwareVersion(reply, session);
        TransceiverIdentification::DecodeIdentity(reply, session);
        ParseStatusReplies(reply, format, session);
        info.CheckInfos(reply);
        info.CheckErrors(reply);
    }

    ClearState(*Fuzz);
    return 0;
}
