#pragma once

#include <QString>

// The names the EGC and inbox lists show for a priority and a presentation code.
namespace EgcCodeNames
{
// 0 "Routine", 1 "Safety", 2 "Urgent", 3 "Distress", any other "Unknown".
QString ConvertEGCPriorityNo(int priority);
// 0 "7 Bit IA5", 6 "5 Bit TELEX", 7 "8 Bit Data", any other "Unknown".
QString ConvertEGCLanguage(int presentation);
}
