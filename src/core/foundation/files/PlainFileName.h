#pragma once

#include "logs/RuntimeError.h"

#include <QString>

// The stores' index files name their messages' files, and anyone may have edited them: a file
// is only ever taken as a name inside the store's own folder.
namespace PlainFileName
{
// A name of a file in the folder itself: no path, no control character, not "." or "..".
bool Is(const QString &name);
// What a delete of an index entry naming something else reports: nothing was deleted.
RuntimeError NotInFolder(const QString &name);
}
