#pragma once

#include <QString>

// The names the EGC and inbox lists hold for the codes of a broadcast or message. The texts
// are fixed English, as stored and compared; ShownNames puts them in the current language.
namespace EgcCodeNames
{
// The EGC service code: 4 "NAV Warning", 14 "Distress Alert Relay", 31 "MET/NAV Warning/Forecast"
// and the other codes of the table; any other "Unknown".
QString ConvertEGCServiceNo(int service);
// 0 "Routine", 1 "Safety", 2 "Urgent", 3 "Distress", any other "Unknown".
QString ConvertEGCPriorityNo(int priority);
// 0 "7 Bit IA5", 6 "5 Bit TELEX", 7 "8 Bit Data", any other "Unknown".
QString ConvertEGCLanguage(int presentation);
// A number of an EGC as text; -1, which stands for a value not known, is "Unknown".
QString ConvertEGCData(qint32 number);
}
