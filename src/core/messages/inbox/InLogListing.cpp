/*
 * Reads the In Log into entries by fixed columns. Unlike the reading of the file listing, it stops
 * at the first line with a number that does not fit, and returns the error together with what was
 * read before it.
 */
#include "InLogListing.h"

#include "logs/RuntimeError.h"
#include "text/Conversions.h"
#include "text/TextHelpers.h"

#include <limits>

using TextHelpers::Columns;

namespace
{
// The leading number of a field; false when it does not fit the field.
template <typename Number>
bool ReadNumber(const QString &text, Number &field)
{
    // The limits come from the field's own type, so the cast below cannot wrap. On failure the
    // field keeps its old value.
    const auto value = Conversions::ToWholeNumber(Conversions::LeadingNumber(text), std::numeric_limits<Number>::min(),
                                                  std::numeric_limits<Number>::max());
    if (!value)
        return false;
    field = static_cast<Number>(*value);
    return true;
}
}

ListingParse<InLogEntry> InLogListing::ParseInLog(const QString &reply)
{
    ListingParse<InLogEntry> result;
    for (const QString &line : reply.split(u'\n')) {
        // Skipped before any number is read, so a heading or an empty line cannot raise the error.
        if (!line.contains(QStringLiteral("IN.")))
            continue;
        InLogEntry &entry = result.Next();
        // The first field that fails ends the chain, and those after it keep their 0.
        const bool read = ReadNumber(Columns(line, 1, 3), entry.Les) && ReadNumber(Columns(line, 8, 8), entry.Priority)
                          && ReadNumber(Columns(line, 10, 10), entry.Presentation)
                          && ReadNumber(TextHelpers::TrimBlanks(Columns(line, 28, 32)), entry.Size)
                          && ReadNumber(TextHelpers::TrimBlanks(Columns(line, 34, 41)), entry.Ref);
        if (!read) {
            result.errorNumber = RuntimeError::Overflow;
            return result;
        }
        entry.Routing = TextHelpers::TrimBlanks(Columns(line, 45, 52));
        entry.FileName = Columns(line, 54, 59);
    }
    return result;
}
