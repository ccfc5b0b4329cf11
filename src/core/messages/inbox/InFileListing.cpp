#include "InFileListing.h"

ListingParse<InFileEntry> InFileListing::ParseInFileList(const QString &reply)
{
    ListingParse<InFileEntry> result;
    for (const FileListing::FileLine &line : FileListing::ReadFileLines(reply)) {
        result.Next() = line.file;
        result.errorNumber = line.errorNumber;
        if (result.Failed())
            break;
    }
    return result;
}
