#include "PcTextPrinter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStringList>

namespace
{
constexpr int TwipsPerInch = 1440;

std::unique_ptr<QPrinter> MakeDefaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

// CR LF, LF and CR each end a line. A break at the very end starts no further line, so a
// text that ends in one never spills a blank line onto a new page.
QStringList TextLines(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineBreak);
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QFont PrintFont(const QString &family)
{
    QFont font(family, 10);
    // Where that face is not installed another fixed-pitch one keeps the columns.
    font.setStyleHint(QFont::TypeWriter);
    return font;
}
}

PcTextPrinter::PcTextPrinter() : m_makePrinter(MakeDefaultPrinter), m_page(FetchedTextPage) {}

PcTextPrinter::PcTextPrinter(PrinterFactory makePrinter, Page page) : m_makePrinter(std::move(makePrinter)), m_page(std::move(page)) {}

std::optional<RuntimeError> PcTextPrinter::PrintText(const QString &text)
{
    const RuntimeError printerError = RuntimeError::FromNumber(RuntimeError::PrinterError);
    const std::unique_ptr<QPrinter> printer = m_makePrinter();
    if (!printer)
        return printerError;
    QPainter painter;
    if (!painter.begin(printer.get()))
        return printerError;

    // The painter's origin is the corner of the printable area.
    const int left = printer->logicalDpiX() * m_page.originOffsetTwips / TwipsPerInch;
    const int top = printer->logicalDpiY() * m_page.originOffsetTwips / TwipsPerInch;
    const int bottom = printer->height();
    painter.setFont(PrintFont(m_page.fontFamily));
    const QFontMetrics metrics = painter.fontMetrics();
    const int lineHeight = metrics.lineSpacing();

    QStringList lines = TextLines(text);
    lines.prepend(QString());
    int y = top;
    for (const QString &line : lines) {
        // A line taller than a whole page is printed on a page of its own, not after a blank one.
        if (y + lineHeight > bottom && y > top) {
            // Without a new page the rest of the text cannot go out: the job ends and says so.
            if (!printer->newPage()) {
                painter.end();
                return printerError;
            }
            y = top;
        }
        painter.drawText(left, y + metrics.ascent(), line);
        y += lineHeight;
    }
    // Ending the painter ends the document and hands the job to the printer.
    if (!painter.end())
        return printerError;
    return std::nullopt;
}
