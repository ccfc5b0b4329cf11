#pragma once

#include "text/TextCodec.h"

#include <QByteArray>
#include <QString>

// Appending to a file that is opened, written and closed within one call, so no file stays
// open between calls and the user may read or delete it while the program runs.

enum class WhenMissing
{
    Create,   // a missing file is created (its folder must exist)
    Skip      // a missing file is left missing and nothing is written
};

// Appends bytes unchanged; false on any failure (folder missing, disk full, no access).
bool AppendBytesToFile(const QString &path, const QByteArray &bytes, WhenMissing missing = WhenMissing::Create);

// Appends text in the code page, followed by CR LF; false on any failure, which is not
// reported.
bool AppendToFile(const QString &path, const QString &text, CodePage page);
