#include "EgcStore.h"

#include "EgcIndexLine.h"

#include "files/FileLookup.h"
#include "files/WholeFile.h"
#include "logs/cErrorLog.h"
#include "logs/ErrorReport.h"
#include "text/Conversions.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace
{
constexpr int CenturyPivot = 70;

QStringList PartsOf(const QByteArray &raw)
{
    QString text = TextCodec::Decode(raw);
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    return text.split(u':');
}

// A name that stays inside the folder: no path, no "." or "..".
bool IsBareFileName(const QString &name)
{
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") && !name.contains(u'/')
           && !name.contains(u'\\');
}

QByteArray LineEndOf(const QByteArray &raw)
{
    qsizetype text = raw.size();
    while (text > 0 && (raw[text - 1] == '\n' || raw[text - 1] == '\r'))
        --text;
    return raw.mid(text);
}
}

EgcStore::EgcStore(QString egcDir, const Localisation &texts, cErrorLog &errorLog, IndexedFolder::StepObserver observer)
    : m_folder(std::move(egcDir), IndexFileName, {EgcIndexLine::PartCount, EgcIndexLine::Extension}, std::move(observer)),
      m_texts(texts), m_errorLog(errorLog)
{
}

bool EgcStore::HoldsEgc(const QString &indexLine, const QByteArray &text) const
{
    const QStringList candidates = m_folder.RecentLines(indexLine.section(u':', 0, 0) + u':');
    return std::any_of(candidates.cbegin(), candidates.cend(), [&](const QString &stored) {
        return EgcIndexLine::SameReception(stored, indexLine) && m_folder.FileHolds(IndexedFolder::DiskFileOf(stored), text);
    });
}

EgcStore::IndexLines EgcStore::ReadIndex() const
{
    IndexLines lines;
    const QString path = IndexPath();
    if (!QFileInfo::exists(path))
        return lines;
    WholeFile::ReadResult read = WholeFile::Load(path);
    if (read.error) {
        lines.error = read.error;
        return lines;
    }
    for (qsizetype start = 0; start < read.contents.size();) {
        const qsizetype lf = read.contents.indexOf('\n', start);
        const qsizetype end = lf < 0 ? read.contents.size() : lf + 1;
        lines.raw.append(read.contents.mid(start, end - start));
        start = end;
    }
    return lines;
}

QString EgcStore::FilePath(const QString &diskFile) const
{
    return FileLookup::ResolveIgnoringCase(m_folder.Folder(), diskFile);
}

std::optional<EgcStore::Cleaned> EgcStore::DiskCleanUp(int highestPriority)
{
    for (int priority = 0; priority <= std::min(highestPriority, 3); ++priority)
        if (auto cleaned = Clean(static_cast<quint8>(priority)))
            return cleaned;
    return std::nullopt;
}

std::optional<EgcStore::Cleaned> EgcStore::Clean(quint8 priority)
{
    const auto oldest = OldestOpened(priority);
    if (!oldest || !DeleteEGC(oldest->diskFile))
        return std::nullopt;
    return oldest;
}

QString EgcStore::FindOldestEGC(quint8 priority) const
{
    const auto oldest = OldestOpened(priority);
    return oldest ? oldest->diskFile : QString();
}

std::optional<EgcStore::Cleaned> EgcStore::OldestOpened(quint8 priority) const
{
    std::optional<Cleaned> found;
    QDateTime oldest;
    for (const QByteArray &raw : ReadIndex().raw) {
        const QStringList parts = PartsOf(raw);
        if (parts.size() < EgcIndexLine::PartCount)
            continue;
        const QString linePriority = parts[EgcIndexLine::Priority];
        if (!Conversions::IsNumeric(linePriority) || Conversions::LeadingNumber(linePriority) != priority)
            continue;
        if (parts[EgcIndexLine::ReadMark].trimmed().compare(QStringLiteral("Yes"), Qt::CaseInsensitive) != 0)
            continue;
        QString dateTime = parts[EgcIndexLine::Hour] + u':' + parts[EgcIndexLine::Minute];
        const QString year = dateTime.section(u'-', 0, 0);
        if (Conversions::IsNumeric(year) && Conversions::LeadingNumber(year) >= 0 && Conversions::LeadingNumber(year) < 100)
            dateTime = QString::number(Conversions::FullYear(int(Conversions::LeadingNumber(year)), CenturyPivot))
                       + dateTime.mid(year.size());
        const auto when = EgcIndexLine::ReadDateTime(dateTime);
        if (!when)
            continue;
        if (!found || *when < oldest) {
            oldest = *when;
            found = Cleaned{parts[EgcIndexLine::DiskFile], parts[EgcIndexLine::TransceiverFile], priority, dateTime};
        }
    }
    return found;
}

bool EgcStore::DeleteEGC(const QString &diskFile)
{
    const auto report = [this](const RuntimeError &error) {
        if (error.IsDiskFull())
            return;
        m_errorLog.AddLine(ErrorReport::WithFileExplanation(m_texts, ErrorReport::Plain(QStringLiteral("cEGC.DeleteEGC"), error),
                                                            error.number, ErrorReport::UnknownFileName));
    };
    const IndexLines index = ReadIndex();
    if (index.error) {
        report(*index.error);
        return false;
    }
    bool found = false;
    QByteArray kept;
    for (const QByteArray &raw : index.raw) {
        const QStringList parts = PartsOf(raw);
        if (parts.size() < EgcIndexLine::PartCount)
            continue;
        if (parts[EgcIndexLine::DiskFile] == diskFile)
            found = true;
        else
            kept += raw;
    }
    // The text goes under its working name before its line goes: a crash before the index is
    // written leaves the line, and the start renames the text back; a crash after it leaves no
    // line, and the start removes the text. An index never names a file that is gone.
    const bool bare = IsBareFileName(diskFile);
    const QString path = bare ? FilePath(diskFile) : QString();
    const QString working = path + IndexedFolder::WorkingSuffix;
    const bool parked = found && bare && QFileInfo::exists(path);
    if (parked) {
        QFile::remove(working);
        errno = 0;
        if (!QFile::rename(path, working)) {
            report(RuntimeError::FromErrno(errno, path));
            return false;
        }
    }
    if (found) {
        if (const auto error = WholeFile::Save(IndexPath(), kept)) {
            if (parked)
                QFile::rename(working, path);
            report(*error);
            return false;
        }
    }
    if (bare) {
        QFile text(parked ? working : path);
        errno = 0;
        if (text.exists() && !text.remove()) {
            report(RuntimeError::FromFile(text, errno));
            return false;
        }
    }
    return found;
}

EgcStore::Repair EgcStore::RepairEgcLog(const QSet<QString> &diskFiles, const LogEntryOf &logEntryOf)
{
    using namespace EgcIndexLine;
    Repair repair;
    IndexLines index = ReadIndex();
    if (index.error) {
        repair.error = index.error;
        return repair;
    }
    for (QByteArray &raw : index.raw) {
        QStringList parts = PartsOf(raw);
        if (parts.size() < PartCount || parts[Les] != QStringLiteral("Unk") || !diskFiles.contains(parts[DiskFile]))
            continue;
        const auto entry = logEntryOf(parts[TransceiverFile]);
        if (!entry)
            continue;
        // A line without a listed size was stored as it came; the log must tell that size.
        const QString lineSize = parts[Size];
        const qint64 size = Conversions::IsNumeric(lineSize) && Conversions::LeadingNumber(lineSize) >= 0
                                ? qint64(Conversions::LeadingNumber(lineSize))
                                : QFileInfo(FilePath(parts[DiskFile])).size();
        if (entry->Size != size)
            continue;
        parts[Les] = QString::number(entry->LES);
        parts[Service] = QString::number(entry->Service);
        parts[Priority] = QString::number(entry->Priority);
        parts[Presentation] = QString::number(entry->Presentation);
        const QString dateTime = DateTimeText(*entry);
        parts[Hour] = dateTime.section(u':', 0, 0);
        parts[Minute] = dateTime.section(u':', 1);
        parts[Size] = QString::number(entry->Size);
        parts[MsgSeq] = QString::number(entry->MsgSeq);
        parts[Flags] = TextHelpers::IndexField(entry->Flags, u':');
        raw = TextCodec::Encode(parts.join(u':')) + LineEndOf(raw);
        repair.repaired.append(parts[DiskFile]);
    }
    if (repair.repaired.isEmpty())
        return repair;
    repair.error = WholeFile::Save(IndexPath(), index.raw.join());
    if (repair.error)
        repair.repaired.clear();
    return repair;
}

IndexReadMark::Result EgcStore::MarkRead(const QString &diskFile) const
{
    return IndexReadMark::MarkRead(IndexPath(), diskFile, EgcIndexLine::ReadMark);
}
