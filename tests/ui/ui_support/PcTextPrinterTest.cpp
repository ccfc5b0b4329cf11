#include "ui_support/PcTextPrinter.h"

#include "support/FileBytes.h"
#include "support/TempDataFolder.h"

#include <QFont>
#include <QFontMetrics>
#include <QPrinter>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace
{
std::unique_ptr<QPrinter> PdfPrinter(const QString &path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

// How many lines of the print font fit below the half-inch margin of one page.
int LinesPerPage()
{
    const std::unique_ptr<QPrinter> printer = PdfPrinter(QString());
    QFont font(QStringLiteral("Courier New"), 10);
    font.setStyleHint(QFont::TypeWriter);
    const QFontMetrics metrics(font, printer.get());
    const int top = printer->logicalDpiY() / 2;
    return (printer->height() - top) / metrics.lineSpacing();
}

int PdfPageCount(const QByteArray &pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

// The number of pages the text takes when printed to a PDF file.
int PrintedPages(const QString &text)
{
    TempDataFolder folder;
    const QString path = folder.File(QStringLiteral("printed.pdf"));
    PcTextPrinter printer([&] { return PdfPrinter(path); });
    const std::optional<RuntimeError> error = printer.PrintText(text);
    EXPECT_FALSE(error.has_value()) << (error ? error->description.toStdString() : std::string());
    const QByteArray pdf = FileBytes(path);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    return PdfPageCount(pdf);
}

QString NumberedLines(int count, const QString &lineBreak)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Line %1").arg(i);
    return lines.join(lineBreak);
}
}

TEST(PcTextPrinter, AShortTextTakesOnePage)
{
    EXPECT_EQ(PrintedPages(QStringLiteral("To: operator\r\nSubject: test\r\n\r\nAll well.\r\n")), 1);
}

TEST(PcTextPrinter, ALineThatDoesNotFitStartsANewPage)
{
    const int perPage = LinesPerPage();
    ASSERT_GT(perPage, 10);
    // One empty line comes before the text.
    EXPECT_EQ(PrintedPages(NumberedLines(perPage - 1, QStringLiteral("\r\n"))), 1);
    EXPECT_EQ(PrintedPages(NumberedLines(perPage, QStringLiteral("\r\n"))), 2);
    EXPECT_EQ(PrintedPages(NumberedLines(3 * perPage, QStringLiteral("\r\n"))), 4);
}

TEST(PcTextPrinter, CrLfLfAndCrEachEndOneLine)
{
    const int perPage = LinesPerPage();
    QString text;
    for (int i = 1; i < perPage; ++i)
        text += QStringLiteral("Line %1").arg(i) + QStringList{QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r")}[i % 3];
    // perPage - 1 lines with the empty one fill the page exactly; a final break adds none.
    EXPECT_EQ(PrintedPages(text), 1);
    EXPECT_EQ(PrintedPages(text + QStringLiteral("One more")), 2);
}

TEST(PcTextPrinter, ReportsAPrinterThatCannotStartAJob)
{
    TempDataFolder folder;
    PcTextPrinter printer([&] { return PdfPrinter(folder.File(QStringLiteral("no-such-folder/printed.pdf"))); });
    const std::optional<RuntimeError> error = printer.PrintText(QStringLiteral("text"));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, 482);
    EXPECT_EQ(error->description, QStringLiteral("Printer error"));
}

TEST(PcTextPrinter, ReportsThatThereIsNoPrinter)
{
    PcTextPrinter printer([] { return std::unique_ptr<QPrinter>(); });
    const std::optional<RuntimeError> error = printer.PrintText(QStringLiteral("text"));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, 482);
    EXPECT_EQ(error->description, QStringLiteral("Printer error"));
}
