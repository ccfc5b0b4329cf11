/*
 * Reads a settings object out of the free text of a reply. Read finds where the listing starts and
 * the operation line after it, then cuts each value out behind a label of fixed length. Every text
 * is required while the two flags are not, and the object is returned only when complete, so a
 * caller gets all the texts or nothing.
 */
#include "MessageReportingSettings.h"

#include "text/TextHelpers.h"

namespace
{
// The labels passed in are each 19 characters long, counting both blanks before "value" and the
// one after "is"; a label of another length would shift the cut.
constexpr int LabelLength = 19;

// The text after a label up to its end word, blanks removed; nothing when either is missing
// or the end word stands inside the label's value start.
std::optional<QString> TextValue(const QString &reply, qsizetype from, const char *label, const char *endWord)
{
    const qsizetype start = reply.indexOf(QLatin1String(label), from, Qt::CaseInsensitive);
    if (start < 0)
        return std::nullopt;
    const qsizetype end = reply.indexOf(QLatin1String(endWord), start, Qt::CaseInsensitive);
    // A missing end word gives -1 and fails here too, while an end word straight after the label
    // passes and yields an empty text.
    if (end < start + LabelLength)
        return std::nullopt;
    return TextHelpers::RemoveSpaces(reply.mid(start + LabelLength, end - start - LabelLength));
}

// A missing label reads as false and does not fail the reply, unlike a missing text.
bool FlagValue(const QString &reply, qsizetype from, const char *label)
{
    const qsizetype start = reply.indexOf(QLatin1String(label), from, Qt::CaseInsensitive);
    return start >= 0 && reply.mid(start + LabelLength, 1) == QLatin1String("1");
}
}

std::optional<MessageReportingSettings> MessageReportingSettings::Read(const QString &reply)
{
    const qsizetype p1 = reply.indexOf(QLatin1String("Illegal argument"), 0, Qt::CaseInsensitive);
    if (p1 < 0)
        return std::nullopt;
    const qsizetype operation = reply.indexOf(QLatin1String("Operation "), p1, Qt::CaseInsensitive);
    const qsizetype p3 = operation < 0 ? -1 : reply.indexOf(QLatin1Char(':'), operation);
    if (p3 < 0)
        return std::nullopt;
    // Ends ten characters after the colon, so an "Operation 1" further down the reply cannot
    // switch Function on.
    const QString block = reply.mid(p1, p3 + 11 - p1);

    MessageReportingSettings s;
    const struct
    {
        const char *label;
        const char *endWord;
        QString *value;
    } texts[] = {
        {"-m (str)  value is ", "Month", &s.MonthText},
        {"-d (str)  value is ", "Month day", &s.DayOfMonthText},
        {"-w (str)  value is ", "Day of week", &s.DayOfWeekText},
        {"-h (str)  value is ", "Hour of day", &s.HourOfDayText},
        {"-u (str)  value is ", "Minute of day", &s.MinuteOfDayText},
        {"-e (str)  value is ", "Message Exten", nullptr},
        {"-p (str)  value is ", "PIN code", &s.PINCodeText},
        {"-a (str)  value is ", "Destination Address", &s.DestinationAddress},
    };
    for (const auto &t : texts) {
        const std::optional<QString> value = TextValue(reply, p1, t.label, t.endWord);
        if (!value)
            return std::nullopt;
        // The -e value must be present like the others, but it has no field and is dropped.
        if (t.value)
            *t.value = *value;
    }
    s.NoPrintCopy = FlagValue(reply, p1, "-n (num)  value is ");
    s.Confirmation = FlagValue(reply, p1, "-v (num)  value is ");
    s.Function = block.contains(QLatin1String("Operation 1"), Qt::CaseInsensitive);
    return s;
}
