#include "LanguageChangeJournal.h"

#include "LanguageChoice.h"

#include "files/WholeFile.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>

namespace
{
using StoredTextConversion::ConvertedFile;

const QByteArray Magic = QByteArrayLiteral("Brevanto language change 1");
constexpr auto StreamVersion = QDataStream::Qt_6_0;

QByteArray Encoded(int lcid, const QList<ConvertedFile> &files)
{
    QByteArray journal;
    QDataStream out(&journal, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    out << Magic << qint32(lcid) << qint32(files.size());
    for (const ConvertedFile &file : files)
        out << file.path << file.oldDigest << file.bytes;
    return journal;
}

struct Journal
{
    int lcid = 0;
    QList<ConvertedFile> files;
};

std::optional<Journal> Decoded(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(StreamVersion);
    QByteArray magic;
    qint32 lcid = 0;
    qint32 count = 0;
    in >> magic >> lcid >> count;
    if (in.status() != QDataStream::Ok || magic != Magic || count < 0)
        return std::nullopt;
    Journal journal{lcid, {}};
    for (qint32 i = 0; i < count; ++i) {
        ConvertedFile file;
        in >> file.path >> file.oldDigest >> file.bytes;
        if (in.status() != QDataStream::Ok)
            return std::nullopt;
        journal.files.append(file);
    }
    return journal;
}
}

namespace LanguageChangeJournal
{
QString Path(const QString &dataPath)
{
    return QDir(dataPath).filePath(FileName);
}

std::optional<RuntimeError> Begin(const QString &dataPath, int lcid, const QList<ConvertedFile> &files)
{
    return WholeFile::Save(Path(dataPath), Encoded(lcid, files));
}

Completion Complete(const QString &dataPath, int lcid, const QList<ConvertedFile> &files, LanguageChoice &choice)
{
    Completion completion;
    for (const ConvertedFile &file : files) {
        const WholeFile::ReadResult read = WholeFile::Load(file.path);
        if (read.error) {
            if (QFileInfo::exists(file.path))
                completion.unwritten.append({file.path, *read.error});
            continue;
        }
        if (StoredTextConversion::Digest(read.contents) != file.oldDigest)
            continue;
        if (const auto error = WholeFile::Save(file.path, file.bytes))
            completion.unwritten.append({file.path, *error});
    }
    completion.languageStored = choice.Store(lcid, false);
    if (completion.Whole())
        WholeFile::Remove(Path(dataPath));
    return completion;
}

std::optional<Finished> FinishInterrupted(const QString &dataPath, LanguageChoice &choice)
{
    if (!QFileInfo(Path(dataPath)).isFile())
        return std::nullopt;
    const WholeFile::ReadResult read = WholeFile::Load(Path(dataPath));
    if (read.error)
        return std::nullopt;
    const std::optional<Journal> journal = Decoded(read.contents);
    if (!journal)
        return std::nullopt;
    return Finished{journal->lcid, Complete(dataPath, journal->lcid, journal->files, choice)};
}
}
