/*
 * Checks how a text is split into pages and how a failed print comes back. PcTextPrinter gets its
 * printer from a factory, so each test supplies the one it needs: one that writes a PDF file, one
 * that breaks at a chosen step, or none. Successful prints are judged by the PDF's page count,
 * failures by the returned RuntimeError. The tests that fill pages first measure how many lines
 * fit, so no line count is fixed in them.
 */
#include "ui_support/PcTextPrinter.h"

#include "support/FileBytes.h"
#include "support/PdfPrint.h"
#include "support/TempDataFolder.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPrinter>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace
{
// How many lines of the print font fit below the half-inch margin of one page.
int LinesPerPage()
{
    const std::unique_ptr<QPrinter> printer = PdfPrinter(QString());
    QFont font(QStringLiteral("Courier New"), 10);
    font.setStyleHint(QFont::TypeWriter);
    const QFontMetrics metrics(font, printer.get());
    // Half an inch in printer units, for example 600 at 1200 dots per inch. The division below
    // then drops a line that fits only in part.
    const int top = printer->logicalDpiY() / 2;
    return (printer->height() - top) / metrics.lineSpacing();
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
    // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and this
    // function returns int.
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    return PdfPageCount(pdf);
}

// A printer that cannot start a second page, as one that has run out of paper.
class PrinterWithOnePage final : public QPrinter
{
public:
    explicit PrinterWithOnePage(const QString &path) : QPrinter(QPrinter::HighResolution)
    {
        setOutputFormat(QPrinter::PdfFormat);
        setOutputFileName(path);
    }
    // Painting on the first page works as usual; only the step to a second one fails.
    bool newPage() override { return false; }
};

// Takes every drawing but cannot finish the document, as a spooler that refuses the job.
class UnfinishedJobEngine final : public QPaintEngine
{
public:
    bool begin(QPaintDevice *) override { return true; }
    // QPainter hands this on as the result of its own end(), after every earlier step has
    // succeeded.
    bool end() override { return false; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawTextItem(const QPointF &, const QTextItem &) override {}
    Type type() const override { return User; }
};

class PrinterThatCannotFinish final : public QPrinter
{
public:
    PrinterThatCannotFinish() : QPrinter(QPrinter::HighResolution) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }

private:
    mutable UnfinishedJobEngine m_engine;
};

// No break follows the last line, so the text has exactly count lines.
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
    // With 70 lines to a page, 69 lines and the empty one just fill it, 70 lines make 71 and need
    // a second page, and 210 lines make 211 and need a fourth.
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
    // The folder in this path does not exist, so the PDF file cannot be created.
    PcTextPrinter printer([&] { return PdfPrinter(folder.File(QStringLiteral("no-such-folder/printed.pdf"))); });
    const std::optional<RuntimeError> error = printer.PrintText(QStringLiteral("text"));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, 482);
    EXPECT_EQ(error->description, QStringLiteral("Printer error"));
}

TEST(PcTextPrinter, ReportsThatThereIsNoPrinter)
{
    // An empty pointer from the factory means no printer, and gives the same error as a job that
    // fails.
    PcTextPrinter printer([] { return std::unique_ptr<QPrinter>(); });
    const std::optional<RuntimeError> error = printer.PrintText(QStringLiteral("text"));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, 482);
    EXPECT_EQ(error->description, QStringLiteral("Printer error"));
}

TEST(PcTextPrinter, ReportsAPageThatCannotBeStartedOrAJobThatCannotBeFinished)
{
    TempDataFolder folder;
    const QString path = folder.File(QStringLiteral("printed.pdf"));
    // The first text needs more than one page, so newPage() has to be called; the second fits on
    // one, so only the end of the job can fail.
    const struct
    {
        const char *printer;
        PcTextPrinter::PrinterFactory make;
        QString text;
    } cases[] = {
        {"no second page", [&] { return std::make_unique<PrinterWithOnePage>(path); },
         NumberedLines(2 * LinesPerPage(), QStringLiteral("\r\n"))},
        {"job not finished", [] { return std::make_unique<PrinterThatCannotFinish>(); }, QStringLiteral("text")},
    };
    for (const auto &c : cases) {
        const std::optional<RuntimeError> error = PcTextPrinter(c.make).PrintText(c.text);
        ASSERT_TRUE(error.has_value()) << c.printer;
        EXPECT_EQ(error->number, 482) << c.printer;
        EXPECT_EQ(error->description, QStringLiteral("Printer error")) << c.printer;
    }
    // One page is all the first printer gives: a text that fits it prints.
    EXPECT_FALSE(PcTextPrinter([&] { return std::make_unique<PrinterWithOnePage>(path); }).PrintText(QStringLiteral("short")));
}
