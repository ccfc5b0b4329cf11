#include "EgcSetupReplies.h"

#include "text/Conversions.h"

namespace
{
const QString ValueIs = QStringLiteral("value is ");
const QString NotSupported = QStringLiteral("ERROR 120");
const QString SpareNavareasHeading = QStringLiteral("Spare Navareas:");
const QString NoAreas = QStringLiteral(".");
// The service letters are read from at most this many characters.
constexpr int ServiceLettersWidth = 17;

// Where the value of option starts: after the first "value is " that follows the option's
// first occurrence; -1 when either is missing.
qsizetype OptionValueStart(const QString &reply, const QString &option)
{
    const qsizetype at = reply.indexOf(option);
    if (at < 0)
        return -1;
    const qsizetype value = reply.indexOf(ValueIs, at, Qt::CaseInsensitive);
    return value < 0 ? -1 : value + ValueIs.size();
}

// A box's state from the digit that stands for it; a value a box cannot take leaves it
// undecided.
int CheckState(const QString &reply, const QString &option)
{
    const qsizetype start = OptionValueStart(reply, option);
    if (start < 0)
        return EgcSetupValues::Clear;
    const int value = int(Conversions::LeadingNumber(reply.mid(start, 1)));
    return value <= EgcSetupValues::Grey ? value : EgcSetupValues::Grey;
}

// The text from start up to the next line end, or to the end of the reply.
QString RestOfLine(const QString &reply, qsizetype start, const QString &lineEnd)
{
    const qsizetype end = reply.indexOf(lineEnd, start);
    return reply.mid(start, end < 0 ? -1 : end - start);
}
}

bool EgcSetupReplies::FixedPositionsSupported(const QString &reply)
{
    return !reply.contains(NotSupported, Qt::CaseInsensitive);
}

void EgcSetupReplies::ReadEgcOptions(const QString &reply, const QString &lineEnd, EgcSetupValues &values)
{
    values.egcOnly = CheckState(reply, QStringLiteral("-e "));
    values.systemMessages = CheckState(reply, QStringLiteral("-a "));
    values.safetyNet = CheckState(reply, QStringLiteral("-w "));

    const qsizetype start = OptionValueStart(reply, QStringLiteral("-y "));
    if (start < 0)
        return;
    // The letters end with their line: what follows is another option or the prompt.
    const QString letters = RestOfLine(reply, start, lineEnd).left(ServiceLettersWidth).trimmed();
    for (const QChar letter : ServiceLetters)
        if (letters.contains(letter, Qt::CaseInsensitive) && !values.services.contains(letter))
            values.services += letter;
}

std::optional<QString> EgcSetupReplies::CoastalAreas(const QString &reply, const QString &lineEnd)
{
    const qsizetype at = reply.indexOf(ValueIs, 0, Qt::CaseInsensitive);
    if (at < 0)
        return std::nullopt;
    const QString areas = RestOfLine(reply, at + ValueIs.size(), lineEnd).trimmed();
    return areas == NoAreas ? QString() : areas;
}

std::optional<EgcSetupReplies::SpareNavareas> EgcSetupReplies::ReadSpareNavareas(const QString &reply,
                                                                                  const QString &lineEnd)
{
    const qsizetype heading = reply.indexOf(lineEnd + SpareNavareasHeading, 0, Qt::CaseInsensitive);
    if (heading < 0)
        return std::nullopt;
    SpareNavareas found;
    qsizetype start = heading + lineEnd.size() + SpareNavareasHeading.size();
    // The rest of the heading line is the first line of the list; the prompt has no line end
    // and so ends it.
    for (int slot = 0;; ++slot) {
        const qsizetype end = reply.indexOf(lineEnd, start, Qt::CaseInsensitive);
        if (end < 0)
            break;
        const QString line = reply.mid(start, end - start).trimmed();
        start = end + lineEnd.size();
        if (slot >= EgcSetupValues::NavareaLists || !Conversions::IsNumeric(line))
            continue;
        // A number the lists do not hold is no NAVAREA.
        const auto number = Conversions::ToWholeNumber(Conversions::LeadingNumber(line), 0, EgcSetupValues::HighestNavarea);
        if (!number)
            continue;
        found.navareas[slot] = int(*number);
        found.numberFound = true;
    }
    return found;
}

int EgcSetupReplies::EgcOnlySetting(const QString &reply)
{
    const qsizetype at = reply.indexOf(ValueIs);
    const QString state = at < 0 ? QString() : reply.mid(at + ValueIs.size(), 1);
    if (state == u"0")
        return EgcSetupValues::Clear;
    if (state == u"1")
        return EgcSetupValues::Ticked;
    return EgcSetupValues::Grey;
}
