#pragma once

#include "SimFile.h"

#include <QList>

// The two layouts in which the transceivers list their files. The program reads both by
// fixed columns and tells them apart by the words " bytes free".
enum class ListingStyle
{
    // Name in columns 1-8, extension 10-12, size 18-22, "yy-mm-dd" 25-32, "hh:mm" 35-39;
    // a last line ends in " bytes free".
    BytesFree,
    // Name right-aligned in columns 1-17 (its point in column 14), "yy-mm-dd" 37-44,
    // "hh:mm" 47-51, the size from column 52, then " bytes".
    Bytes
};

namespace DirectoryListing
{
QList<QByteArray> Render(ListingStyle style, const QList<SimFile> &files, qint64 freeBytes);
}
