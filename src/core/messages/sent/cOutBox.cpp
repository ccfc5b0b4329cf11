#include "cOutBox.h"

#include "files/DataFolders.h"
#include "files/FileLookup.h"
#include "files/WholeFile.h"
#include "files/WorkingFiles.h"
#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "logs/ErrorReport.h"
#include "settings/CConfiguration.h"
#include "system/Clock.h"
#include "text/Conversions.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

#include <QFileInfo>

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

using Line = OutboxIndexLine;
// Fewer fields than this and a line holds no Ref.No. to look up by.
constexpr int LookupFieldCount = 8;

QString StoredField(const QString &text)
{
    return TextHelpers::IndexField(text, Line::Separator);
}

// A matched line takes the new status, and the new Ref.No. unless none is given.
void Move(QStringList &fields, const QString &newRefNo, const QString &newStatus)
{
    if (!newRefNo.isEmpty())
        fields[Line::RefNoField] = StoredField(newRefNo);
    fields[Line::StatusField] = StoredField(newStatus);
}

QByteArray IndexBytes(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += TextCodec::Encode(line) + QByteArrayLiteral("\r\n");
    return bytes;
}
}

cOutBox::cOutBox(Services services, QObject *parent) : QObject(parent), m_services(services) {}

QString cOutBox::IndexPath() const
{
    const QString &folder = m_services.folders.OutboxDir;
    return folder.isEmpty() ? QString() : FileLookup::ResolveIgnoringCase(folder, IndexFileName);
}

cOutBox::IndexRead cOutBox::ReadIndex() const
{
    const IndexText read = ReadIndexText();
    return {TextHelpers::FileLines(read.text), read.error};
}

cOutBox::IndexText cOutBox::ReadIndexText() const
{
    const QString path = IndexPath();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};
    const WholeFile::ReadResult read = WholeFile::Load(path);
    if (read.error)
        return {{}, read.error};
    return {TextCodec::Decode(read.contents), std::nullopt};
}

int cOutBox::Rewrite(const std::function<bool(QStringList &fields)> &change, bool all, int errorTextId)
{
    const QString path = IndexPath();
    const IndexRead read = ReadIndex();
    if (read.error) {
        ShowError(errorTextId, *read.error, path);
        return 0;
    }
    int count = 0;
    QStringList kept;
    for (const QString &line : read.lines) {
        if (line.isEmpty())
            continue;
        QStringList fields = line.split(Line::Separator);
        if ((!all && count >= 1) || fields.size() < Line::UpdatableFieldCount || !change(fields)) {
            kept.append(line);
            continue;
        }
        ++count;
        kept.append(fields.join(Line::Separator));
    }
    if (count == 0)
        return 0;
    const QByteArray bytes = IndexBytes(kept);
    // A count that changes nothing leaves the file alone.
    if (bytes == IndexBytes(read.lines))
        return count;
    if (const auto error = WholeFile::Save(path, bytes)) {
        ShowError(errorTextId, *error, path);
        return 0;
    }
    emit SentItemsChanged();
    return count;
}

int cOutBox::UpdateOutBox(const QString &les, const QString &refNo, const QString &oldStatus, const QString &newRefNo,
                          const QString &newStatus, bool all)
{
    return Rewrite(
        [&](QStringList &fields) {
            if (fields[Line::RefNoField] != refNo)
                return false;
            if (!les.isEmpty() && Conversions::LeadingNumber(les) != Conversions::LeadingNumber(fields[Line::LesField]))
                return false;
            if (!oldStatus.isEmpty() && fields[Line::StatusField] != oldStatus)
                return false;
            Move(fields, newRefNo, newStatus);
            return true;
        },
        all, UpdateOutBoxFailed);
}

int cOutBox::UpdateOutBoxFile(const QString &fileName, const QString &newRefNo, const QString &newStatus, bool)
{
    return Rewrite(
        [&](QStringList &fields) {
            if (fields[Line::FileNameField] != fileName)
                return false;
            Move(fields, newRefNo, newStatus);
            return true;
        },
        true, UpdateOutBoxFileFailed);
}

int cOutBox::UpdateOutBoxWhere(const std::function<bool(const QStringList &fields)> &match, const QString &newStatus,
                               const QString &newRefNo)
{
    return Rewrite(
        [&](QStringList &fields) {
            if (!match(fields))
                return false;
            Move(fields, newRefNo, newStatus);
            return true;
        },
        true, UpdateOutBoxFailed);
}

QString cOutBox::GetIndexValue(int keyField, const QString &key, int valueField)
{
    for (const QString &line : ReadIndex().lines) {
        const QStringList fields = line.split(Line::Separator);
        if (fields.size() < LookupFieldCount || keyField < 0 || keyField >= fields.size()
            || TextHelpers::TrimBlanks(fields[keyField]) != key)
            continue;
        return valueField >= 0 && valueField < fields.size() ? TextHelpers::TrimBlanks(fields[valueField]) : NotFound;
    }
    return NotFound;
}

void cOutBox::AddDistressAlert(quint8 alertStatus)
{
    static const QString statuses[] = {OutboxStatus::Sending, OutboxStatus::ConfOk, OutboxStatus::Failed};
    const QString status = alertStatus >= 1 && alertStatus <= 3 ? statuses[alertStatus - 1] : OutboxStatus::Unknown;
    const CConfiguration &configuration = m_services.configuration;
    const qint16 les = configuration.GetDistressGenLes(configuration.LastOcean());
    if (!SaveMessage(QStringLiteral("Distress Alert"), QStringLiteral("-")))
        return;
    const Line line = Line::DistressAlert(les == 0 ? QStringLiteral("Auto") : QString::number(les), m_services.clock.Now(), status);
    if (const auto error = AppendIndexLine(line)) {
        const Localisation &texts = m_services.texts;
        m_services.messages.PostMessageBox(
            ErrorReport::WithFileExplanation(texts, ErrorReport::Plain(QStringLiteral("cOutBox.AddDistressAlert"), *error),
                                             error->number, IndexPath()),
            texts.LoadResString(ErrorTitle));
    }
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
    if (!EnsureIndex())
        return RuntimeError::FromNumber(RuntimeError::PathNotFound);
    const QString path = IndexPath();
    WholeFile::ReadResult read = WholeFile::Load(path);
    if (read.error)
        return read.error;
    // A last line without its line end (written by hand) is ended first, not joined.
    if (!read.contents.isEmpty() && !read.contents.endsWith('\n'))
        read.contents += QByteArrayLiteral("\r\n");
    if (auto error = WholeFile::Save(path, read.contents + TextCodec::Encode(line.Text()) + QByteArrayLiteral("\r\n")))
        return error;
    emit SentItemsChanged();
    return std::nullopt;
}

QString cOutBox::ReadSentItems()
{
    EnsureIndex();
    const IndexText read = ReadIndexText();
    if (read.error) {
        const Localisation &texts = m_services.texts;
        m_services.messages.PostMessageBox(
            ErrorReport::WithFileExplanation(texts, ErrorReport::Plain(QStringLiteral("LoadSentItems"), *read.error),
                                             read.error->number, IndexPath()),
            texts.LoadResString(ErrorTitle));
    }
    return read.text;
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
