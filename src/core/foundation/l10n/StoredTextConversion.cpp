/*
 * Works out what a change of code page means for one file without writing anything. CheckFile
 * reads the file with its stamp and passes the bytes to CheckBytes, which ends in no step, a
 * conversion, a setting aside or a list of missing letters. ByPlace then gathers those letters for
 * the message to the crew.
 */
#include "StoredTextConversion.h"

#include "UnstorableText.h"

#include "text/CodePageRecode.h"
#include "text/TextHelpers.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace
{
QString CodePageNumber(CodePage page)
{
    switch (page) {
    case CodePage::Windows1251: return QStringLiteral("1251");
    case CodePage::Dos866: return QStringLiteral("866");
    case CodePage::Windows1252: break;
    }
    return QStringLiteral("1252");
}
}

namespace StoredTextConversion
{
QByteArray Digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256);
}

FileCheck CheckFile(const TextFile &file, CodePage from, CodePage to)
{
    FileStamps::StampedRead read = FileStamps::Read(file.path);
    // A file that does not exist is no error: the empty check has no stamp and no step.
    if (read.missing)
        return {};
    if (read.error) {
        FileCheck check;
        check.error = FileError{file.path, *read.error};
        return check;
    }
    return CheckBytes(file, std::move(read.contents), read.stamp, from, to);
}

FileCheck CheckBytes(const TextFile &file, QByteArray contents, const FileStamp &stamp, CodePage from, CodePage to)
{
    FileCheck check;
    check.stamp = stamp;
    // Text of 7 bits is the same in every code page: most files need no more than this look.
    if (std::all_of(contents.cbegin(), contents.cend(), [](char c) { return uchar(c) < 0x80; }))
        return check;
    // Taken before the contents are moved into the check below.
    const QByteArray oldDigest = Digest(contents);
    if (std::optional<QByteArray> bytes = CodePageRecode::Recode(contents, from, to)) {
        // Bytes above 7 bits can still be the same in both code pages, and then there is nothing
        // to rewrite.
        if (*bytes == contents)
            return check;
        check.step = Step{Step::Kind::Convert, file.path, {}, oldDigest, Digest(*bytes)};
        check.oldBytes = std::move(contents);
        check.newBytes = std::move(*bytes);
        return check;
    }
    if (file.handling == Handling::ConvertOrSetAside) {
        // The file keeps its bytes, so the step has no new digest and no letters are reported as
        // missing.
        check.step = Step{Step::Kind::SetAside, file.path, AsideName(file.path, from), oldDigest, {}};
        return check;
    }
    // Recoding failed for the file as a whole; going line by line finds which letters are to blame
    // and where they stand.
    const QStringList lines = TextHelpers::FileLines(TextCodec::Decode(contents, from));
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (const QString letters = TextCodec::Unencodable(lines[i], to); !letters.isEmpty())
            check.missing.append({file.place(lines, i), letters});
    return check;
}

QList<Unholdable> ByPlace(const QList<Missing> &missing)
{
    QList<Unholdable> places;
    // Maps a place's text to its index in the list, which keeps the order of finding that a hash
    // alone would lose. The advice is that of the first find.
    QHash<QString, qsizetype> at;
    for (const Missing &found : missing) {
        const auto known = at.constFind(found.place.text);
        if (known == at.cend()) {
            at.insert(found.place.text, places.size());
            places.append({found.place.text, found.letters, found.place.advice});
        } else {
            places[*known].letters += found.letters;
        }
    }
    // Only now are repeats dropped, since several lines can share a place: "жш" and "ж" become "ж
    // ш".
    for (Unholdable &place : places)
        place.letters = UnstorableText::LetterList(place.letters);
    return places;
}

QString AsideName(const QString &path, CodePage page)
{
    const QFileInfo info(path);
    // Only the last suffix is split off: "a.b.txt" in Windows-1251 gives "a.b-1251.txt".
    const QString stem = info.completeBaseName() + u'-' + CodePageNumber(page);
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    QString aside = info.dir().filePath(stem + suffix);
    // Numbering starts at 2 because the plain name counts as the first.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = info.dir().filePath(QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(suffix));
    return aside;
}
}
