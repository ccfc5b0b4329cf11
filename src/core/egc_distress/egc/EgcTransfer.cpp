#include "EgcTransfer.h"

#include "EgcFetch.h"
#include "EgcIndexLine.h"
#include "EgcStore.h"

#include "engine/CommandQueue.h"
#include "engine/ReplyEnvelope.h"
#include "engine/ReplyFormat.h"
#include "session/CSession.h"
#include "status/ReceivedSizeCheck.h"
#include "status/RxErrorCounters.h"

#include "files/DataFolders.h"
#include "files/FreeDiskSpace.h"
#include "l10n/EgcCodeNames.h"
#include "l10n/Localisation.h"
#include "logs/cErrorLog.h"
#include "logs/cErrorQueue.h"
#include "logs/cInfoLog.h"
#include "logs/ErrorReport.h"
#include "settings/AppName.h"
#include "settings/UserSettings.h"
#include "system/Clock.h"
#include "system/StatusText.h"
#include "text/Conversions.h"
#include "text/FormatMsg.h"
#include "text/LesHelpers.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

namespace
{
using TextHelpers::CrLf;

const QString Info = QStringLiteral("Info");
const QString MightNotHaveSaved = QStringLiteral("Due to this error, Brevanto might not have saved the EGC.");
constexpr qsizetype ShortestReply = 11;   // an echo of "ty EGC.nnn" and no more
constexpr int EnidService = 33;
constexpr int UrgentPriority = 2;
constexpr int DistressPriority = 3;
constexpr qint32 LowDiskKB = 512;
// The program's own info-log code for an EGC deleted to make room, beside the in-harbour
// button's 10000.
constexpr qint16 EgcDeletedForSpace = 10001;

enum TextId
{
    EgcsStoredAgain = 4004,
    EgcDeletedForSpaceLine = 4012,
    EgcsDeletedForSpace = 4013,
    KeptOnTransceiver = 4321
};

bool RaisesAlarm(const EgcLogEntry &egc)
{
    return egc.Priority == UrgentPriority || egc.Priority == DistressPriority;
}

// The first line the transceiver wrote after the echo.
QString FirstOutputLine(const QString &reply)
{
    return reply.section(u'\n', 1, 1).trimmed();
}
}

EgcTransfer::EgcTransfer(Services services, CSession &session, CommandQueue &queue, const ReplyFormat &format, EgcFetch &fetch)
    : m_services(services), m_session(session), m_queue(queue), m_format(format), m_fetch(fetch),
      m_standInWindows(services.messages), m_windows(&m_standInWindows),
      m_printer(services.texts, services.messages), m_names(services.clock), m_freeSpace(GetFreeDiskSpaceKB)
{
}

void EgcTransfer::Transfer(const QString &reply)
{
    const QString fileName = reply.mid(3, 7);
    // A reply no longer than the echo carries no file, whole or cut: it is a failed reception.
    if (reply.size() <= ShortestReply) {
        FailedReception(fileName, reply);
        return;
    }
    if (!m_fetch.CheckComplete(reply))
        return;
    if (FirstOutputLine(reply).startsWith(QStringLiteral("ERROR"))) {
        FailedReception(fileName, reply);
        return;
    }
    if (!EgcFetch::IsEgcFileName(fileName)) {
        // Not a file this program asks for: nothing is stored or deleted.
        m_fetch.EndCycleWhenIdle();
        return;
    }
    // The broadcast is the listed number of bytes; what the transceiver wrote after them is not
    // part of it.
    QString text = ReplyEnvelope::StripReplyEnvelope(reply, m_format.LineEnd(), m_format.ReplyPrompt());
    if (const auto length = m_fetch.ListedTextLength(fileName); length && text.size() > *length)
        text.truncate(*length);

    // A packet is never stored, and its file goes whatever becomes of it, so that it is not
    // fetched again at every status poll.
    if (m_remoteConfig && m_remoteConfig->ExistConfig(text)) {
        if (m_remoteConfig->HandOff(text, PacketOriginOf(fileName)))
            m_windows->UpdateElectronicFormsMenu();
        Delete(fileName);
        m_fetch.EndCycleWhenIdle();
        return;
    }

    const EgcLogEntry egc = LookUp(fileName);
    if (egc.Service == EnidService) {
        m_services.status.ShowStatusText(QStringLiteral("New ENID Downloaded"));
        MoveMark(fileName, egc);
        Delete(fileName);
        return;
    }
    if (AskedAgain(fileName, text.size()))
        return;

    const QString egcDir = m_services.folders.EgcDir;
    EgcStore store(egcDir, m_services.texts, m_services.errorLog, m_storeSteps);
    const QByteArray bytes = TextCodec::Encode(text);
    const QString reception = EgcIndexLine::Text(egc, QString());
    if (store.HoldsEgc(reception, bytes)) {
        // Stored before, but the transceiver never confirmed its delete (a restart or a lost
        // link came in between): only the delete is asked for again. The mark never goes
        // back to it.
        const auto listed = m_fetch.ListedFile(fileName);
        if (!listed || m_fetch.Mark().IsNewer(*listed))
            MoveMark(fileName, egc);
        Delete(fileName);
        return;
    }
    MakeRoom(store, egc.Priority);
    const QString diskFile = m_names.MakeDatedFileName(egcDir, EgcIndexLine::Extension);
    if (const auto error = store.Store(diskFile, bytes, EgcIndexLine::Text(egc, diskFile))) {
        // The transceiver keeps its copy; the next cycle tries again. An urgent or distress
        // broadcast sounds its alarm all the same, once: the crew must hear of it even when
        // its text cannot be kept.
        ReportStoreError(*error, diskFile);
        if (RaisesAlarm(egc) && !m_alarmedUnstored.contains(reception)) {
            m_alarmedUnstored.insert(reception);
            m_windows->RaiseEgcAlarm();
        }
        m_fetch.HoldMark();
        m_fetch.EndCycleWhenIdle();
        return;
    }
    if (!m_fetch.IsLogLoaded())
        m_unknownLines.insert(diskFile);
    if (m_storeFailure.Recovered())
        m_services.messages.PostMessageBox(m_services.texts.LoadResString(EgcsStoredAgain), Info);

    Announce(egc, diskFile, reception);
    MoveMark(fileName, egc);
    Delete(fileName);
    // The stored text has no echo line: it is printed whole.
    if (PrintingWanted())
        m_printer.PrintStoredText(text);
}

void EgcTransfer::Completed(const QStringList &diskFiles)
{
    for (const QString &diskFile : diskFiles)
        m_unknownLines.remove(diskFile);
}

// An error in place of the file, or nothing at all: nothing is stored and the mark stays
// before the file, so the next cycle asks for it again.
void EgcTransfer::FailedReception(const QString &fileName, const QString &reply)
{
    if (EgcFetch::IsEgcFileName(fileName)) {
        RxErrorCounters(m_services.user).IncRxErrorCount(RxErrorCounters::EgcFiles, Conversions::LeadingInteger(fileName.right(3)));
        m_services.errorLog.AddLine(fileName + QStringLiteral(" not received: ") + FirstOutputLine(reply));
    }
    m_fetch.HoldMark();
    m_fetch.EndCycleWhenIdle();
}

PacketOrigin EgcTransfer::PacketOriginOf(const QString &fileName) const
{
    PacketOrigin origin{fileName, {}, {}};
    if (const auto logged = m_fetch.LoggedReception(fileName)) {
        QString les = QString::number(logged->LES);
        origin.les = LesHelpers::FormatLesCode(les);
        origin.reference = QString::number(logged->MsgSeq);
    }
    return origin;
}

// The log's line for the file. Without a log the index lines written meanwhile are completed
// once one arrives; without a line, what the listing knows stands in.
EgcLogEntry EgcTransfer::LookUp(const QString &fileName)
{
    if (m_fetch.IsLogLoaded()) {
        if (const auto logged = m_fetch.LoggedReception(fileName))
            return *logged;
    } else {
        m_fetch.SetUpdateEgcLog(true);
        m_queue.SendCommand(QStringLiteral("st -e"), true, true);
    }
    EgcLogEntry unknown;
    unknown.FileName = fileName;
    if (const auto listed = m_fetch.ListedFile(fileName)) {
        unknown.Date = listed->Date();
        unknown.Time = listed->Time();
        unknown.Size = listed->Size;
    }
    return unknown;
}

// Whether the text came back shorter than listed and is asked for again; the reply is then
// dropped. Units of models 1 and 6 list no exact sizes.
bool EgcTransfer::AskedAgain(const QString &fileName, qsizetype received)
{
    const auto listed = m_fetch.ListedFile(fileName);
    const int model = m_session.ProductModel();
    if (model == 1 || model == 6 || !listed)
        return false;
    RxErrorCounters counters(m_services.user);
    const qint64 expected = qint64(listed->Size) + (m_simulateRxError ? 1 : 0);
    const ReceivedSizeCheck::Outcome outcome = ReceivedSizeCheck::Check(counters, RxErrorCounters::EgcFiles,
                                                                        fileName.right(3), received, expected);
    if (outcome.verdict == ReceivedSizeCheck::Verdict::AskAgain) {
        m_queue.SendCommand(QStringLiteral("ty ") + fileName + QStringLiteral(" -b -k"), false, true);
        return true;
    }
    if (outcome.verdict == ReceivedSizeCheck::Verdict::StoreShort)
        m_services.messages.PostMessageBox(
            FormatMsg(QStringLiteral("The EGC message '%0' was attempted received %1 times, but was received with errors."),
                      {fileName, QString::number(outcome.count)}),
            Info);
    return false;
}

// While the disk is low, the oldest broadcasts of the lowest priorities go, read or not, one at
// a time and never one more urgent than this one; each is named in the info log, and one
// notice tells the operator what went and why. The broadcast is stored whatever room remains.
void EgcTransfer::MakeRoom(EgcStore &store, int priority)
{
    QStringList cleaned;
    for (auto free = m_freeSpace(m_services.folders.EgcDir); free && *free <= LowDiskKB; free = m_freeSpace(m_services.folders.EgcDir)) {
        const auto egc = store.DiskCleanUp(priority);
        if (!egc)
            break;
        const QString named = QStringLiteral("%1 (%2, %3, %4)")
                                  .arg(egc->diskFile, egc->transceiverFile, EgcCodeNames::ConvertEGCPriorityNo(qint16(egc->priority)),
                                       egc->dateTime);
        m_services.infoLog.AddInfo(m_services.clock.Now(), cInfoLog::InfoSeverity, EgcDeletedForSpace,
                                   FormatMsg(m_services.texts.LoadResString(EgcDeletedForSpaceLine), {named, QString::number(LowDiskKB)}));
        cleaned.append(named);
    }
    if (cleaned.isEmpty())
        return;
    m_services.messages.PostMessageBox(
        FormatMsg(m_services.texts.LoadResString(EgcsDeletedForSpace), {QString::number(LowDiskKB), QString::number(cleaned.size())})
            + CrLf + cleaned.join(CrLf),
        Info);
    if (m_windows->EgcListShown())
        m_windows->ReloadEgcList();
}

// A broadcast whose alarm was raised while it could not be stored does not sound it again.
void EgcTransfer::Announce(const EgcLogEntry &egc, const QString &diskFile, const QString &reception)
{
    if (m_windows->EgcListShown())
        m_windows->AddEgcRow(EgcEntry::Of(egc, diskFile));
    if (RaisesAlarm(egc) && !m_alarmedUnstored.remove(reception))
        m_windows->RaiseEgcAlarm();
}

void EgcTransfer::MoveMark(const QString &fileName, const EgcLogEntry &egc)
{
    if (!m_fetch.MarkHeld())
        m_fetch.Mark().Move(fileName.right(3), egc.Date, egc.Time);
}

void EgcTransfer::Delete(const QString &fileName)
{
    m_queue.SendCommand(QStringLiteral("delete ") + fileName, true, false);
    m_fetch.MarkStored(fileName);
}

// Units with their own printer port hand received EGCs to the PC's printer when asked to.
bool EgcTransfer::PrintingWanted() const
{
    if (!m_session.Is6450Or6470Family())
        return false;
    return m_services.user.ReadNumberSetting(AppName, QStringLiteral("Settings"), QStringLiteral("PrintEgcs"), QStringLiteral("0")) == 1;
}

// A store that fails at every cycle for the same cause says so once, and what becomes of the
// broadcast.
void EgcTransfer::ReportStoreError(const RuntimeError &error, const QString &diskFile)
{
    if (!m_storeFailure.IsNewCause(error))
        return;
    const QString kept = CrLf + m_services.texts.LoadResString(KeptOnTransceiver);
    if (error.IsDiskFull()) {
        m_services.messages.PostMessageBox(
            QStringLiteral("(EGC.Transfer) Error: Not enough disk space.") + CrLf + MightNotHaveSaved + kept, QStringLiteral("Error"));
        return;
    }
    m_services.messages.PostMessageBox(
        ErrorReport::Plain(QStringLiteral("EGC.Transfer"), error) + CrLf
            + ErrorReport::FileErrorText(m_services.texts, error.number, diskFile) + CrLf + MightNotHaveSaved + kept,
        QStringLiteral("Error ") + QString::number(error.number));
}
