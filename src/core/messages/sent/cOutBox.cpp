#include "cOutBox.h"

#include "ModemFileName.h"
#include "OutboxStatus.h"
#include "StoredOutboxLine.h"

#include "files/DataFolders.h"
#include "files/FileLookup.h"
#include "files/PlainFileName.h"
#include "files/WholeFile.h"
#include "files/WorkingFiles.h"
#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "logs/ErrorReport.h"
#include "settings/CConfiguration.h"
#include "system/Clock.h"
#include "text/Conversions.h"
#include "text/TextCodec.h"

#include <QFileInfo>

#include <algorithm>

namespace
{
enum TextId
{
    ErrorTitle = 2546,
    MessageNotSaved = 2563,
    UpdateOutBoxFileFailed = 2576,
    SaveMessageDiskFull = 2577,
    UpdateOutBoxFailed = 2578,
    SaveMessageFailed = 2579
};

// Written by the program, its "tx" not yet reported on by the transceiver.
bool IsWaiting(const StoredOutboxLine &line)
{
    return line.Status() == OutboxStatus::Initiated && line.RefNo() == OutboxStatus::None;
}

// A distress alert's status by the transceiver's alert status: 1 under way, 2 acknowledged,
// 3 failed.
QString AlertStatusText(quint8 alertStatus)
{
    static const QString statuses[] = {OutboxStatus::Sending, OutboxStatus::ConfOk, OutboxStatus::Failed};
    return alertStatus >= 1 && alertStatus <= 3 ? statuses[alertStatus - 1] : OutboxStatus::Unknown;
}
}

cOutBox::Batch::Batch(cOutBox &outbox) : m_outbox(outbox)
{
    ++m_outbox.m_batches;
}

cOutBox::Batch::~Batch()
{
    m_outbox.EndBatch();
}

cOutBox::cOutBox(Services services, QObject *parent)
    : QObject(parent), m_services(services), m_transmits(m_services.folders.OutboxDir)
{
}

cOutBox::~cOutBox() = default;

QString cOutBox::IndexPath() const
{
    return OutboxIndex::PathIn(m_services.folders.OutboxDir);
}

OutboxIndex *cOutBox::Open(int errorTextId)
{
    if (m_index)
        return &*m_index;
    OutboxIndex index(IndexPath(), m_services.texts.TextCodePage());
    if (const auto error = index.Load()) {
        ShowError(errorTextId, *error, index.Path());
        return nullptr;
    }
    m_index = std::move(index);
    return &*m_index;
}

std::optional<RuntimeError> cOutBox::Close(const std::function<void(const RuntimeError &error)> &reportLater)
{
    if (m_batches > 0) {
        if (!m_reportBatchFailure)
            m_reportBatchFailure = reportLater;
        return std::nullopt;
    }
    OutboxIndex index = std::move(*m_index);
    m_index.reset();
    if (!index.Changed())
        return std::nullopt;
    if (auto error = index.Save())
        return error;
    emit SentItemsChanged();
    return std::nullopt;
}

void cOutBox::EndBatch()
{
    if (--m_batches > 0)
        return;
    std::optional<OutboxIndex> index = std::move(m_index);
    m_index.reset();
    const auto report = std::move(m_reportBatchFailure);
    m_reportBatchFailure = {};
    if (!index || !index->Changed())
        return;
    if (const auto error = index->Save()) {
        if (report)
            report(*error);
        return;
    }
    emit SentItemsChanged();
}

int cOutBox::Rewrite(const std::function<int(OutboxIndex &index)> &update, int errorTextId)
{
    OutboxIndex *index = Open(errorTextId);
    if (!index)
        return 0;
    const int count = update(*index);
    const QString path = index->Path();
    const auto report = [this, errorTextId, path](const RuntimeError &error) { ShowError(errorTextId, error, path); };
    if (const auto error = Close(report)) {
        report(*error);
        return 0;
    }
    return count;
}

int cOutBox::UpdateOutBox(const QString &les, const QString &refNo, const QString &oldStatus, const QString &newRefNo,
                          const QString &newStatus, bool all)
{
    const OutboxIndex::Change change = [&](const StoredOutboxLine &line) -> std::optional<QString> {
        if (line.RefNo() != refNo)
            return std::nullopt;
        if (!les.isEmpty() && Conversions::LeadingNumber(les) != Conversions::LeadingNumber(line.Les().toString()))
            return std::nullopt;
        if (!oldStatus.isEmpty() && line.Status() != oldStatus)
            return std::nullopt;
        return line.WithRefNoAndStatus(newRefNo, newStatus);
    };
    return Rewrite([&](OutboxIndex &index) { return index.UpdateByRefNo(refNo, change, all); }, UpdateOutBoxFailed);
}

int cOutBox::UpdateOutBoxFile(const QString &fileName, const QString &newRefNo, const QString &newStatus, bool)
{
    const OutboxIndex::Change change = [&](const StoredOutboxLine &line) -> std::optional<QString> {
        if (line.FileName() != fileName)
            return std::nullopt;
        return line.WithRefNoAndStatus(newRefNo, newStatus);
    };
    return Rewrite([&](OutboxIndex &index) { return index.Update(change, true); }, UpdateOutBoxFileFailed);
}

int cOutBox::UpdateOutBoxWhere(const std::function<bool(const StoredOutboxLine &line)> &match, const QString &newStatus,
                               const QString &newRefNo)
{
    const OutboxIndex::Change change = [&](const StoredOutboxLine &line) -> std::optional<QString> {
        if (!match(line))
            return std::nullopt;
        return line.WithRefNoAndStatus(newRefNo, newStatus);
    };
    return Rewrite([&](OutboxIndex &index) { return index.Update(change, true); }, UpdateOutBoxFailed);
}

std::optional<RuntimeError> cOutBox::MarkTransmitWritten(const QString &modemFileName)
{
    return m_transmits.NoteWritten(modemFileName);
}

std::optional<RuntimeError> cOutBox::MarkTransmitAccepted(const QString &modemFileName)
{
    return m_transmits.NoteAnswered(modemFileName);
}

TransmitNotes::Stage cOutBox::TransmitStage(const QString &modemFileName)
{
    return m_transmits.StageOf(modemFileName);
}

bool cOutBox::FollowedSinceTransmit(const StoredOutboxLine &line)
{
    return IsWaiting(line) && m_transmits.FollowedSinceWritten(ModemFileName(line.FileName().toString()));
}

cOutBox::ReportPlacement cOutBox::UpdateTakenLine(const QString &les, const QString &unitFile, const QString &record)
{
    return Place([&](OutboxIndex &index) { return ReportedLines::OfTakenReport(index, m_transmits, les, record); },
                 [&](const StoredOutboxLine &line) -> std::optional<QString> {
                     return line.WithRefNoAndStatus(unitFile, OutboxStatus::Sending);
                 });
}

cOutBox::ReportPlacement cOutBox::UpdateLineOfUnitFile(const QString &les, const QString &unitFile, const OutboxIndex::Change &change)
{
    return Place([&](OutboxIndex &index) { return ReportedLines::OfUnitFile(index, m_transmits, les, unitFile); }, change);
}

cOutBox::ReportPlacement cOutBox::Place(const std::function<ReportedLines::Match(OutboxIndex &index)> &match,
                                        const OutboxIndex::Change &change)
{
    ReportPlacement placement;
    placement.changed = Rewrite(
        [&](OutboxIndex &index) {
            const ReportedLines::Match found = match(index);
            for (const int line : found.couldBe)
                placement.couldBe.append(index.Line(line).FileName().toString());
            return found.line ? index.UpdateLine(*found.line, change) : 0;
        },
        UpdateOutBoxFailed);
    return placement;
}

int cOutBox::UpdateUntransmitted(const QString &newStatus)
{
    bool read = false;
    int untransmitted = 0;
    QSet<QString> waitingWritten;
    const OutboxIndex::Change change = [&](const StoredOutboxLine &line) -> std::optional<QString> {
        if (!IsWaiting(line))
            return std::nullopt;
        if (const QString modem = ModemFileName(line.FileName().toString());
            m_transmits.StageOf(modem) != TransmitNotes::Stage::NotWritten) {
            waitingWritten.insert(modem);
            return std::nullopt;
        }
        ++untransmitted;
        if (newStatus == OutboxStatus::Initiated)
            return std::nullopt;
        return line.WithRefNoAndStatus({}, newStatus);
    };
    Rewrite(
        [&](OutboxIndex &index) {
            read = true;
            return index.UpdateByRefNo(OutboxStatus::None, change, true);
        },
        UpdateOutBoxFailed);
    // Only an index that was read says which names are still wanted.
    if (read)
        m_transmits.KeepOnly(waitingWritten);
    return untransmitted;
}

QString cOutBox::GetIndexValue(int keyField, const QString &key, int valueField)
{
    OutboxIndex *index = Open(UpdateOutBoxFailed);
    if (!index)
        return NotFound;
    const std::optional<QString> value = index->Value(keyField, key, valueField);
    Close({});
    return value.value_or(NotFound);
}

int cOutBox::UpdateDistressAlerts(quint8 alertStatus, bool all)
{
    return UpdateOutBox({}, OutboxStatus::DistressAlertRefNo, OutboxStatus::Sending, {}, AlertStatusText(alertStatus), all);
}

void cOutBox::AddDistressAlert(quint8 alertStatus)
{
    const CConfiguration &configuration = m_services.configuration;
    const qint16 les = configuration.GetDistressGenLes(configuration.LastOcean());
    if (!SaveMessage(QStringLiteral("Distress Alert"), OutboxIndexLine::DistressAlertFileName))
        return;
    const OutboxIndexLine line = OutboxIndexLine::DistressAlert(les == 0 ? QStringLiteral("Auto") : QString::number(les),
                                                               m_services.clock.Now(), AlertStatusText(alertStatus));
    if (const auto error = AppendIndexLine(line))
        PostAppendError(*error);
}

void cOutBox::PostAppendError(const RuntimeError &error) const
{
    const Localisation &texts = m_services.texts;
    m_services.messages.PostMessageBox(
        ErrorReport::WithFileExplanation(texts, ErrorReport::Plain(texts, QStringLiteral("cOutBox.AddDistressAlert"), error), error.number,
                                         IndexPath()),
        texts.LoadResString(ErrorTitle));
}

bool cOutBox::SaveMessage(const QString &text, const QString &fileName)
{
    const std::optional<RuntimeError> error = EnsureIndex()
        ? WholeFile::Save(FileLookup::ResolveIgnoringCase(m_services.folders.OutboxDir, fileName), TextCodec::Encode(text))
        : RuntimeError::FromNumber(RuntimeError::PathNotFound);
    if (!error)
        return true;
    const Localisation &texts = m_services.texts;
    m_services.messages.PostMessageBox(error->IsDiskFull() ? ErrorReport::DiskFull(texts, SaveMessageDiskFull, MessageNotSaved)
                                                           : ErrorReport::Localised(texts, SaveMessageFailed, *error),
                                       texts.LoadResString(ErrorTitle));
    return false;
}

std::optional<RuntimeError> cOutBox::AppendIndexLine(const OutboxIndexLine &line)
{
    return Append(line, false);
}

std::optional<RuntimeError> cOutBox::AppendIndexLineNow(const OutboxIndexLine &line)
{
    return Append(line, true);
}

std::optional<RuntimeError> cOutBox::Append(const OutboxIndexLine &line, bool now)
{
    if (!EnsureIndex())
        return RuntimeError::FromNumber(RuntimeError::PathNotFound);
    // A folder made again elsewhere holds another index than the one the batch read.
    if (m_index && m_index->Path() != IndexPath())
        m_index.reset();
    OutboxIndex *index = Open(UpdateOutBoxFailed);
    if (!index)
        return RuntimeError::FromNumber(RuntimeError::PathNotFound);
    index->Append(line);
    if (m_batches == 0 || !now)
        return Close([this](const RuntimeError &error) { PostAppendError(error); });
    if (auto error = index->Save()) {
        index->Remove(line.FileName);
        return error;
    }
    emit SentItemsChanged();
    return std::nullopt;
}

std::optional<RuntimeError> cOutBox::DeleteMessage(const QString &fileName)
{
    const QString &folder = m_services.folders.OutboxDir;
    if (fileName.isEmpty() || folder.isEmpty())
        return std::nullopt;
    // The name comes from the index, which anyone may have edited: only a file of the folder
    // itself goes, and a line naming anything else stays to be looked at.
    if (!PlainFileName::Is(fileName))
        return PlainFileName::NotInFolder(fileName);
    OutboxIndex index(IndexPath(), m_services.texts.TextCodePage());
    if (const auto error = index.Load())
        return error;
    // The list the user deletes from takes away its own row.
    if (index.Remove(fileName))
        if (const auto error = index.Save())
            return error;
    return WholeFile::Remove(FileLookup::ResolveIgnoringCase(folder, fileName));
}

QString cOutBox::ReadSentItems()
{
    EnsureIndex();
    OutboxIndex index(IndexPath(), m_services.texts.TextCodePage());
    if (const auto error = index.Load()) {
        const Localisation &texts = m_services.texts;
        m_services.messages.PostMessageBox(
            ErrorReport::WithFileExplanation(texts, ErrorReport::Plain(texts, QStringLiteral("LoadSentItems"), *error), error->number,
                                             index.Path()),
            texts.LoadResString(ErrorTitle));
    }
    return index.Text();
}

bool cOutBox::EnsureIndex()
{
    const QString &folder = m_services.folders.OutboxDir;
    if (folder.isEmpty() || !QFileInfo(folder).isDir() || !QFileInfo::exists(IndexPath()))
        m_services.files.CheckOutboxFolder(m_services.folders);
    return QFileInfo(IndexPath()).isFile();
}

void cOutBox::ShowError(int errorTextId, const RuntimeError &error, const QString &fileName) const
{
    const Localisation &texts = m_services.texts;
    ErrorReport::ShowErrorNow(m_services.prompt,
                              ErrorReport::WithFileExplanation(texts, ErrorReport::Localised(texts, errorTextId, error),
                                                               error.number, fileName),
                              error.number);
}
