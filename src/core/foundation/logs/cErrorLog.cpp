/*
 * Stamps texts with the clock's time and appends them to the error log; a single line goes through
 * the same path as a burst.
 */
#include "cErrorLog.h"

#include "WriteLogLine.h"

#include "l10n/Localisation.h"
#include "system/Clock.h"
#include "text/Conversions.h"

cErrorLog::cErrorLog(QString dataFolder, const IClock &clock, const Localisation &texts)
    : m_dataFolder(std::move(dataFolder)), m_clock(clock), m_texts(texts)
{
}

void cErrorLog::AddLine(const QString &text) const
{
    // A braced list of one, so both entry points give the same line format.
    AddLines({text});
}

void cErrorLog::AddLines(const QStringList &texts) const
{
    // Without this an empty list would still write a line holding only a stamp.
    if (texts.isEmpty())
        return;
    // The clock is read once, so a burst shares one stamp. Joining with CR LF plus the stamp turns
    // "a", "b" into "stamp a", "stamp b"; WriteLogLine adds the last line end.
    const QString stamp = Conversions::FormatDate(m_clock.Now(), QStringLiteral("yyyy-m-d h:n:s")) + u' ';
    WriteLogLine(m_dataFolder, stamp + texts.join(QStringLiteral("\r\n") + stamp), FileName, true, m_texts.TextCodePage());
}
