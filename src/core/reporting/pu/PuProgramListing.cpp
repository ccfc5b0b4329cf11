/*
 * Updates the four program records from the text of a listing. For each program line, Apply first
 * reads the type and status words into codes, then derives the buttons from those codes, then
 * files the entries by ocean. The codes must be read before the buttons are set. Since a line may
 * leave a code as it was, the result depends on the records passed in as well as on the reply.
 */
#include "PuProgramListing.h"

#include "text/TextHelpers.h"

namespace
{
// Entries begin at character 22 of a program line and end before its last character.
constexpr int EntryStart = 21;
// 21 characters before the entries, at least one of entry text, and the last character that is cut
// off.
constexpr int ShortestLineWithEntries = 23;

bool Holds(const QString &line, const char *word)
{
    return line.contains(QLatin1String(word), Qt::CaseInsensitive);
}

// The row of an ocean by the first digit of the padded LES code; -1 for none.
int OceanRow(const QString &les)
{
    // Padding turns an empty LES field into "000"; without this test its first digit would claim
    // the West row.
    if (les == QLatin1String("000"))
        return -1;
    // The text must not be empty, which the caller's padding ensures. "144" gives row 1, East; a
    // first digit above 3 or a non-digit gives no row.
    const int digit = les.at(0).digitValue();
    return digit >= 0 && digit <= 3 ? digit : -1;
}

void ReadWords(const QString &line, PuProgram &program)
{
    // Words are tried in this order and each one found overwrites the code before it.
    static const std::pair<const char *, const char *> types[] = {{"closed", "1"}, {"local", "2"}, {"remote", "3"}};
    static const std::pair<const char *, const char *> statuses[] = {
        {"PU[i", "2"}, {"CN[i", "2"}, {"PU[s", "3"}, {"CN[s", "3"}, {"none", "1"}, {"PU[-", "1"}};
    for (const auto &[word, code] : types)
        if (Holds(line, word))
            program.typeCode = QLatin1String(code);
    // Unlike the two codes, the prefix is set anew for every line and becomes empty when neither
    // word occurs.
    program.prefix = Holds(line, "PU") ? QStringLiteral("PU-") : Holds(line, "CN") ? QStringLiteral("ADS-") : QString();
    for (const auto &[word, code] : statuses)
        if (Holds(line, word))
            program.statusCode = QLatin1String(code);
}

// Later rules overrule earlier ones, so the type has the last word. A started local program shows
// Stop and Delete; a started remote one shows no button. With no matching code the buttons stay as
// they were.
void ApplyButtonRules(PuProgram &p)
{
    const auto set = [&p](bool start, bool stop, bool del, bool add) {
        p.startVisible = start;
        p.stopVisible = stop;
        p.deleteVisible = del;
        p.newVisible = add;
    };
    if (p.statusCode == QLatin1String("2"))
        set(false, true, true, false);
    if (p.statusCode == QLatin1String("3"))
        set(true, false, true, false);
    if (p.statusCode == QLatin1String("1"))
        set(false, false, true, false);
    if (p.typeCode == QLatin1String("1"))
        set(false, false, false, true);
    if (p.typeCode == QLatin1String("3"))
        set(false, false, false, false);
    p.statusEnabled = p.typeCode != QLatin1String("1");
}

void ReadEntries(const QString &line, PuProgram &program)
{
    if (line.size() < ShortestLineWithEntries)
        return;
    const QString entries = line.mid(EntryStart, line.size() - EntryStart - 1);
    for (int n = 1; n <= 4; ++n) {
        const QString entry = TextHelpers::GetField(n, QStringLiteral(" "), entries);
        QString les = TextHelpers::GetField(1, QStringLiteral(","), entry);
        TextHelpers::PadLeft(les, 3, QStringLiteral("0"));
        const int row = OceanRow(les);
        // Two entries for the same ocean share one row, and the later one replaces the earlier.
        if (row >= 0)
            program.oceans[row] = {les, TextHelpers::GetField(2, QStringLiteral(","), entry),
                                   TextHelpers::GetField(3, QStringLiteral(","), entry)};
    }
}
}

bool PuProgramListing::Apply(const QString &reply, const QString &lineEnd, PuPrograms &programs)
{
    // Cleared before the search for the listing, so old rows are gone even when the reply turns
    // out to hold none.
    for (PuProgram &program : programs)
        program.oceans = {};
    const qsizetype start = reply.indexOf(QLatin1String("Connection"));
    if (start < 0)
        return false;
    const QString listing = reply.mid(start, reply.size() - start - 1);
    for (int i = 0; i < 4; ++i) {
        const QString line = TextHelpers::GetLine(i + 2, listing, lineEnd);
        PuProgram &program = programs[i];
        ReadWords(line, program);
        ApplyButtonRules(program);
        ReadEntries(line, program);
    }
    return true;
}
