/*
 * Checks the shared dialogs for saving a text, choosing a folder and printing, with scripted
 * answers in place of windows. Each test builds its own DialogsRig, sets answers and settings,
 * makes the call, then compares the questions asked, the messages posted and the file or queue
 * that received the text. Answers and settings must be in place before the call they are meant
 * for. Prints are read back from a PDF file, or from a recording printer where exact positions
 * matter.
 */
#include "ui_support/CommonDialogs.h"
#include "ui/ui_support/ScriptedDialogs.h"

#include "settings/AppName.h"
#include "support/FileBytes.h"
#include "support/PdfPrint.h"
#include "files/SavedFiles.h"

#include "support/TestEngine.h"
#include "l10n/Localisation.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPrinter>
#include <gtest/gtest.h>

namespace
{
// Measures the font at the printer's own resolution, so line heights come out in the units the
// printer draws in. The result keeps nothing of the printer, so a temporary one will do.
QFontMetrics PrintMetrics(QPrinter &printer)
{
    QFont font(QStringLiteral("Courier"), 10);
    font.setStyleHint(QFont::TypeWriter);
    return QFontMetrics(font, &printer);
}

// The position is the left end of the text's baseline, not its top corner, which is why an
// expected height adds the font's ascent.
struct DrawnText
{
    QPointF at;
    QString text;
};

// Notes every text drawn and where, as the printer would put it on paper, into a list that
// outlives the printer.
class PageRecordingEngine final : public QPaintEngine
{
public:
    explicit PageRecordingEngine(QList<DrawnText> &drawn) : m_drawn(drawn) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawTextItem(const QPointF &p, const QTextItem &item) override { m_drawn.append({p, item.text()}); }
    Type type() const override { return User; }

private:
    QList<DrawnText> &m_drawn;
};

// Painting goes to the recording engine, while page size and resolution still come from QPrinter,
// so the text is laid out as for an ordinary high-resolution printer.
class PageRecorder final : public QPrinter
{
public:
    explicit PageRecorder(QList<DrawnText> &drawn) : QPrinter(QPrinter::HighResolution), m_engine(drawn) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }

private:
    mutable PageRecordingEngine m_engine;
};

// Members are built from top to bottom and later ones use earlier ones, so their order must stay.
// Two lambdas hold the rig's address, so a rig must not be copied or moved.
struct DialogsRig
{
    TempDataFolder data;
    TempDataFolder elsewhere;
    TestEngine e{data.Path()};
    SavedFiles saved{e.folders, e.stored.table, e.stored.texts, e.stored.messages, &e.stored.prompt};
    ScriptedDialogs dialogs;
    // CommonDialogs reaches this member through a lambda at each print, so a test can swap the
    // factory after the rig is built.
    PcTextPrinter::PrinterFactory printer = [this] { return PdfPrinter(PdfPath()); };
    CommonDialogs common{dialogs, saved, e.engine.Printer(), e.stored.user, e.stored.texts, e.stored.messages,
                         [this] { return printer(); }};

    QString PdfPath() const { return elsewhere.File(QStringLiteral("printed.pdf")); }
    void Set(const QString &key, const QString &value) { e.stored.user.WriteSetting(AppName, QStringLiteral("Settings"), key, value); }
    // Takes the messages off the queue, so a second call returns only what was posted since. The
    // loop ends at the first empty text, which is taken for an empty queue.
    QStringList Posted()
    {
        QStringList texts;
        for (QString text = e.stored.messages.Dequeue(); !text.isEmpty(); text = e.stored.messages.Dequeue())
            texts.append(text);
        return texts;
    }
};
}

TEST(CommonDialogs, SaveToFileOpensInTheFolderOfTheLastSavedFileAndACancelChangesNothing)
{
    DialogsRig rig;
    const QString savedFolder = rig.e.folders.SavedFilesDir;
    QString startFolder;

    rig.dialogs.savePath = std::nullopt;
    rig.common.SaveToFile(nullptr, QStringLiteral("text"), QStringLiteral("Status.txt"), QStringLiteral("Save status"), startFolder);
    EXPECT_EQ(startFolder, savedFolder) << "the caller's folder is filled in";
    EXPECT_EQ(rig.dialogs.asked, QStringList{QStringLiteral("save Save status ") + QDir(savedFolder).filePath(QStringLiteral("Status.txt"))});
    EXPECT_EQ(rig.e.folders.SavedFilesDir, savedFolder);

    const QString path = rig.elsewhere.File(QStringLiteral("Noon.txt"));
    rig.dialogs.savePath = path;
    // Emptied again, as a folder left from the call before would count as the caller's own choice.
    startFolder.clear();
    rig.common.SaveToFile(nullptr, QStringLiteral("Noon report\r\nAll well"), QStringLiteral("Noon.txt"), QStringLiteral("Save"), startFolder);
    EXPECT_EQ(FileBytes(path), QByteArray("Noon report\r\nAll well"));

    // The next Save-as opens where the last file went; a folder the caller names wins.
    startFolder.clear();
    rig.dialogs.savePath = std::nullopt;
    rig.common.SaveToFile(nullptr, QStringLiteral("x"), QStringLiteral("Next.txt"), QStringLiteral("Save"), startFolder);
    // The remembered folder comes back with a slash at its end, while a folder the caller gives
    // stays as written.
    EXPECT_EQ(startFolder, rig.elsewhere.Path() + u'/');
    QString given = rig.data.Path();
    rig.common.SaveToFile(nullptr, QStringLiteral("x"), QStringLiteral("Next.txt"), QStringLiteral("Save"), given);
    EXPECT_EQ(given, rig.data.Path());
    EXPECT_EQ(rig.dialogs.asked.last(), QStringLiteral("save Save ") + rig.data.File(QStringLiteral("Next.txt")));
}

TEST(CommonDialogs, BrowseForFolderOpensOnTheStartFolderAndACancelGivesNothing)
{
    DialogsRig rig;
    rig.dialogs.folder = rig.elsewhere.Path();
    EXPECT_EQ(rig.common.BrowseForFolder(nullptr, QStringLiteral("Inbox folder"), rig.data.Path()), rig.elsewhere.Path());
    rig.dialogs.folder.clear();
    EXPECT_EQ(rig.common.BrowseForFolder(nullptr, QStringLiteral("Inbox folder"), rig.data.Path()), QString());
    EXPECT_EQ(rig.dialogs.asked, QStringList(2, QStringLiteral("folder Inbox folder ") + rig.data.Path()));
}

// The empty line every print starts with and the top margin come before the text: a top
// margin that leaves room for one line keeps a short text on the first page, one more line
// pushes it onto the second.
TEST(CommonDialogs, PcPrintingPutsTheTopMarginBeforeTheTextOnPaper)
{
    DialogsRig rig;
    const std::unique_ptr<QPrinter> probe = PdfPrinter(QString());
    // Whole lines only: the division drops a part line at the foot of the page.
    const int linesPerPage = probe->height() / PrintMetrics(*probe).lineSpacing();
    ASSERT_GT(linesPerPage, 10);

    // With 70 lines to a page, a margin of 68 gives 1 + 68 + 1 = 70 lines and one page; 69 gives
    // 71 lines and a second page.
    for (const int top : {linesPerPage - 2, linesPerPage - 1}) {
        SCOPED_TRACE(top);
        // Without this, a second print that wrote nothing would pass the %PDF check with the first
        // one's file.
        QFile::remove(rig.PdfPath());
        rig.Set(QStringLiteral("PCPrnTopMargin"), QString::number(top));
        rig.common.PrintText(nullptr, QStringLiteral("One line"));
        const QByteArray pdf = FileBytes(rig.PdfPath());
        ASSERT_TRUE(pdf.startsWith("%PDF"));
        EXPECT_EQ(PdfPageCount(pdf), top == linesPerPage - 2 ? 1 : 2);
    }
    EXPECT_TRUE(rig.Posted().isEmpty());
}

TEST(CommonDialogs, PcPrintingIndentsEveryLineByTheLeftMarginBelowTheTopMargin)
{
    DialogsRig rig;
    QList<DrawnText> drawn;
    rig.printer = [&drawn] { return std::make_unique<PageRecorder>(drawn); };
    // The top margin is left unset, so the three lines counted below are what applies without a
    // setting.
    rig.Set(QStringLiteral("PCPrnLeftMargin"), QStringLiteral("4"));

    rig.common.PrintText(nullptr, QStringLiteral("To: operator\r\n\r\nAll well\r\n"));
    EXPECT_EQ(rig.dialogs.asked, QStringList{QStringLiteral("print")});
    EXPECT_TRUE(rig.Posted().isEmpty());

    // The empty line, three lines of top margin, then the text from the left edge of the
    // printable area, each line behind four blanks.
    ASSERT_EQ(drawn.size(), 2);
    const QFontMetrics metrics = PrintMetrics(*PdfPrinter(QString()));
    EXPECT_EQ(drawn.at(0).text, QStringLiteral("    To: operator"));
    EXPECT_EQ(drawn.at(1).text, QStringLiteral("    All well"));
    // The indent is made of blanks in the text, so x stays 0. With a line spacing of 100 and an
    // ascent of 80 the first baseline lies at 4 * 100 + 80 = 480.
    EXPECT_EQ(drawn.at(0).at, QPointF(0, 4 * metrics.lineSpacing() + metrics.ascent()));
    // The empty line between the two draws nothing but still takes its height.
    EXPECT_EQ(drawn.at(1).at.y() - drawn.at(0).at.y(), 2 * metrics.lineSpacing());
}

TEST(CommonDialogs, APcPrintThatCannotGoOutIsToldAndACancelledDialogPrintsNothing)
{
    DialogsRig rig;
    rig.dialogs.hasPrinter = false;
    rig.common.PrintText(nullptr, QStringLiteral("text"));
    EXPECT_EQ(rig.Posted(), QStringList{QStringLiteral("No PC printer is available. Add a printer in the desktop's printer settings "
                                                       "or in CUPS (http://localhost:631/), then print again.")});
    EXPECT_TRUE(rig.dialogs.asked.isEmpty());

    rig.dialogs.hasPrinter = true;
    rig.dialogs.printAccepted = false;
    rig.common.PrintText(nullptr, QStringLiteral("text"));
    // The PDF has one fixed path in a rig, so this check and the last one hold only while no print
    // before them succeeds.
    EXPECT_FALSE(QFile::exists(rig.PdfPath()));
    EXPECT_TRUE(rig.Posted().isEmpty());

    rig.dialogs.printAccepted = true;
    // A margin of -1 makes the print fail after the dialog is accepted, and the message posted is
    // a general one that does not name the margin.
    rig.Set(QStringLiteral("PCPrnTopMargin"), QStringLiteral("-1"));
    rig.common.PrintText(nullptr, QStringLiteral("text"));
    EXPECT_EQ(rig.Posted(), QStringList{QStringLiteral("Error occurred when printing. The text might not have been printed")});
    EXPECT_FALSE(QFile::exists(rig.PdfPath()));
}

// Without a printer the crew is told where a printer is added on this system, in its language.
TEST(CommonDialogs, NoPrinterSaysWhereToAddOneInTheLanguage)
{
    const struct
    {
        int language;
        const char *text;
    } cases[] = {{Localisation::French, "Aucune imprimante PC n'est disponible. Ajoutez une imprimante dans les paramètres "
                                        "d'impression du bureau ou dans CUPS (http://localhost:631/), puis imprimez à nouveau."},
                 {Localisation::Russian, "Нет доступных принтеров ПК. Добавьте принтер в настройках печати рабочего стола или в "
                                         "CUPS (http://localhost:631/) и повторите печать."}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        DialogsRig rig;
        rig.e.stored.texts.SetLanguage(c.language);
        rig.dialogs.hasPrinter = false;
        rig.common.PrintText(nullptr, QStringLiteral("text"));
        EXPECT_EQ(rig.Posted(), QStringList{QString::fromUtf8(c.text)});
    }
}

// With the transceiver's printer chosen no dialog opens and the print is queued for the
// transceiver; a land-mobile unit has none, so the text goes to the PC's printer.
TEST(CommonDialogs, TheTransceiversPrinterTakesThePrintUnlessTheUnitIsLandMobile)
{
    DialogsRig rig;
    rig.Set(QStringLiteral("UseMesPrinter"), QStringLiteral("1"));
    // The length reappears as the number after -b in the queued command.
    rig.common.PrintText(nullptr, QString(123, u'x'));
    EXPECT_TRUE(rig.dialogs.asked.isEmpty());
    EXPECT_TRUE(rig.e.engine.Queue().Text().endsWith(QStringLiteral("tr brevprnt.txt -b 123\r\nprint brevprnt.txt -d\r\n")));
    EXPECT_FALSE(QFile::exists(rig.PdfPath()));

    // The setting stays on; the product type alone now sends the text to the PC's printer.
    rig.e.engine.Session().SetProductType(4);
    rig.common.PrintText(nullptr, QStringLiteral("text"));
    EXPECT_EQ(rig.dialogs.asked, QStringList{QStringLiteral("print")});
    EXPECT_TRUE(QFile::exists(rig.PdfPath()));
    // Still the job from the first print: the second added none.
    EXPECT_EQ(rig.e.engine.Printer().WaitingJobs(), 1);
}
