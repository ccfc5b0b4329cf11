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
}
