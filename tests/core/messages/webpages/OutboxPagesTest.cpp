/*
 * Checks the list of sent messages and the single-message page that OutboxPages builds from
 * OUT.IDX and the stored files. Tests write index lines with IndexLine, ask LoadIndexHTML or
 * GetOutBoxMessage for a page, and compare whole pages, cells or the linked names. The later tests
 * ask the same object repeatedly, since a page must stay equal while the index is unchanged and
 * follow it once it, or the folder, changes. The sort flag runs the other way from the inbox
 * page's: true here means descending.
 */
#include "PageFolder.h"

#include "sent/OutboxIndex.h"
#include "sent/OutboxIndexLine.h"
#include "webpages/OutboxPages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace
{
// The expected start of each page, from the style block to the end of the heading row. With no
// rows to show, only the closing table tag follows it.
const QString StyleAndHead = QStringLiteral(
    "<style type=\"text/css\">" "<!--"
    "A:link { COLOR: black; TEXT-DECORATION: none; font-weight: normal }"
    "A:visited { COLOR: black; TEXT-DECORATION: none; font-weight: normal }"
    "A:active { COLOR: black; TEXT-DECORATION: none }"
    "A:hover { COLOR: blue; TEXT-DECORATION: none; font-weight: none }"
    "-->" "</style>" "<table>"
    "<tr><td><b>File name</b></td><td><b>Address</b></td><td><b>Destination</b></td>"
    "<td><b>LES</b></td><td><b>Language</b></td><td><b>Date</b></td><td><b>Size</b></td><td><b>Ref.no.</b></td><td><b>Status</b></td></th></tr>"
    "\r\n");

QByteArray IndexLine(const QString &file, const QString &toNames = QStringLiteral("Operations"),
                     const QString &refNo = QStringLiteral("<None>"), const QString &size = QStringLiteral(" 120"))
{
    // Counted from 0 at the semicolons, the file is field 0, the address 1, the date and time 4
    // and 5, the size 6, the reference number 7, the status 8 and toNames 17. The numbers in the
    // SortField test are these, so a field added or removed here shifts them. The default size
    // begins with a blank, which the page has to keep.
    return (file + QStringLiteral(";ops@example.com;021;E-Mail 8 Bit;26-12-14;08:00;") + size + u';' + refNo +
            QStringLiteral(";Initiated;0;0;0;0;14;12;08;00;") + toNames + QStringLiteral(";;;Noon; report\r\n"))
        .toLatin1();
}

// Gives the names as they stand in the links, without decoding, so it suits the plain dated names
// used here.
QStringList FilesListed(const QString &page)
{
    return NamesLinked(page, QStringLiteral("REQUESTTXMSG?ID="));
}

// The pages object is built after the base has set and created the folders. Tests change
// folders.OutboxDir later and expect the next page to use the new value.
struct SentPages : PageFolder
{
    OutboxPages pages{folders, texts};
};
}

TEST(OutboxPagesTest, RowsAlternateAndCarryTheIndexCellsByteForByte)
{
    SentPages t;
    ASSERT_TRUE(t.WriteOutbox(QStringLiteral("OUT.IDX"), IndexLine(QStringLiteral("26121401.out")) +
                                                              IndexLine(QStringLiteral("26121402.out"), QStringLiteral("Agent"), QStringLiteral("77"))));

    // The Address column shows the names from field 17 and Destination the address from field 1.
    // Date and time, two fields in the index, share one cell.
    const QString row1 = QStringLiteral("<tr bgcolor=\"#EEEEEE\"><td><a href=\"REQUESTTXMSG?ID=26121402.out\">26121402.out</a></td>"
                                        "<td>Agent</td><td>ops@example.com</td><td>021</td><td>E-Mail 8 Bit</td><td>26-12-14 08:00</td>"
                                        "<td> 120</td><td>77</td><td>Initiated</td></tr>\r\n");
    // The second row keeps the blank after "<tr" although it has no colour. The reference number
    // "<None>" appears escaped.
    const QString row2 = QStringLiteral("<tr ><td><a href=\"REQUESTTXMSG?ID=26121401.out\">26121401.out</a></td>"
                                        "<td>Operations</td><td>ops@example.com</td><td>021</td><td>E-Mail 8 Bit</td><td>26-12-14 08:00</td>"
                                        "<td> 120</td><td>&lt;None&gt;</td><td>Initiated</td></tr>\r\n");
    EXPECT_EQ(t.pages.LoadIndexHTML(10, 0, true), StyleAndHead + row1 + row2 + QStringLiteral("</table>"));
    // A count of zero gives the heading without any row.
    EXPECT_EQ(t.pages.LoadIndexHTML(0, 0, true), StyleAndHead + QStringLiteral("</table>"));
}

TEST(OutboxPagesTest, AnEmptyOrMissingIndexGivesTheHeadAlone)
{
    SentPages t;
    EXPECT_EQ(t.pages.LoadIndexHTML(10, 0, false), StyleAndHead + QStringLiteral("</table>"));
    // With the folder's path empty there is no place to look for an index, and the page is still
    // the bare heading.
    t.folders.OutboxDir.clear();
    EXPECT_EQ(t.pages.LoadIndexHTML(10, 0, false), StyleAndHead + QStringLiteral("</table>"));
}

TEST(OutboxPagesTest, AShortListKeepsTheNewestTransmissionsAndSkipsShortLines)
{
    SentPages t;
    QByteArray index;
    for (int n = 1; n <= 12; ++n)
        index += IndexLine(QStringLiteral("261214%1.out").arg(n, 2, 10, QLatin1Char('0')), QStringLiteral("N%1").arg(n, 2, 10, QLatin1Char('0')));
    // The short line has the highest file name of all. Had it been counted before being dropped,
    // it would have taken one of the places and the list of three would hold two.
    index += QByteArray("26121499.out;short;line\r\n\r\n");
    ASSERT_TRUE(t.WriteOutbox(QStringLiteral("OUT.IDX"), index));

    // The limit picks the newest and the sort then arranges them: ascending by name, the three
    // kept are 10, 11 and 12, not 01, 02 and 03.
    EXPECT_EQ(FilesListed(t.pages.LoadIndexHTML(3, 1, false)), QStringList({"26121410.out", "26121411.out", "26121412.out"}));
    EXPECT_EQ(FilesListed(t.pages.LoadIndexHTML(2, 0, true)), QStringList({"26121412.out", "26121411.out"}));
}

// A long index written out of order: the page shows the newest transmissions by file name,
// sorted on the chosen column, and the other lines are passed over whole.
TEST(OutboxPagesTest, ALongIndexInAnyOrderShowsItsNewestTransmissionsSorted)
{
    SentPages t;
    QByteArray index;
    // Names 1..300 in a scattered order; each addressee sorts the other way round from its name.
    for (int i = 0; i < 300; ++i) {
        // 7 and 300 have no common factor, so n takes each value from 1 to 300 once: i = 0, 1, 2
        // give 1, 8, 15, and i = 43 gives 2.
        const int n = (i * 7) % 300 + 1;
        // Number 300 gets N700 and number 1 gets N999, so ascending by addressee means descending
        // by file name.
        index += IndexLine(QStringLiteral("2612%1.out").arg(n, 4, 10, QLatin1Char('0')), QStringLiteral("N%1").arg(1000 - n));
        // Six short lines are scattered through the index under a name above all the others, so
        // they would head the list if they were not passed over.
        if (i % 50 == 0)
            index += QByteArray("26129999.out;short;line\r\n");
    }
    ASSERT_TRUE(t.WriteOutbox(QStringLiteral("OUT.IDX"), index));

    // With the addressee as sort column the four newest files must still be the ones kept.
    // Choosing them by addressee in descending order would give 1 to 4 instead of 297 to 300.
    const struct
    {
        int count;
        int sortColumn;
        bool descending;
        QStringList files;
    } cases[] = {
        {3, 0, true, {"26120300.out", "26120299.out", "26120298.out"}},
        {3, 0, false, {"26120298.out", "26120299.out", "26120300.out"}},
        {4, 1, false, {"26120300.out", "26120299.out", "26120298.out", "26120297.out"}},
        {4, 1, true, {"26120297.out", "26120298.out", "26120299.out", "26120300.out"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FilesListed(t.pages.LoadIndexHTML(c.count, c.sortColumn, c.descending)), c.files)
            << c.count << ' ' << c.sortColumn << ' ' << c.descending;
    // A count above the number of lines gives them all, and the scattered order of the index must
    // not show through.
    const QStringList all = FilesListed(t.pages.LoadIndexHTML(1000, 0, true));
    ASSERT_EQ(all.size(), 300);
    EXPECT_EQ(all.first(), QStringLiteral("26120300.out"));
    EXPECT_EQ(all.last(), QStringLiteral("26120001.out"));
    // Reading the list backwards must give ascending names, which means the page itself is
    // descending throughout.
    EXPECT_TRUE(std::is_sorted(all.crbegin(), all.crend()));
}

TEST(OutboxPagesTest, SortSelectorsNameTheirFieldsAndAnyOtherTheFileName)
{
    // Selectors follow the page's columns. Selector 1 is the addressee in field 17, and 5 is the
    // date in field 4. Selector 6 goes to field 6 because field 5, the time, has no column of its
    // own. Numbers outside 1 to 8 give field 0, the file name.
    const struct
    {
        int selector;
        int field;
    } cases[] = {{0, 0}, {1, 17}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 6}, {7, 7}, {8, 8}, {9, 0}, {-3, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(OutboxPages::SortField(c.selector), c.field) << c.selector;
}

TEST(OutboxPagesTest, NamesTypedByTheUserAreShownNeverReadAsMarkup)
{
    SentPages t;
    // The markup goes into the addressee field, and the text has no semicolon, so the line still
    // splits as usual.
    ASSERT_TRUE(t.WriteOutbox(QStringLiteral("OUT.IDX"), IndexLine(QStringLiteral("26121401.out"), QStringLiteral("<script>x</script> R&D"))));
    const QString page = t.pages.LoadIndexHTML(10, 0, false);
    EXPECT_FALSE(page.contains(QStringLiteral("<script>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<td>&lt;script&gt;x&lt;/script&gt; R&amp;D</td>")));
}

TEST(OutboxPagesTest, AFileNameCannotLeaveItsLinksAttribute)
{
    SentPages t;
    // One name with blanks, an equals sign and double quotes. An unquoted attribute would end at
    // the first blank, a quoted one at an unescaped quote.
    const QString name = QStringLiteral("x onmouseover=alert(1) \"y\".out");
    ASSERT_TRUE(t.WriteOutbox(QStringLiteral("OUT.IDX"), IndexLine(name)));
    const QString page = t.pages.LoadIndexHTML(10, 0, false);
    // The name must also decode to exactly what the index holds, so dropping the awkward
    // characters would fail.
    EXPECT_EQ(LinkedNamesInQuotedAttributes(page, QStringLiteral("REQUESTTXMSG?ID=")), QStringList{name});
    // The name may show as text or encoded in the link; no tag may hold it as an attribute.
    EXPECT_FALSE(page.contains(QRegularExpression(QStringLiteral("<[^>]*\\sonmouseover\\s*="))));
}

TEST(OutboxPagesTest, AListedMessageIsShownAndAnyOtherNameGetsTheDoesNotExistPage)
{
    SentPages t;
    // The second line lists "-" as a file name, and a file of that name is written below. It is
    // refused all the same, so a line in the index and an existing file do not suffice.
    ASSERT_TRUE(t.WriteOutbox(QStringLiteral("OUT.IDX"), IndexLine(QStringLiteral("26121401.out")) + IndexLine(QStringLiteral("-"))));
    ASSERT_TRUE(t.WriteOutbox(QStringLiteral("26121401.out"), QByteArray("To: ops\r\n\r\n<b>R&D</b>\n")));
    ASSERT_TRUE(t.WriteOutbox(QStringLiteral("-"), QByteArray("Distress Alert")));

    QString name = QStringLiteral("26121401.out");
    EXPECT_EQ(t.pages.GetOutBoxMessage(name), QStringLiteral("To: ops<br><br>&lt;b&gt;R&amp;D&lt;/b&gt;<br>"));
    // The name passed in comes back as the full path of the file.
    EXPECT_EQ(name, t.folders.OutboxDir + QStringLiteral("/26121401.out"));

    // The four requests are a listed name that is no message name, a path out of the folder, the
    // index file itself, and a proper name that is neither listed nor stored.
    for (const QString &request : {QStringLiteral("-"), QStringLiteral("../../etc/passwd"), QStringLiteral("OUT.IDX"), QStringLiteral("26121402.out")}) {
        QString asked = request;
        EXPECT_EQ(t.pages.GetOutBoxMessage(asked), QStringLiteral("'") + t.folders.OutboxDir + u'/' + request +
                                                       QStringLiteral("' Does not exist!\r\nThe file might have been manually deleted by operator."))
            << qPrintable(request);
    }
}

TEST(OutboxPagesTest, AnUnchangedIndexGivesTheSamePageForEachCountAndSort)
{
    SentPages t;
    ASSERT_TRUE(t.WriteOutbox(QStringLiteral("OUT.IDX"), IndexLine(QStringLiteral("26121401.out")) + IndexLine(QStringLiteral("26121402.out"))));
    // Several variants are requested before any is repeated, so a page kept for one count and
    // order and handed out for another would be noticed.
    const QString newestFirst = t.pages.LoadIndexHTML(10, 0, true);
    const QString oldestFirst = t.pages.LoadIndexHTML(10, 0, false);
    EXPECT_EQ(FilesListed(newestFirst), QStringList({"26121402.out", "26121401.out"}));
    EXPECT_EQ(FilesListed(oldestFirst), QStringList({"26121401.out", "26121402.out"}));
    EXPECT_EQ(FilesListed(t.pages.LoadIndexHTML(1, 0, true)), QStringList({"26121402.out"}));
    EXPECT_EQ(t.pages.LoadIndexHTML(10, 0, true), newestFirst);
    EXPECT_EQ(t.pages.LoadIndexHTML(10, 0, false), oldestFirst);
}

// Every way the index changes under a page already shown: the next page shows the index as
// it now stands.
TEST(OutboxPagesTest, APageAfterTheIndexChangedShowsItAsItNowStands)
{
    const QString index = QStringLiteral("OUT.IDX");
    // The reference number "77" matters twice: a later case finds the line by it, and others
    // replace it with "78", which is just as long.
    const QByteArray first = IndexLine(QStringLiteral("26121401.out"), QStringLiteral("Operations"), QStringLiteral("77"));
    // One way of changing the index: change returns false if it could not be carried out, and
    // files is the list expected afterwards, newest first.
    struct Case
    {
        const char *what;
        std::function<bool(SentPages &)> change;
        QStringList files;
        QString shown;   // a cell the new page carries
    };
    const Case cases[] = {
        {"a line appended by another program",
         [&](SentPages &t) { return t.WriteOutbox(index, first + IndexLine(QStringLiteral("26121402.out"), QStringLiteral("Agent"))); },
         {"26121402.out", "26121401.out"}, QStringLiteral("<td>Agent</td>")},
        {"rewritten to the same size with the same time stamp",
         [&](SentPages &t) {
             const QString path = t.folders.OutboxDir + u'/' + index;
             // Taken before the rewrite, because writing the file gives it a new time.
             const QDateTime stamp = QFileInfo(path).lastModified();
             QFile file(path);
             // The order counts: the file is written first and opened afterwards, since
             // setFileTime needs an open file and a later write would change the time again. The
             // size check confirms that neither size nor time tells the two versions apart.
             return t.WriteOutbox(index, IndexLine(QStringLiteral("26121401.out"), QStringLiteral("Operations"), QStringLiteral("78"))) &&
                    file.open(QIODevice::ReadWrite) && file.setFileTime(stamp, QFileDevice::FileModificationTime) &&
                    QFileInfo(path).size() == first.size();
         },
         {"26121401.out"}, QStringLiteral("<td>78</td>")},
        {"updated and saved by this program",
         [&](SentPages &t) {
             OutboxIndex sent(OutboxIndex::PathIn(t.folders.OutboxDir), CodePage::Windows1252);
             // A value from Load or Save is taken as a failure, so the case goes on only when Load
             // gives none and succeeds only when Save gives none.
             if (sent.Load())
                 return false;
             // The callback returns the whole line as text with just the status changed, so the
             // other fields stay as they were.
             sent.UpdateByRefNo(QStringLiteral("77"), [](const StoredOutboxLine &line) {
                 return std::optional<QString>(line.Text().toString().replace(QStringLiteral("Initiated"), QStringLiteral("Delivered")));
             }, false);
             return !sent.Save().has_value();
         },
         {"26121401.out"}, QStringLiteral("<td>Delivered</td>")},
        {"removed", [&](SentPages &t) { return QFile::remove(t.folders.OutboxDir + u'/' + index); }, {}, QStringLiteral("</table>")},
        {"the sent items moved to another folder, whose index is as long",
         [&](SentPages &t) {
             // Changes the folder under a pages object that already exists, so the folder has to
             // be looked up again for the next page. The index there has the same name and length
             // as the old one.
             t.folders.OutboxDir += QStringLiteral("/moved");
             return QDir().mkpath(t.folders.OutboxDir) &&
                    t.WriteOutbox(index, IndexLine(QStringLiteral("26121401.out"), QStringLiteral("Operations"), QStringLiteral("78")));
         },
         {"26121401.out"}, QStringLiteral("<td>78</td>")},
    };
    // Each case starts from its own folder and its own pages object, so no change carries over
    // into the next.
    for (const Case &c : cases) {
        SentPages t;
        ASSERT_TRUE(t.WriteOutbox(index, first)) << c.what;
        // This page has to be asked for before the change; without it there would be no earlier
        // page that could wrongly be shown again.
        ASSERT_EQ(FilesListed(t.pages.LoadIndexHTML(10, 0, true)), QStringList({"26121401.out"})) << c.what;
        ASSERT_TRUE(c.change(t)) << c.what;
        const QString page = t.pages.LoadIndexHTML(10, 0, true);
        EXPECT_EQ(FilesListed(page), c.files) << c.what;
        EXPECT_TRUE(page.contains(c.shown)) << c.what;
    }
}
