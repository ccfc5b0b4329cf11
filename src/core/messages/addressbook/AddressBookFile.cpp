/*
 * Path finds the address file, Read decodes its bytes into lines, and LineFields splits the lines
 * that Read returns.
 */
#include "AddressBookFile.h"

#include "AddressBookLine.h"

#include "files/FileLookup.h"
#include "files/WholeFile.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

namespace AddressBookFile
{
QString Path(const QString &folder)
{
    return FileLookup::ResolveIgnoringCase(folder, FileName);
}

Contents Read(const QString &folder, CodePage page)
{
    const WholeFile::ReadResult read = WholeFile::Load(Path(folder));
    return {TextHelpers::FileLines(TextCodec::Decode(read.contents, page)), read.error};
}

QList<QStringList> LineFields(const QString &folder, CodePage page)
{
    QList<QStringList> fields;
    // The error from Read is dropped here, so a caller that must tell a failed read from an empty
    // file needs Read itself.
    for (const QString &line : Read(folder, page).lines)
        fields.append(AddressBookLine::Fields(line));
    return fields;
}
}
