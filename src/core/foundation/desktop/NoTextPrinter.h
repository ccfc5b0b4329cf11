#pragma once

#include "ITextPrinter.h"

// The printer while no window has put the PC's printer in: every text is refused with
// "Printer error", so the user learns that nothing was printed.
class NoTextPrinter final : public ITextPrinter
{
public:
    std::optional<RuntimeError> PrintText(const QString &) override { return RuntimeError::FromNumber(RuntimeError::PrinterError); }
};
