#pragma once

#include "system/ITextPrinter.h"

#include <functional>
#include <memory>

class QPrinter;

// Prints texts on the PC's printer without a dialog. The printer is made afresh for every
// text, so a default printer chosen while the program runs is the one used.
class PcTextPrinter final : public ITextPrinter
{
public:
    // Makes the printer to print one text on; nothing when there is none.
    using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;

    // The system's default printer.
    PcTextPrinter();
    explicit PcTextPrinter(PrinterFactory makePrinter);

    std::optional<RuntimeError> PrintText(const QString &text) override;

private:
    PrinterFactory m_makePrinter;
};
