#pragma once

#include <QString>

// Listing lines laid out column by column as the transceivers print them.
namespace ListingLines
{
// " bytes free" layout: name 1-8, extension 10-12, size 18-22, date 25-32, time 35-39.
inline QString BytesFree(const QString &name, const QString &extension, const QString &size, const QString &date,
                         const QString &time)
{
    return name.leftJustified(8) + u' ' + extension.leftJustified(3) + QStringLiteral("     ") + size.rightJustified(5)
           + QStringLiteral("  ") + date + QStringLiteral("  ") + time;
}

// " bytes" layout: the name right-aligned to column 17, date 37-44, time 47-51, size up to " bytes".
inline QString Bytes(const QString &fileName, const QString &date, const QString &time, const QString &size)
{
    return fileName.rightJustified(17) + QString(19, u' ') + date + QStringLiteral("  ") + time + size.rightJustified(8)
           + QStringLiteral(" bytes");
}

// An In Log line: LES 1-3, priority 8, presentation 10, size 28-32, reference 34-41,
// routing 45-52, file 54-59.
inline QString InLog(const QString &les, int priority, int presentation, const QString &size, const QString &reference,
                     const QString &routing, const QString &fileName)
{
    return les + QStringLiteral("    ") + QString::number(priority) + u' ' + QString::number(presentation)
           + QStringLiteral(" 26-12-13 09:41  ") + size.rightJustified(5) + u' ' + reference.rightJustified(8) + QStringLiteral("   ")
           + routing.leftJustified(8) + u' ' + fileName;
}
}
