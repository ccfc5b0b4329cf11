/*
 * Sorts the lines of a file listing into entries and damaged lines.
 */
#include "InFileListing.h"

InFileListing::Parsed InFileListing::ParseInFileList(const QString &reply)
{
    Parsed result;
    for (const FileListing::FileLine &line : FileListing::ReadFileLines(reply)) {
        if (line.Failed()) {
            if (!result.Failed())
                result.errorNumber = line.errorNumber;
            result.damagedLines.append(line.text);
            continue;
        }
        // Only readable lines get here, so a damaged one takes no entry.
        result.Next() = line.file;
    }
    return result;
}
