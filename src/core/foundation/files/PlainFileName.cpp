/*
 * Tests a name taken from an index and words the refusal for one that fails.
 */
#include "PlainFileName.h"

#include <algorithm>

bool PlainFileName::Is(const QString &name)
{
    // Both slashes are refused on every platform; a blank, 0x20, passes.
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..")
        && std::none_of(name.cbegin(), name.cend(), [](QChar c) { return c == u'/' || c == u'\\' || c.unicode() < 0x20; });
}

RuntimeError PlainFileName::NotInFolder(const QString &name)
{
    return {RuntimeError::PathNotFound,
            QStringLiteral("The index names \"%1\", which is not a file of this folder: nothing was deleted.").arg(name)};
}
