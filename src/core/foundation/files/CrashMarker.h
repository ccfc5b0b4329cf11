#pragma once

#include <QString>

// Two empty files in the data folder tell whether the last run ended cleanly:
// "#Brevanto.tmp" exists while the program runs, "Brevanto.tmp" after a clean exit.
namespace CrashMarker
{
inline const QString RunningName = QStringLiteral("#Brevanto.tmp");
inline const QString CleanName = QStringLiteral("Brevanto.tmp");

// Marks the run as started; true when the previous run did not end cleanly, in which case
// its marker is left as it is.
bool Begin(const QString &dataPath);
// Marks a clean end; failures are ignored (the next start then reports an unclean exit).
void End(const QString &dataPath);
}
