#include "InMessageTransfer.h"

#include "FetchedFilePrinter.h"
#include "InboxStore.h"
#include "MessageFetch.h"

#include "engine/CommandQueue.h"
#include "engine/ReplyEnvelope.h"
#include "engine/ReplyFormat.h"
#include "session/CSession.h"
#include "status/ReceivedSizeCheck.h"
#include "status/RxErrorCounters.h"

#include "files/DataFolders.h"
#include "l10n/EgcCodeNames.h"
#include "l10n/Localisation.h"
#include "logs/cErrorLog.h"
#include "logs/cErrorQueue.h"
#include "logs/ErrorReport.h"
#include "logs/WriteLogLine.h"
#include "settings/AppName.h"
#include "settings/CConfiguration.h"
#include "settings/UserSettings.h"
#include "text/LesHelpers.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

namespace
{
enum TextId
{
    DistressPriorityMessage = 2254,
    AttemptedReceived = 2540,
    TimesWithErrors = 2541,
    MessageCannotBeSaved = 2753,
    TheMessage = 2831,
    NotFoundInInLog = 2832,
    MightNotHaveSaved = 2833,
    UrgencyPriorityMessage = 2952,
    NewMessageReceived = 2953,
    MessagesStoredAgain = 4005
};

using TextHelpers::CrLf;
const QString Info = QStringLiteral("Info");
constexpr int FileNameLength = 6;   // "IN." and three digits, after "ty "
constexpr int UrgentPriority = 2;
constexpr int DistressPriority = 3;
}

InMessageTransfer::InMessageTransfer(Services services, CSession &session, CommandQueue &queue, const ReplyFormat &format,
                                     MessageFetch &fetch, FetchedFilePrinter &printer)
    : m_services(services), m_session(session), m_queue(queue), m_format(format), m_fetch(fetch), m_printer(printer),
      m_standInWindows(services.messages), m_windows(&m_standInWindows), m_names(services.clock)
{
}

void InMessageTransfer::Transfer_IN_To_PC(const QString &reply)
{
    if (!m_fetch.CheckComplete(reply))
        return;
    const QString fileName = reply.mid(3, FileNameLength);
    if (!MessageFetch::IsInFileName(fileName)) {
        // Not a file this program asks for: nothing is stored or deleted.
        m_fetch.EndCycleWhenIdle();
        return;
    }
    const QString withoutPrompt = reply.chopped(std::min(reply.size(), m_format.ReplyPrompt().size()));

    // A packet is never stored, and its file goes whatever becomes of it, so that it is not
    // fetched again at every status poll.
    if (m_remoteConfig && m_remoteConfig->ExistConfig(withoutPrompt)) {
        if (m_remoteConfig->HandOff(withoutPrompt, PacketOriginOf(fileName)))
            m_windows->UpdateElectronicFormsMenu();
        m_queue.SendCommand(QStringLiteral("delete ") + fileName, false, false);
        m_fetch.MarkStored(fileName);
        m_fetch.EndCycleWhenIdle();
        return;
    }

    const QString fileNumber = fileName.right(3);
    const qsizetype listIndex = MessageFetch::FindInFileEntry(QStringLiteral("IN"), fileNumber, m_fetch.InFileList());
    if (listIndex < 0) {
        // Not asked for by this cycle: nothing is stored or deleted.
        if (PrintingWanted())
            m_printer.Print_Fetched_File(withoutPrompt);
        m_fetch.EndCycleWhenIdle();
        return;
    }

    // The message is the listed number of bytes; what the transceiver wrote after them (a line
    // end, output of its own) is not part of it.
    QString text = ReplyEnvelope::StripReplyEnvelope(reply, m_format.LineEnd(), m_format.ReplyPrompt());
    const qint32 listed = m_fetch.InFileList().at(listIndex).Size;
    if (listed >= 0 && text.size() > listed)
        text.truncate(listed);
    const qint64 expected = qint64(listed) + (m_simulateRxError ? 1 : 0);
    if (CheckSize(fileNumber, fileName, text.size(), expected) == SizeCheck::AskAgain)
        return;

    InboxIndexLine line = IndexLineFor(fileName, text);
    line.FileDate = m_fetch.InFileList().at(listIndex).FileDate;
    const QString inboxDir = m_services.folders.InboxDir;
    InboxStore store(inboxDir, m_storeSteps);
    const QByteArray bytes = TextCodec::Encode(text);
    if (store.HoldsMessage(line, bytes)) {
        // Stored before, but the transceiver never confirmed its delete (a restart or a lost
        // link came in between): only the delete is asked for again.
        m_queue.SendCommand(QStringLiteral("delete ") + fileName, false, false);
        m_fetch.MarkStored(fileName);
        m_fetch.EndCycleWhenIdle();
        return;
    }
    line.DiskFile = m_names.MakeDatedFileName(inboxDir, InboxIndexLine::Extension);
    if (const auto error = store.Store(line.DiskFile, bytes, line.Text())) {
        // The transceiver keeps its copy; the next cycle tries again.
        ReportStoreError(*error);
        m_fetch.EndCycleWhenIdle();
        return;
    }

    if (m_storeFailure.Recovered())
        m_services.messages.PostMessageBox(m_services.texts.LoadResString(MessagesStoredAgain), Info);
    m_queue.SendCommand(QStringLiteral("delete ") + fileName, false, false);
    m_fetch.MarkStored(fileName);
    Announce(line);
    // The stored text has no echo line: it is printed whole.
    if (PrintingWanted())
        m_printer.PrintStoredText(text);
    m_fetch.EndCycleWhenIdle();
}

PacketOrigin InMessageTransfer::PacketOriginOf(const QString &fileName) const
{
    PacketOrigin origin{fileName, {}, {}};
    const qsizetype logIndex = m_fetch.FindInLogEntry(fileName);
    if (logIndex >= 0) {
        const InLogEntry &entry = m_fetch.InLog().at(logIndex);
        QString les = QString::number(entry.Les);
        origin.les = LesHelpers::FormatLesCode(les);
        origin.reference = QString::number(entry.Ref);
    }
    return origin;
}

double InMessageTransfer::NumberSetting(const QString &key, const QString &defaultValue) const
{
    return m_services.user.ReadNumberSetting(AppName, QStringLiteral("Settings"), key, defaultValue);
}

// The index fields from the In Log. A file the In Log does not know is stored all the same,
// with what is known of it, so it is never asked for again and again and never shown.
InboxIndexLine InMessageTransfer::IndexLineFor(const QString &fileName, const QString &text) const
{
    InboxIndexLine line;
    const qsizetype logIndex = m_fetch.FindInLogEntry(fileName);
    if (logIndex < 0) {
        WriteLogLine(m_services.configuration.DataPath(), m_services.texts.LoadResString(NotFoundInInLog), cErrorLog::FileName, true,
                     m_services.texts.TextCodePage());
        line.TransceiverFile = fileName;
        line.Les = QStringLiteral("Unk");
        line.Size = text.size();
        return line;
    }
    const InLogEntry &entry = m_fetch.InLog().at(logIndex);
    QString les = QString::number(entry.Les);
    line.TransceiverFile = entry.FileName;
    line.Les = LesHelpers::FormatLesCode(les);
    line.Priority = entry.Priority;
    line.Presentation = entry.Presentation;
    line.Size = entry.Size;
    line.Reference = QString::number(entry.Ref);
    line.Routing = entry.Routing;
    return line;
}

InMessageTransfer::SizeCheck InMessageTransfer::CheckSize(const QString &fileNumber, const QString &fileName, qsizetype received,
                                                          qint64 expected)
{
    RxErrorCounters counters(m_services.user);
    const ReceivedSizeCheck::Outcome outcome = ReceivedSizeCheck::Check(counters,
                                                                        RxErrorCounters::MessageFiles, fileNumber, received, expected);
    if (outcome.verdict == ReceivedSizeCheck::Verdict::AskAgain) {
        m_queue.SendCommand(QStringLiteral("ty ") + fileName + QStringLiteral(" -b -k"), false, true);
        return SizeCheck::AskAgain;
    }
    if (outcome.verdict == ReceivedSizeCheck::Verdict::StoreShort) {
        const Localisation &texts = m_services.texts;
        m_services.messages.PostMessageBox(texts.LoadResString(TheMessage) + fileName + texts.LoadResString(AttemptedReceived)
                                               + QString::number(outcome.count) + texts.LoadResString(TimesWithErrors),
                                           Info);
    }
    return SizeCheck::Store;
}

void InMessageTransfer::Announce(const InboxIndexLine &line)
{
    if (m_windows->InboxListShown())
        if (const std::optional<InboxEntry> entry = InboxEntry::Of(line))
            m_windows->AddInboxRow(*entry);
    const Localisation &texts = m_services.texts;
    if (line.Priority == UrgentPriority) {
        m_windows->RaisePriorityAlarm(line.Priority, texts.LoadResString(UrgencyPriorityMessage));
        return;
    }
    if (line.Priority == DistressPriority) {
        m_windows->RaisePriorityAlarm(line.Priority, texts.LoadResString(DistressPriorityMessage));
        return;
    }
    m_windows->ShowNewMessageIcon();
    if (NumberSetting(QStringLiteral("NewMessageNotify"), QStringLiteral("1")) != 0)
        m_services.messages.PostMessageBox(texts.LoadResString(NewMessageReceived), Info);
}

// Units with their own printer port hand received texts to the PC's printer when asked to.
bool InMessageTransfer::PrintingWanted() const
{
    if (!m_session.Is6450Or6470Family())
        return false;
    return NumberSetting(QStringLiteral("PrintIncomingMsg"), QStringLiteral("0")) == 1;
}

// A store that fails at every cycle for the same cause says so once.
void InMessageTransfer::ReportStoreError(const RuntimeError &error)
{
    if (!m_storeFailure.IsNewCause(error))
        return;
    const Localisation &texts = m_services.texts;
    if (error.IsDiskFull()) {
        m_services.messages.PostMessageBox(QStringLiteral("(TransferInToPC) Error: Not enough disk space.") + CrLf
                                               + texts.LoadResString(MessageCannotBeSaved),
                                           QStringLiteral("Error"));
        return;
    }
    m_services.messages.PostMessageBox(ErrorReport::Plain(QStringLiteral("Transfer_IN_To_PC"), error) + CrLf
                                           + texts.LoadResString(MightNotHaveSaved),
                                       QStringLiteral("Error ") + QString::number(error.number));
}
