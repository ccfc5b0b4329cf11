#pragma once

#include "desktop/ITextPrinter.h"

#include <QString>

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

    // Where the text starts and in which face: fetched texts half an inch into the printable
    // area in "Courier New"; a text the user prints at the corner of that area in "Courier",
    // its own empty lines and blanks making the margins.
    struct Page
    {
        int originOffsetTwips;
        QString fontFamily;
    };
    static inline const Page FetchedTextPage{720, QStringLiteral("Courier New")};
    static inline const Page UserTextPage{0, QStringLiteral("Courier")};

    // The system's default printer.
    PcTextPrinter();
    explicit PcTextPrinter(PrinterFactory makePrinter, Page page = FetchedTextPage);

    std::optional<RuntimeError> PrintText(const QString &text) override;

private:
    PrinterFactory m_makePrinter;
    Page m_page;
};
