/*
 * Turns a runtime error number into a localised message, adds the explanation kept for that number
 * and queues the result as a message box.
 */
#include "TickError.h"

#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "logs/ErrorReport.h"

namespace
{
constexpr int TimerErrorText = 2722;
}

void PostTickError(const Localisation &texts, cErrorQueue &messages, int errorNumber)
{
    const RuntimeError error = RuntimeError::FromNumber(errorNumber);
    // No file is known here, so the placeholder name is passed.
    const QString report = ErrorReport::WithFileExplanation(texts, ErrorReport::Localised(texts, TimerErrorText, error), errorNumber,
                                                            ErrorReport::UnknownFileName);
    messages.PostMessageBox(report, QStringLiteral("Error ") + QString::number(errorNumber));
}
