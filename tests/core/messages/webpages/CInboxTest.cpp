/*
 * Checks the inbox list page and the single-message page that CInbox builds from an index file and
 * message files. A page test writes its index with IndexLine and WriteInbox, asks LoadIndexHTML or
 * GetInBoxMessage for the page, then compares the whole text or just the names its links carry.
 * Style, Head and Mouse hold the fixed parts, so a whole-page comparison fails on a single changed
 * byte. Tests share no state: a fresh InboxPages brings its own folders, and an index must be
 * written before the page that is to show it.
 */
#include "PageFolder.h"

#include "webpages/CInbox.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace
{
// The pieces join with nothing between them, so the page carries the style block as one unbroken
// line.
const QString Style = QStringLiteral(
    "<style type=\"text/css\">" "<!--"
    "A:link { COLOR: black; TEXT-DECORATION: none; font-weight: normal }"
    "A:visited { COLOR: black; TEXT-DECORATION: none; font-weight: normal }"
    "A:active { COLOR: black; TEXT-DECORATION: none }"
    "A:hover { COLOR: blue; TEXT-DECORATION: none; font-weight: none }"
    "tr { foreground-color: #DDDDDD}"
    ".initial { foreground-color: #DDDDDD; color:#000000 }"
    ".normal { foreground-color: #CCCCCC }"
    ".highlight { foreground-color: #8888FF }"
    "-->" "</style>");
const QString Head = QStringLiteral(
    "<table>"
    "<tr><td><b>File name</b></td><td><b>Modem file name</b></td><td><b>LES</b></td>"
    "<td><b>Language</b></td><td><b>Date</b></td><td><b>Size</b></td><td><b>Ref.no.</b></td><td><b>Routing</b></td></th></tr>"
    "\r\n");
// Starts with a blank and ends with the tag's closing bracket, so it can follow directly on the
// row's other attributes.
const QString Mouse = QStringLiteral(" onMouseOver=\"this.className='highlight'\" onMouseOut=\"this.className='normal'\">");

// An index line as the inbox store writes it.
QByteArray IndexLine(const QString &transceiverFile, const QString &diskFile, const QString &size = QStringLiteral("980"),
                     const QString &readMark = QStringLiteral("No"))
{
    // The time of day holds a colon too, so a line splits into eleven fields: 0 is the
    // transceiver's file, 4 is "26-12-13 09", 5 is "41", 6 the size, 9 the read mark and 10 the
    // disk file. The column numbers in the SortColumn test count this way. A file name passed in
    // must not hold a colon, or the later fields shift.
    return (transceiverFile + QStringLiteral(":044:0:0:26-12-13 09:41:") + size + QStringLiteral(":51:R1:") + readMark + u':' +
            diskFile + QStringLiteral("\r\n"))
        .toLatin1();
}

// Gives the names as the links spell them, without decoding, so it suits tests whose names need no
// encoding. LinkedNamesInQuotedAttributes serves the others.
QStringList DiskFilesListed(const QString &page)
{
    return NamesLinked(page, QStringLiteral("REQUESTRXMSG?ID="));
}

// The base is constructed before the member, so both folders exist and their paths are set by the
// time CInbox receives them.
struct InboxPages : PageFolder
{
    CInbox inbox{folders, texts};
};
}

TEST(CInboxPages, TwoRowsAlternateAndCarryTheIndexCellsByteForByte)
{
    InboxPages t;
    // The tests write the index as IN.IDX or as in.idx, and the page has to find it under either
    // spelling.
    ASSERT_TRUE(t.WriteInbox(QStringLiteral("IN.IDX"), IndexLine(QStringLiteral("IN.007"), QStringLiteral("26121301.in")) +
                                                            IndexLine(QStringLiteral("IN.008"), QStringLiteral("26121302.in"), QStringLiteral("1520"))));

    // The line written last comes first, because the page is asked for in descending order of disk
    // file name.
    const QString row1 = QStringLiteral("<tr bgcolor=\"#EEEEEE\"") + Mouse +
                         QStringLiteral("<td><a href=\"REQUESTRXMSG?ID=26121302.in\">26121302.in</a></td><td>IN.008</td><td>044</td>"
                                        "<td>0</td><td>26-12-13 09:41</td><td>1520</td><td>51</td><td>R1</td></tr>\r\n");
    // Every second row has no bgcolor but keeps the blank before it, hence two blanks after "<tr".
    // The mid(12) drops " onMouseOver", twelve characters already spelled out here, and goes on
    // from the equals sign.
    const QString row2 = QStringLiteral("<tr  onMouseOver") + Mouse.mid(12) +
                         QStringLiteral("<td><a href=\"REQUESTRXMSG?ID=26121301.in\">26121301.in</a></td><td>IN.007</td><td>044</td>"
                                        "<td>0</td><td>26-12-13 09:41</td><td>980</td><td>51</td><td>R1</td></tr>\r\n");
    // The arguments are the number of rows, the sort selector, ascending order and unread only.
    // Selector 0 sorts on the disk file name.
    EXPECT_EQ(t.inbox.LoadIndexHTML(10, 0, false, false), Style + Head + row1 + row2 + QStringLiteral("</table>"));
}

TEST(CInboxPages, AnEmptyOrMissingIndexGivesTheHeadAlone)
{
    InboxPages t;
    EXPECT_EQ(t.inbox.LoadIndexHTML(10, 1, true, false), Style + Head + QStringLiteral("</table>"));
    // The first page was built with no index file at all; this one meets a file of zero bytes and
    // must look the same.
    ASSERT_TRUE(t.WriteInbox(QStringLiteral("in.idx"), QByteArray()));
    EXPECT_EQ(t.inbox.LoadIndexHTML(10, 1, true, false), Style + Head + QStringLiteral("</table>"));
}

TEST(CInboxPages, TheNewestItemsAreKeptThenSortedOnTheSelectedColumn)
{
    InboxPages t;
    QByteArray index;
    // Transceiver numbers run against the disk names, so the two sorts are told apart.
    for (int n = 1; n <= 30; ++n)
        index += IndexLine(QStringLiteral("IN.%1").arg(100 - n), QStringLiteral("261213%1.in").arg(n, 2, 10, QLatin1Char('0')));
    ASSERT_TRUE(t.WriteInbox(QStringLiteral("in.idx"), index));

    // The ten lines kept are n = 21 to 30, whose transceiver files are IN.79 down to IN.70.
    // Ascending by transceiver file, IN.70 comes first, which is n = 30, so the disk names run
    // backwards. Sorting before the cut would have kept the same end of the list only by the wrong
    // key.
    QStringList newestByTransceiverFile;
    for (int n = 30; n >= 21; --n)
        newestByTransceiverFile.append(QStringLiteral("261213%1.in").arg(n));
    EXPECT_EQ(DiskFilesListed(t.inbox.LoadIndexHTML(10, 1, true, false)), newestByTransceiverFile);
    // A count of zero means no rows, not a list without limit.
    EXPECT_TRUE(DiskFilesListed(t.inbox.LoadIndexHTML(0, 1, true, false)).isEmpty());
}

TEST(CInboxPages, SortSelectorsNameTheirColumnsAndAnyOtherTheDiskFileName)
{
    // Selectors 1 to 7 follow the page's columns from the modem file name on. Selector 5, the
    // size, gives field 6 because the date and time take up fields 4 and 5. Values outside 1 to 7,
    // negative ones included, fall back to field 10, the disk file name.
    const struct
    {
        int sortBy;
        int column;
    } cases[] = {{1, 0}, {2, 1}, {3, 3}, {4, 4}, {5, 6}, {6, 7}, {7, 8}, {0, 10}, {8, 10}, {99, 10}, {-1, 10}};
    for (const auto &c : cases)
        EXPECT_EQ(CInbox::SortColumn(c.sortBy), c.column) << c.sortBy;
}

TEST(CInboxPages, SizesSortAsTextsAndUnreadOnlyKeepsExactlyNo)
{
    InboxPages t;
    ASSERT_TRUE(t.WriteInbox(QStringLiteral("in.idx"),
                             IndexLine(QStringLiteral("IN.1"), QStringLiteral("26121301.in"), QStringLiteral("980")) +
                                 IndexLine(QStringLiteral("IN.2"), QStringLiteral("26121302.in"), QStringLiteral("1520")) +
                                 IndexLine(QStringLiteral("IN.3"), QStringLiteral("26121303.in"), QStringLiteral("10"), QStringLiteral("Yes")) +
                                 IndexLine(QStringLiteral("IN.4"), QStringLiteral("26121304.in"), QStringLiteral("20"), QStringLiteral("no"))));

    // Compared as texts, the sizes run "10", "1520", "20", "980"; as numbers, 1520 would come
    // last.
    EXPECT_EQ(DiskFilesListed(t.inbox.LoadIndexHTML(10, 5, true, false)),
              QStringList({"26121303.in", "26121302.in", "26121304.in", "26121301.in"}));
    // The read mark must be exactly "No": the line marked "no" is left out just like the one
    // marked "Yes".
    EXPECT_EQ(DiskFilesListed(t.inbox.LoadIndexHTML(10, 5, true, true)), QStringList({"26121302.in", "26121301.in"}));
}

TEST(CInboxPages, AMalformedLineIsPassedOverAndTheRestListed)
{
    InboxPages t;
    // Between the two good lines stand one of three fields, one of ten, which is a single field
    // short of the eleven needed, and an empty one.
    ASSERT_TRUE(t.WriteInbox(QStringLiteral("in.idx"), IndexLine(QStringLiteral("IN.1"), QStringLiteral("26121301.in")) +
                                                            QByteArray("IN.2:044:0\r\nIN.3:a:b:c:d:e:f:g:h:i\r\n\r\n") +
                                                            IndexLine(QStringLiteral("IN.4"), QStringLiteral("26121304.in"))));
    EXPECT_EQ(DiskFilesListed(t.inbox.LoadIndexHTML(10, 0, false, false)), QStringList({"26121304.in", "26121301.in"}));
}

TEST(CInboxPages, IndexCellsFromASenderAreShownNeverReadAsMarkup)
{
    InboxPages t;
    // Written out by hand because IndexLine fixes the two fields that carry the markup here, the
    // reference number and the routing.
    ASSERT_TRUE(t.WriteInbox(QStringLiteral("in.idx"),
                             QByteArray("IN.1:044:0:0:26-12-13 09:41:980:<script>alert(1)</script>:\"a&b\":No:26121301.in\r\n")));
    const QString page = t.inbox.LoadIndexHTML(10, 0, false, false);
    EXPECT_FALSE(page.contains(QStringLiteral("<script>")));
    // Quotes and ampersands are escaped as well as angle brackets, so the cell shows the sender's
    // text unchanged.
    EXPECT_TRUE(page.contains(QStringLiteral("<td>&lt;script&gt;alert(1)&lt;/script&gt;</td><td>&quot;a&amp;b&quot;</td></tr>")));
}

// A file name in the index, however made, stays inside its link's quoted address and opens
// that very name.
TEST(CInboxPages, AFileNameCannotLeaveItsLinksAttribute)
{
    // The names try a blank, both kinds of quote, the characters with a meaning in an address, and
    // a closing bracket. The "%41" must come back as "%41" and not as "A", so the percent sign
    // itself has to be encoded. None holds a colon, which would split the index field.
    const QStringList names = {QStringLiteral("26121301.in"), QStringLiteral("x onmouseover=alert(1) y.in"),
                               QStringLiteral("x\" onmouseover=\"alert(1).in"), QStringLiteral("x' onmouseover='alert(1).in"),
                               QStringLiteral("a&b=c+d%41#e?f.in"), QStringLiteral("x><script>alert(1)</script>.in")};
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        InboxPages t;
        ASSERT_TRUE(t.WriteInbox(QStringLiteral("in.idx"), IndexLine(QStringLiteral("IN.1"), name)));
        const QString page = t.inbox.LoadIndexHTML(10, 0, false, false);
        // The helper decodes each link and gives an empty list if any link on the page is not one
        // plain quoted attribute, so equality proves both the quoting and the exact name.
        EXPECT_EQ(LinkedNamesInQuotedAttributes(page, QStringLiteral("REQUESTRXMSG?ID=")), QStringList{name});
        // The name may show as text or encoded in the link; no tag may hold it as an attribute.
        EXPECT_FALSE(page.contains(QRegularExpression(QStringLiteral("<[^>]*\\sonmouseover\\s*="))));
        EXPECT_FALSE(page.contains(QStringLiteral("<script>")));
    }
}

TEST(CInboxPages, AMessageComesBackWithBrAtEveryLineEnd)
{
    InboxPages t;
    ASSERT_TRUE(t.WriteInbox(QStringLiteral("in.idx"), IndexLine(QStringLiteral("IN.1"), QStringLiteral("26121301.in"))));
    // CR LF, a lone CR and a lone LF each count as one line end. The last byte is Latin-1 for an
    // accented e and must arrive as that character.
    ASSERT_TRUE(t.WriteInbox(QStringLiteral("26121301.in"), QByteArray("one\r\ntwo\rthree\nR&D <b>\xe9")));

    QString name = QStringLiteral("26121301.in");
    EXPECT_EQ(t.inbox.GetInBoxMessage(name), QStringLiteral("one<br>two<br>three<br>R&amp;D &lt;b&gt;\u00e9"));
    // The argument is also a result: GetInBoxMessage replaces the requested name with the full
    // path of the file.
    EXPECT_EQ(name, t.folders.InboxDir + QStringLiteral("/26121301.in"));
}

TEST(CInboxPages, ANameOutsideTheIndexOrTheFolderGetsTheDoesNotExistPage)
{
    InboxPages t;
    // The second line lists a path leading out of the inbox to a file that really exists, so being
    // in the index is not enough to have a file shown.
    ASSERT_TRUE(t.WriteInbox(QStringLiteral("in.idx"), IndexLine(QStringLiteral("IN.1"), QStringLiteral("26121301.in")) +
                                                            IndexLine(QStringLiteral("IN.2"), QStringLiteral("../Brevanto.ini"))));
    // The opposite case: a file with a proper name in the right folder, but without a line in the
    // index.
    ASSERT_TRUE(t.WriteInbox(QStringLiteral("26121399.in"), QByteArray("not listed")));
    ASSERT_TRUE(WriteFileBytes(t.data.File(QStringLiteral("Brevanto.ini")), QByteArray("[secret]")));

    const QString absolute = t.data.File(QStringLiteral("Brevanto.ini"));
    for (const QString &request : {QStringLiteral("../Brevanto.ini"), absolute, QStringLiteral("sub/26121301.in"),
                                   QStringLiteral("26121399.in"), QStringLiteral("26121302.in"), QStringLiteral("in.idx")}) {
        QString name = request;
        // The path is the request appended to the inbox folder as it stands, even when the request
        // is absolute or climbs out of it. It is reported back in name although no file is shown.
        const QString path = t.folders.InboxDir + u'/' + request;
        EXPECT_EQ(t.inbox.GetInBoxMessage(name), QStringLiteral("'") + path.toHtmlEscaped() +
                                                     QStringLiteral("' Does not exist!\r\nThe file might have been manually deleted by operator."))
            << qPrintable(request);
        EXPECT_EQ(name, path);
    }
    // The refusal page repeats the requested name, so the name must be escaped there too.
    QString script = QStringLiteral("<script>.in");
    EXPECT_FALSE(t.inbox.GetInBoxMessage(script).contains(QStringLiteral("<script>")));
}

// The inbox store rewrites its index as messages come and are read: a page after any change
// shows the index as it now stands, and one with the index unchanged is the same.
TEST(CInboxPages, APageAfterTheIndexChangedShowsItAsItNowStands)
{
    InboxPages t;
    const QByteArray first = IndexLine(QStringLiteral("IN.007"), QStringLiteral("26121301.in"));
    ASSERT_TRUE(t.WriteInbox(QStringLiteral("IN.IDX"), first));
    const QString page = t.inbox.LoadIndexHTML(10, 0, false, true);
    EXPECT_EQ(DiskFilesListed(page), QStringList({"26121301.in"}));
    // Asking again with nothing changed must give the same bytes.
    EXPECT_EQ(t.inbox.LoadIndexHTML(10, 0, false, true), page);

    // Read, and rewritten to the same size: the unread list no longer shows it.
    const QByteArray read = IndexLine(QStringLiteral("IN.007"), QStringLiteral("26121301.in"), QStringLiteral("98"), QStringLiteral("Yes"));
    // "98" with "Yes" is as long as "980" with "No", so the file size alone cannot reveal the
    // change. The assertion keeps it so if IndexLine is altered.
    ASSERT_EQ(read.size(), first.size());
    ASSERT_TRUE(t.WriteInbox(QStringLiteral("IN.IDX"), read));
    EXPECT_TRUE(DiskFilesListed(t.inbox.LoadIndexHTML(10, 0, false, true)).isEmpty());

    // The new line is unread and the old one stays read, so the unread list shows one name and the
    // full list both.
    ASSERT_TRUE(t.WriteInbox(QStringLiteral("IN.IDX"), read + IndexLine(QStringLiteral("IN.008"), QStringLiteral("26121302.in"))));
    EXPECT_EQ(DiskFilesListed(t.inbox.LoadIndexHTML(10, 0, false, true)), QStringList({"26121302.in"}));
    EXPECT_EQ(DiskFilesListed(t.inbox.LoadIndexHTML(10, 0, false, false)), QStringList({"26121302.in", "26121301.in"}));
}
