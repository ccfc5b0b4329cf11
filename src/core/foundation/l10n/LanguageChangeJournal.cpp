/*
 * Keeps a language change on the disk as two files in the data folder, a journal of the steps and
 * a plan of the places, and reads them back. Both are data streams that open with a magic text and
 * fixed-width numbers, which lets MarkState overwrite the state in place instead of saving the
 * file again. Reading accepts a file whole or not at all, and turns the first journal format into
 * the present structure. Functions that write return an error, or nothing on success.
 */
#include "LanguageChangeJournal.h"

#include "Localisation.h"

#include "files/FileSync.h"
#include "files/WholeFile.h"
#include "text/CodePageRecode.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace
{
using StoredTextConversion::Step;

// The first version kept each file's new bytes in the journal itself.
const QByteArray FirstMagic = QByteArrayLiteral("Brevanto language change 1");
// Written with its length in front. A change of the layout needs a new text here, since Decoded
// chooses the layout by it.
const QByteArray Magic = QByteArrayLiteral("Brevanto language change 2");
// The first plan had no state.
const QByteArray FirstPlanMagic = QByteArrayLiteral("Brevanto language change plan 1");
const QByteArray PlanMagic = QByteArrayLiteral("Brevanto language change plan 2");
const QString UnreadableName = QStringLiteral("LanguageChange-unreadable");
const QString JournalSuffix = QStringLiteral(".journal");
const QString PlanSuffix = QStringLiteral(".plan");
// Fixed, so that another Qt version reads and writes the same bytes; each stream here has to set
// it before its first value.
constexpr auto StreamVersion = QDataStream::Qt_6_0;

// Serves journals of the first format, which name only the new language: Windows-1251 gives
// Windows-1252, and the other way round.
CodePage OtherPage(CodePage page)
{
    return page == CodePage::Windows1251 ? CodePage::Windows1252 : CodePage::Windows1251;
}

// Asked about numbers read from the disk, before a journal or plan holding them is handed out.
bool IsPage(qint32 page)
{
    return page == qint32(CodePage::Windows1252) || page == qint32(CodePage::Windows1251);
}

// The direction must stay the fourth number after the magic, because PutHeaderNumber finds it by
// that place. Anything added to the header belongs behind it.
QByteArray Encoded(const LanguageChangeJournal::Journal &journal)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    out << Magic << qint32(journal.lcid) << qint32(journal.from) << qint32(journal.to) << qint32(journal.direction)
        << qint32(journal.steps.size());
    for (const Step &step : journal.steps)
        out << qint32(step.kind) << step.path << step.asidePath << step.oldDigest << step.newDigest;
    return bytes;
}

std::optional<LanguageChangeJournal::Journal> Decoded(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(StreamVersion);
    QByteArray magic;
    in >> magic;
    // Declared outside the branches, because the closing check tests both numbers for either
    // format.
    qint32 lcid = 0;
    qint32 count = 0;
    LanguageChangeJournal::Journal journal;
    if (magic == FirstMagic) {
        in >> lcid >> count;
        journal.lcid = lcid;
        journal.to = Localisation::CodePageOf(lcid);
        journal.from = OtherPage(journal.to);
        // Stops at the first failed read, so a damaged, huge count does not keep the loop going;
        // the status is judged at the end.
        for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            Step step;
            QByteArray sha256;
            QByteArray newBytes;
            in >> step.path >> sha256 >> newBytes;
            // The old bytes are the new ones moved back, as the digest it kept confirms.
            const std::optional<QByteArray> oldBytes = CodePageRecode::Recode(newBytes, journal.to, journal.from);
            // When the bytes cannot be moved back or the digest differs, oldDigest stays empty,
            // but the step is kept with its path and new digest.
            if (oldBytes && QCryptographicHash::hash(*oldBytes, QCryptographicHash::Sha256) == sha256)
                step.oldDigest = StoredTextConversion::Digest(*oldBytes);
            step.newDigest = StoredTextConversion::Digest(newBytes);
            journal.steps.append(step);
        }
    } else if (magic == Magic) {
        qint32 from = 0;
        qint32 to = 0;
        qint32 direction = 0;
        in >> lcid >> from >> to >> direction >> count;
        // The range test relies on Forward having the lowest number and Rewritten the highest; a
        // new direction has to lie between them or move these bounds.
        if (!IsPage(from) || !IsPage(to) || direction < qint32(LanguageChangeJournal::Direction::Forward)
            || direction > qint32(LanguageChangeJournal::Direction::Rewritten))
            return std::nullopt;
        journal.lcid = lcid;
        journal.from = CodePage(from);
        journal.to = CodePage(to);
        journal.direction = LanguageChangeJournal::Direction(direction);
        for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            Step step;
            qint32 kind = 0;
            in >> kind >> step.path >> step.asidePath >> step.oldDigest >> step.newDigest;
            if (kind != qint32(Step::Kind::Convert) && kind != qint32(Step::Kind::SetAside))
                return std::nullopt;
            step.kind = Step::Kind(kind);
            journal.steps.append(step);
        }
    } else {
        return std::nullopt;
    }
    // A negative count skips the loops and is caught here. Bytes left over are refused too: with a
    // count of 2 and three steps stored, the stream is not at its end and nothing is returned.
    if (in.status() != QDataStream::Ok || count < 0 || !Localisation::IsSupported(lcid) || !in.atEnd())
        return std::nullopt;
    return journal;
}

// Tells a file that is not there (present false, no error) from one that cannot be read. A folder
// of that name counts as not there.
WholeFile::ReadResult LoadIfPresent(const QString &path, bool &present)
{
    present = QFileInfo(path).isFile();
    return present ? WholeFile::Load(path) : WholeFile::ReadResult{};
}

// Saved whole, and its name forced onto the disk with it.
std::optional<RuntimeError> SaveDurably(const QString &path, const QByteArray &bytes)
{
    if (auto error = WholeFile::Save(path, bytes))
        return error;
    // On failure the new file is already in place, yet an error is returned; Round then does not
    // note the steps as journaled and writes them again next time.
    if (!SyncFolderToDisk(QFileInfo(path).absolutePath()))
        return RuntimeError::FromNumber(RuntimeError::DeviceIoError);
    return std::nullopt;
}

// A number of the stream's header rewritten where it stands: after the magic (its length, then
// its bytes) and the three numbers before it.
std::optional<RuntimeError> PutHeaderNumber(const QString &path, const QByteArray &magic, qint32 value)
{
    QFile file(path);
    // Cleared so that a number left by an earlier call is not reported as this one's cause; the
    // same goes before the write.
    errno = 0;
    // ExistingOnly keeps a missing file from being created with nothing but a number in it.
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return RuntimeError::FromFile(file, errno);
    QDataStream in(&file);
    in.setVersion(StreamVersion);
    QByteArray found;
    in >> found;
    // A journal or plan of the first format has no state in its header, so writing at this place
    // would damage other data.
    if (found != magic)
        return RuntimeError::FromNumber(RuntimeError::InputPastEndOfFile);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    out << value;
    errno = 0;
    // For the journal: 4 bytes of length, 26 of magic and 12 for lcid, from and to put the
    // direction at offset 42. The plan's magic has 31 bytes, so its state is at 47. Four bytes are
    // replaced and the size stays the same. The flush hands them to the system without forcing
    // them onto the disk.
    if (!file.seek(qint64(sizeof(qint32)) + magic.size() + 3 * qint64(sizeof(qint32))) || file.write(bytes) != bytes.size()
        || !file.flush())
        return RuntimeError::FromFile(file, errno);
    return std::nullopt;
}
}

namespace LanguageChangeJournal
{
QString Path(const QString &dataPath)
{
    return QDir(dataPath).filePath(FileName);
}

QString PlanPath(const QString &dataPath)
{
    return QDir(dataPath).filePath(PlanFileName);
}

std::optional<RuntimeError> WritePlan(const QString &dataPath, const Plan &plan)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    // The state is the fourth number here as well, so PutHeaderNumber serves both files.
    out << PlanMagic << qint32(plan.lcid) << qint32(plan.from) << qint32(plan.to) << qint32(plan.state) << plan.settingsPath
        << plan.addressBookPath << plan.outboxFolder;
    // It reaches the disk with the journal, which is forced onto it with its folder; whatever
    // else waits for the disk then is not waited for here.
    return WholeFile::SaveWithoutSync(PlanPath(dataPath), bytes);
}

std::optional<RuntimeError> Write(const QString &dataPath, const Journal &journal, bool durable)
{
    return durable ? SaveDurably(Path(dataPath), Encoded(journal)) : WholeFile::SaveWithoutSync(Path(dataPath), Encoded(journal));
}

std::optional<RuntimeError> MarkState(const QString &dataPath, Direction direction)
{
    // The journal goes first: if its header cannot be changed, the plan is left as it was.
    if (auto error = PutHeaderNumber(Path(dataPath), Magic, qint32(direction)))
        return error;
    // The plan knows no other directions, only whether the files are still being read or all
    // rewritten.
    if (direction != Direction::Rewritten)
        return std::nullopt;
    return PutHeaderNumber(PlanPath(dataPath), PlanMagic, qint32(Plan::State::Rewritten));
}

JournalRead ReadJournal(const QString &dataPath)
{
    JournalRead read;
    const WholeFile::ReadResult file = LoadIfPresent(Path(dataPath), read.present);
    if (!read.present)
        return read;
    if (file.error) {
        read.error = *file.error;
        return read;
    }
    read.journal = Decoded(file.contents);
    // Present with an error and no journal is what makes Resume turn to the plan.
    if (!read.journal)
        read.error = RuntimeError::FromNumber(RuntimeError::InputPastEndOfFile);
    return read;
}

PlanRead ReadPlan(const QString &dataPath)
{
    // No error is kept for a plan: present without a plan means it could not be read or did not
    // pass the checks.
    PlanRead read;
    const WholeFile::ReadResult file = LoadIfPresent(PlanPath(dataPath), read.present);
    if (!read.present || file.error)
        return read;
    QDataStream in(file.contents);
    in.setVersion(StreamVersion);
    QByteArray magic;
    Plan plan;
    qint32 lcid = 0;
    qint32 from = 0;
    qint32 to = 0;
    qint32 state = 0;
    in >> magic >> lcid >> from >> to;
    // The first format goes straight on to the paths; state then stays 0 and passes through the
    // same check below.
    if (magic == PlanMagic)
        in >> state;
    in >> plan.settingsPath >> plan.addressBookPath >> plan.outboxFolder;
    plan.lcid = lcid;
    plan.from = CodePage(from);
    plan.to = CodePage(to);
    plan.state = Plan::State(state);
    // The numbers were converted above unchecked, so the plan is handed out only when all of these
    // hold.
    if (in.status() == QDataStream::Ok && (magic == PlanMagic || magic == FirstPlanMagic) && Localisation::IsSupported(lcid)
        && IsPage(from) && IsPage(to) && (state == qint32(Plan::State::Reading) || state == qint32(Plan::State::Rewritten))
        && in.atEnd())
        read.plan = plan;
    return read;
}

bool Remove(const QString &dataPath)
{
    // The plan goes only after the journal is gone. Cut off between the two, a plan is left alone,
    // which Resume recognises as a leftover when its language is the stored one.
    return !WholeFile::Remove(Path(dataPath)) && !WholeFile::Remove(PlanPath(dataPath));
}

Kept KeepUnreadable(const QString &dataPath)
{
    const QDir folder(dataPath);
    // Returns the new path, or an empty one both when there was no file and when the rename
    // failed.
    const auto keep = [&folder](const QString &path, const QString &suffix) -> QString {
        if (!QFileInfo::exists(path))
            return {};
        QString kept = folder.filePath(UnreadableName + suffix);
        // Earlier kept files are not replaced: after "LanguageChange-unreadable.journal" comes
        // "LanguageChange-unreadable (2).journal", then (3). Plan and journal are numbered
        // separately, so their numbers may differ.
        for (int n = 2; QFileInfo::exists(kept); ++n)
            kept = folder.filePath(QStringLiteral("%1 (%2)%3").arg(UnreadableName).arg(n).arg(suffix));
        return QFile::rename(path, kept) ? kept : QString();
    };
    Kept kept;
    kept.plan = keep(PlanPath(dataPath), PlanSuffix);
    kept.journal = keep(Path(dataPath), JournalSuffix);
    return kept;
}
}
