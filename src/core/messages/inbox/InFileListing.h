#pragma once

#include "InFileEntry.h"
#include "ListingParse.h"

#include <QDate>
#include <QString>
#include <optional>

// The transceiver's listing of its received-message files, in either of the two layouts the
// units print: with a " bytes free" summary (fixed columns from the name) or with " bytes"
// after each file (the name right-aligned with its point in column 14). Lines may end in LF,
// CR LF or CR CR LF.
namespace InFileListing
{
ListingParse<InFileEntry> ParseInFileList(const QString &reply);

// A listed "yy-mm-dd" date: two-digit years below 70 are 20yy, the others 19yy. Nothing when
// the text is no date.
std::optional<QDate> ListedDate(const QString &text);
}
