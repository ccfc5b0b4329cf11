/*
 * Converts the lines of a listing into file entries, sets the unreadable ones aside and sorts the
 * rest oldest first, the order in which they are fetched.
 */
#include "EgcFileListing.h"

#include "engine/FileListing.h"

#include "text/Conversions.h"

#include <algorithm>

EgcFileListing::Decoded EgcFileListing::DecodeEGCFileList(const QString &reply)
{
    Decoded decoded;
    for (const FileListing::FileLine &line : FileListing::ReadFileLines(reply)) {
        if (line.Failed()) {
            decoded.damagedLines.append(line.text);
            continue;
        }
        const ListedFile &file = line.file;
        EgcFileListEntry entry;
        entry.Name = file.Number.isEmpty() ? file.Prefix : file.Prefix + u'.' + file.Number;
        entry.Seq = Conversions::LeadingInteger(file.Number);
        entry.Size = file.Size;
        entry.FileDate = file.FileDate;
        decoded.files.append(entry);
    }
    // Equal entries keep their listing order.
    std::stable_sort(decoded.files.begin(), decoded.files.end(), [](const EgcFileListEntry &a, const EgcFileListEntry &b) {
        // The number decides only between equal times: 007 of 09:41 comes before 002 of 09:50, but
        // after 002 of 09:41.
        return a.FileDate != b.FileDate ? a.FileDate < b.FileDate : a.Seq < b.Seq;
    });
    return decoded;
}
