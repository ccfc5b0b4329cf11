#pragma once

#include "logs/RuntimeError.h"

#include <QString>
#include <optional>

// The PC's printer as the program prints fetched texts on it: the system's default printer,
// no dialog, "Courier New" 10 point, the page's origin half an inch right of and below the
// corner of the printable area, one empty line, then the text with its own line breaks and
// no wrapping; the job ends with the text.
class ITextPrinter
{
public:
    virtual ~ITextPrinter() = default;
    // Nothing when the text went to the printer; the error when it could not.
    virtual std::optional<RuntimeError> PrintText(const QString &text) = 0;
};
