#pragma once

#include "logs/RuntimeError.h"
#include "text/TextCodec.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// "address.dat" in the address-book folder, read the one way every reader of it must: the
// file found under any spelling of its name, CR LF line ends, its bytes in the code page of
// the interface's language (Windows Cyrillic in Russian, as a Russian installation writes it).
namespace AddressBookFile
{
inline const QString FileName = QStringLiteral("address.dat");

QString Path(const QString &folder);

struct Contents
{
    QStringList lines;
    std::optional<RuntimeError> error;   // a missing file gives no lines and an error
};
Contents Read(const QString &folder, CodePage page);

// The fields of every line, blank lines included, as AddressBookLine splits them; nothing
// when the file cannot be read.
QList<QStringList> LineFields(const QString &folder, CodePage page);
}
