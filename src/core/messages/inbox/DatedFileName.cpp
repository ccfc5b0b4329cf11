#include "DatedFileName.h"

#include "system/Clock.h"

#include <QDirIterator>
#include <QSet>

QString DatedFileName::MakeDatedFileName(const QString &folder, const QString &extension, const IClock &clock)
{
    const QString day = clock.Now().toString(QStringLiteral("yyMMdd"));
    const QString suffix = u'.' + extension;
    // One pass over the folder instead of one look-up per counter: a busy day's folder holds
    // thousands of names.
    // Names are compared without regard to letter case: a folder copied from or shared with
    // a system that ignores case must not end up with "26121401.IN" beside "26121401.in".
    QSet<QString> taken;
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        const QString name = entries.fileName();
        if (name.startsWith(day) && name.endsWith(suffix, Qt::CaseInsensitive))
            taken.insert(name.toLower());
    }
    // The counter has no upper limit: a folder never runs out of names.
    for (qint64 counter = 1;; ++counter) {
        const QString name = day + QString::number(counter).rightJustified(2, u'0') + suffix;
        if (!taken.contains(name.toLower()))
            return name;
    }
}
