#include "StoredTextConversion.h"

#include "UnstorableText.h"

#include "files/WholeFile.h"
#include "text/TextHelpers.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>

namespace StoredTextConversion
{
QByteArray Digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

Plan Prepare(const QList<TextFile> &files, CodePage from, CodePage to)
{
    Plan plan;
    QStringList places;
    QHash<QString, QString> missingAt;   // the letters not held, by place
    QHash<QString, QString> adviceAt;
    for (const TextFile &file : files) {
        if (!QFileInfo(file.path).isFile())
            continue;
        const WholeFile::ReadResult read = WholeFile::Load(file.path);
        if (read.error) {
            plan.readError = FileError{file.path, *read.error};
            return plan;
        }
        const QString text = TextCodec::Decode(read.contents, from);
        if (!TextCodec::Unencodable(text, to).isEmpty()) {
            const QStringList lines = TextHelpers::FileLines(text);
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const QString missing = TextCodec::Unencodable(lines[i], to);
                if (missing.isEmpty())
                    continue;
                const Place place = file.place(lines, i);
                if (!missingAt.contains(place.text))
                    places.append(place.text);
                missingAt[place.text] += missing;
                adviceAt.insert(place.text, place.advice);
            }
            continue;
        }
        const QByteArray bytes = TextCodec::Encode(text, to);
        if (bytes != read.contents)
            plan.files.append({file.path, Digest(read.contents), bytes});
    }
    for (const QString &place : std::as_const(places))
        plan.unholdable.append({place, UnstorableText::LetterList(missingAt.value(place)), adviceAt.value(place)});
    return plan;
}
}
