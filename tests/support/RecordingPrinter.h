#pragma once

#include "desktop/ITextPrinter.h"

#include <QStringList>

// What was handed to the PC's printer, in order; failure, when set, is what printing answers.
struct RecordingPrinter final : ITextPrinter
{
    QStringList printed;
    std::optional<RuntimeError> failure;

    std::optional<RuntimeError> PrintText(const QString &text) override
    {
        printed.append(text);
        return failure;
    }
};
