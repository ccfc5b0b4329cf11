/*
 * Compares listed files with a mark held only in the settings; it is read anew for each
 * comparison, so a Move or Clear counts at once.
 */
#include "EgcHighWaterMark.h"

#include "EgcIndexLine.h"

#include "settings/SettingsTable.h"
#include "text/Conversions.h"

namespace
{
const QString LastEgcNumber = QStringLiteral("[LastEgcNumber]");
const QString LastEgcDate = QStringLiteral("[LastEgcDate]");
}

bool EgcHighWaterMark::IsNewer(const EgcFileListEntry &entry) const
{
    const auto markDate = EgcIndexLine::ReadDateTime(m_settings.GetIniValue(LastEgcDate));
    const QString number = m_settings.GetIniValue(LastEgcNumber);
    if (!markDate || !Conversions::IsNumeric(number))
        return true;
    if (*markDate != entry.FileDate)
        return *markDate < entry.FileDate;
    // At the mark's own time only a higher number is newer: after number 5, 6 is and 5 is not.
    return Conversions::LeadingNumber(number) < entry.Seq;
}

void EgcHighWaterMark::Clear()
{
    m_settings.SetIniValue(LastEgcNumber, QString(), false);
    m_settings.SetIniValue(LastEgcDate, QString(), false);
}

void EgcHighWaterMark::Move(const QString &fileNumber, const QString &date, const QString &time)
{
    m_settings.SetIniValue(LastEgcNumber, fileNumber, false);
    // Only this second write saves the file, when the number is already set.
    m_settings.SetIniValue(LastEgcDate, date + u' ' + time, true);
}
