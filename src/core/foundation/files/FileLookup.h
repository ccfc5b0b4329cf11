#pragma once

#include <QString>

// Stored files were named on a file system that ignores letter case ("in.idx" and
// "IN.IDX" are one file). These find the file that is there under any spelling, so one
// file stays on disk; a new file is created under the spelling the caller gives.
namespace FileLookup
{
// The path of the existing entry in folder whose name equals name without regard to case
// (an exact match wins); folder joined with name as given when there is none.
QString ResolveIgnoringCase(const QString &folder, const QString &name);

// The same for a whole path: each missing component is looked up without regard to case.
QString ResolvePathIgnoringCase(const QString &path);
}
