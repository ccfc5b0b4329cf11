#include "TickError.h"

#include "AppRoot.h"
#include "logs/ErrorReport.h"

namespace
{
constexpr int TimerErrorText = 2722;
}

void PostTickError(AppRoot &root, int errorNumber)
{
    const Localisation &texts = root.Texts();
    const RuntimeError error = RuntimeError::FromNumber(errorNumber);
    const QString report = ErrorReport::WithFileExplanation(texts, ErrorReport::Localised(texts, TimerErrorText, error), errorNumber,
                                                            ErrorReport::UnknownFileName);
    root.ErrorQueue().PostMessageBox(report, QStringLiteral("Error ") + QString::number(errorNumber));
}
