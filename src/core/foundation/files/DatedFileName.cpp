/*
 * Builds a name from today's date and a counter, trying one number after another until no file in
 * the folder has that stem under any spelling of the extension. The number reached is remembered,
 * so a later call for the same folder, extension and day starts there instead of at 1.
 */
#include "DatedFileName.h"

#include "system/Clock.h"

#include <QDir>
#include <QFileInfo>

namespace
{
// The extension under every mix of capitals and small letters: "in", "In", "iN", "IN".
QStringList Spellings(const QString &extension)
{
    QStringList spellings{extension.toLower()};
    for (qsizetype i = 0; i < extension.size(); ++i) {
        if (extension[i].toUpper() == extension[i].toLower())
            continue;
        // The size is taken before the loop because the list grows inside it: each letter doubles
        // the list, so "in" gives 2 and then 4 spellings.
        const qsizetype known = spellings.size();
        for (qsizetype j = 0; j < known; ++j) {
            QString other = spellings[j];
            other[i] = other[i].toUpper();
            spellings.append(other);
        }
    }
    return spellings;
}

bool Taken(const QDir &folder, const QString &stem, const QStringList &spellings)
{
    return std::any_of(spellings.cbegin(), spellings.cend(),
                       [&](const QString &extension) { return QFileInfo::exists(folder.filePath(stem + u'.' + extension)); });
}
}

QString DatedFileName::MakeDatedFileName(const QString &folder, const QString &extension)
{
    const QString day = m_clock.Now().toString(QStringLiteral("yyMMdd"));
    const QDir dir(folder);
    const QStringList spellings = Spellings(extension);
    const QString key = dir.absolutePath() + u'\n' + extension.toLower() + u'\n' + day;
    // The counter has no upper limit: a folder never runs out of names.
    qint64 counter = m_nextCounter.value(key, 1);
    QString stem;
    for (;; ++counter) {
        // Counter 1 gives "01" and 100 gives "100": the padding never cuts digits off.
        stem = day + QString::number(counter).rightJustified(2, u'0');
        if (!Taken(dir, stem, spellings))
            break;
    }
    m_nextCounter.insert(key, counter);
    return stem + u'.' + extension;
}
