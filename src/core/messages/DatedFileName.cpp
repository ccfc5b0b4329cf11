#include "DatedFileName.h"

#include "app/Clock.h"
#include "app/PathHelpers.h"

#include <QFileInfo>

QString DatedFileName::MakeDatedFileName(const QString &folder, const QString &extension, const IClock &clock)
{
    const QString day = clock.Now().toString(QStringLiteral("yyMMdd"));
    const QString base = PathHelpers::AddBackslash(folder);
    // The counter has no upper limit: a folder never runs out of names.
    for (qint64 counter = 1;; ++counter) {
        const QString name = day + QString::number(counter).rightJustified(2, u'0') + u'.' + extension;
        if (!QFileInfo::exists(base + name))
            return name;
    }
}
