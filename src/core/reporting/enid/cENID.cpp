/*
 * Parses the ENID reply into records by its control characters rather than by columns. It looks
 * for the title, then takes line after line until one has no STX; the previous records are dropped
 * first, so a reply without a title leaves an empty list.
 */
#include "cENID.h"

#include "logs/cErrorLog.h"
#include "text/TextHelpers.h"

namespace
{
constexpr QChar Stx(2);
constexpr QChar Etx(3);
}

void cENID::SaveData(const QString &reply, const QString &lineEnd)
{
    m_records.clear();
    if (lineEnd.isEmpty())
        return;
    // The title must fill a line of its own, with a line end before and after it.
    const QString title = lineEnd + QStringLiteral("EGC Network ID list") + lineEnd;
    const qsizetype marker = reply.indexOf(title);
    if (marker < 0)
        return;
    for (qsizetype start = marker + title.size();;) {
        const qsizetype end = reply.indexOf(lineEnd, start);
        if (end < 0)
            return;
        const QString line = reply.mid(start, end - start);
        // Moved on before the checks, so that skipping a damaged line continues with the next one.
        start = end + lineEnd.size();
        const qsizetype a = line.indexOf(Stx);
        if (a < 0)
            return;
        const qsizetype b = line.indexOf(Etx, a);
        // A failed search passes -1 down the chain, so a missing first ETX also ends up in the
        // check of d below.
        const qsizetype c = b < 0 ? -1 : line.indexOf(Stx, b);
        const qsizetype d = c < 0 ? -1 : line.indexOf(Etx, c);
        if (b >= 0 && c < 0) {
            m_errorLog.AddLine(QStringLiteral("ENID.SaveData: <STX> missing in line"));
            continue;
        }
        if (d < 0) {
            m_errorLog.AddLine(QStringLiteral("ENID.SaveData: <ETX> missing in line"));
            continue;
        }
        bool number = false;
        // With STX at 0 and 5 and ETX at 4 and 9, the ENID is the three characters from 6 and the
        // provider the three from 1.
        const qint32 enid = TextHelpers::TrimBlanks(line.mid(c + 1, d - c - 1)).toInt(&number);
        if (!number)
            continue;
        // Searched from the last ETX on, so the word inside a provider's name does not count.
        const bool disabled = line.indexOf(QLatin1String("disabled"), d, Qt::CaseInsensitive) >= 0;
        m_records.append({enid, TextHelpers::TrimBlanks(line.mid(a + 1, b - a - 1)), quint8(disabled ? 0 : 1)});
    }
}
