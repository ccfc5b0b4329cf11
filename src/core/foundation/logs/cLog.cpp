/*
 * Stamps a text with the clock's time and appends it to the chosen file; SetLogFile has to come
 * before Log, which otherwise writes nothing.
 */
#include "cLog.h"

#include "files/AppendToFile.h"
#include "files/PathHelpers.h"
#include "l10n/Localisation.h"
#include "system/Clock.h"
#include "text/Conversions.h"

bool cLog::Log(const QString &text)
{
    if (m_fileName.isEmpty())
        return false;
    const QString line = Conversions::FormatDate(m_clock.Now(), QStringLiteral("yyyy-mm-dd hh:nn:ss")) + QStringLiteral("  ") + text;
    return AppendToFile(PathHelpers::AddBackslash(m_dataFolder) + m_fileName, line, m_texts.TextCodePage());
}
