/*
 * Checks the text form of an inbox index line and the store that writes a message file and appends
 * that line to the index. Line texts are compared whole; then the store is run on a temporary
 * folder and the bytes on disk are read back. Store reports through its return value: empty on
 * success, an error otherwise. The message file and the index line belong together, so the failure
 * cases check that neither is left behind alone.
 */
#include "inbox/InboxIndexLine.h"
#include "inbox/InboxStore.h"

#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace
{
// Priority, presentation, routing and read mark keep their defaults, which come out as 0, 0, an
// empty field and No in the expected texts.
InboxIndexLine ALine(const QString &diskFile)
{
    InboxIndexLine line;
    line.TransceiverFile = QStringLiteral("IN.007");
    line.Les = QStringLiteral("044");
    line.FileDate = QDateTime(QDate(2026, 12, 13), QTime(9, 41), Qt::UTC);
    line.Size = 980;
    line.Reference = QStringLiteral("51");
    line.DiskFile = diskFile;
    return line;
}

// The folder is declared before the store because members are initialised in declaration order and
// the store is built from the folder's path.
struct Inbox : ::testing::Test
{
    TempDataFolder folder;
    InboxStore store{folder.Path()};

    QStringList Files() const { return QDir(folder.Path()).entryList(QDir::Files, QDir::Name); }
};
}

TEST(InboxIndexLineText, JoinsTheFieldsWithColonsAndNoBlanks)
{
    EXPECT_EQ(ALine(QStringLiteral("26121301.in")).Text(), QStringLiteral("IN.007:044:0:0:26-12-13 09:41:980:51::No:26121301.in"));
    InboxIndexLine distress = ALine(QStringLiteral("26121302.in"));
    distress.Priority = 3;
    distress.Presentation = 7;
    distress.Routing = QStringLiteral("MAIL");
    distress.Size = 40000;
    EXPECT_EQ(distress.Text(), QStringLiteral("IN.007:044:3:7:26-12-13 09:41:40000:51:MAIL:No:26121302.in"));
}

// Text from the transceiver never changes the shape of the line: every line splits into 11 parts.
TEST(InboxIndexLineText, AFieldNeverCarriesASeparatorOrALineBreak)
{
    // A separator or control character is replaced by one blank rather than removed: 0x02 before
    // MAIL gives one blank, 0x03 and 0x7f after it give two.
    const struct
    {
        const char *routing;
        const char *file;
        const char *expected;
    } cases[] = {
        {"A:B\rX", "IN.007", "IN.007:044:0:0:26-12-13 09:41:980:51:A B X:No:26121301.in"},
        {"\x02MAIL\x03\x7f", "IN.007", "IN.007:044:0:0:26-12-13 09:41:980:51: MAIL  :No:26121301.in"},
        {"", "IN:0\n7", "IN 0 7:044:0:0:26-12-13 09:41:980:51::No:26121301.in"},
    };
    for (const auto &c : cases) {
        InboxIndexLine line = ALine(QStringLiteral("26121301.in"));
        line.Routing = QString::fromLatin1(c.routing);
        line.TransceiverFile = QString::fromLatin1(c.file);
        EXPECT_EQ(line.Text(), QString::fromLatin1(c.expected));
        // Ten colons give 11 parts because the one in 09:41 counts too: routing is part 8, the
        // read mark part 9 and the disk file part 10, counted from 0.
        EXPECT_EQ(line.Text().split(u':').size(), 11);
    }
}

// A message is stored already only when a line gives its fields and that line's file holds
// its very bytes: another message under a reused number, listed in the same minute with the
// same size, is a new message.
TEST_F(Inbox, KnowsAMessageItStoredByItsFieldsAndItsTextWhateverItsReadMark)
{
    InboxIndexLine stored = ALine(QStringLiteral("26121301.in"));
    stored.ReadMark = QStringLiteral("Yes");
    // 100 KB of older text stand before the line, so the search has to reach past the start of a
    // long index.
    const QByteArray older = QByteArray(100 * 1024, 'x') + "\r\n";
    ASSERT_TRUE(WriteFileBytes(folder.File(QStringLiteral("IN.IDX")), older + stored.Text().toLatin1() + "\r\n"));
    const QByteArray text("Arriving Rotterdam 0600 UTC\r\n");
    ASSERT_TRUE(WriteFileBytes(folder.File(QStringLiteral("26121301.in")), text));

    // The candidate names another disk file and is unread, yet it matches: the bytes are compared
    // with 26121301.in, the file named by the stored line. The size field of 980 is compared with
    // the line and not with the text's 29 bytes.
    const InboxIndexLine same = ALine(QStringLiteral("26121399.in"));
    EXPECT_TRUE(store.HoldsMessage(same, text));
    const struct
    {
        const char *what;
        std::function<void(InboxIndexLine &)> change;
        QByteArray text;
    } others[] = {
        {"another text of the same length", [](InboxIndexLine &) {}, "Arriving Hamburg  0600 UTC\r\n"},
        {"a longer text", [](InboxIndexLine &) {}, text + "x"},
        {"a shorter text", [](InboxIndexLine &) {}, text.chopped(1)},
        {"another reference", [](InboxIndexLine &l) { l.Reference = QStringLiteral("52"); }, text},
        {"another size", [](InboxIndexLine &l) { l.Size = 981; }, text},
        {"another date", [](InboxIndexLine &l) { l.FileDate = l.FileDate.addSecs(60); }, text},
        {"another file", [](InboxIndexLine &l) { l.TransceiverFile = QStringLiteral("IN.008"); }, text},
        {"another routing", [](InboxIndexLine &l) { l.Routing = QStringLiteral("MAIL"); }, text},
    };
    for (const auto &other : others) {
        InboxIndexLine line = same;
        other.change(line);
        EXPECT_FALSE(store.HoldsMessage(line, other.text)) << other.what;
    }
    EXPECT_FALSE(InboxStore(folder.File(QStringLiteral("none"))).HoldsMessage(same, text)) << "no index, no message";
    ASSERT_TRUE(QFile::remove(folder.File(QStringLiteral("26121301.in"))));
    EXPECT_FALSE(store.HoldsMessage(same, text)) << "a line whose file is gone holds nothing";
}

TEST_F(Inbox, WritesTheMessageBytesAndAppendsItsIndexLine)
{
    // The byte 0xff never occurs in UTF-8, so a store that passed the message through a UTF-8
    // string would change it.
    const QByteArray message("Position 55N 012E\r\nCaf\xe9 \xff\r\n");
    ASSERT_FALSE(store.Store(QStringLiteral("26121301.in"), message, ALine(QStringLiteral("26121301.in")).Text()));
    ASSERT_FALSE(store.Store(QStringLiteral("26121302.in"), "second", ALine(QStringLiteral("26121302.in")).Text()));

    EXPECT_EQ(FileBytes(folder.File(QStringLiteral("26121301.in"))), message);
    // Store is given the line without a line end and adds the CR LF itself.
    EXPECT_EQ(FileBytes(folder.File(QStringLiteral("IN.IDX"))),
              "IN.007:044:0:0:26-12-13 09:41:980:51::No:26121301.in\r\n"
              "IN.007:044:0:0:26-12-13 09:41:980:51::No:26121302.in\r\n");
}

TEST_F(Inbox, KeepsTheIndexUnderTheSpellingItHasOnDisk)
{
    ASSERT_TRUE(WriteFileBytes(folder.File(QStringLiteral("IN.IDX")), "IN.001:102:0:0:26-12-01 10:00:5:1::Yes:26120101.in\r\n"));
    ASSERT_FALSE(store.Store(QStringLiteral("26121301.in"), "x", QStringLiteral("new line")));
    // On a file system where letter case counts, a second index in small letters would show up in
    // this list.
    EXPECT_EQ(Files(), (QStringList{QStringLiteral("26121301.in"), QStringLiteral("IN.IDX")}));
    EXPECT_EQ(FileBytes(folder.File(QStringLiteral("IN.IDX"))), "IN.001:102:0:0:26-12-01 10:00:5:1::Yes:26120101.in\r\nnew line\r\n");
}

// A line cut short belongs to a message whose store never finished: the line goes, and the
// transceiver's copy is fetched again. A line that is whole but for its line end (written by
// hand, or cut just before it) stays, and is closed.
TEST_F(Inbox, KeepsAWholeLastLineWithoutItsLineEndAndDropsOneCutShort)
{
    // No file 26120101.in is on disk here, yet the line counts as whole: a name of this form is
    // enough, also in capitals. The name by hand.txt has another form and is accepted because that
    // file exists, while by hand.tx names none and its line is dropped. The 5000 y are cut back to
    // the lone line feed before them, and a last CR is completed to CR LF instead of being
    // doubled.
    const QByteArray whole("IN.001:102:0:0:26-12-01 10:00:5:1::Yes:26120101.in");
    const struct
    {
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {whole.chopped(5), "new line\r\n"},
        {whole + "\r\nIN.002:1", whole + "\r\nnew line\r\n"},
        {QByteArray(9000, 'x') + "\n" + QByteArray(5000, 'y'), QByteArray(9000, 'x') + "\nnew line\r\n"},
        {whole, whole + "\r\nnew line\r\n"},
        {whole + "\r", whole + "\r\nnew line\r\n"},
        {whole.toUpper(), whole.toUpper() + "\r\nnew line\r\n"},
        {whole + "\r\n" + whole, whole + "\r\n" + whole + "\r\nnew line\r\n"},
        {"IN.001:102:0:0:26-12-01 10:00:5:1::Yes:by hand.txt", "IN.001:102:0:0:26-12-01 10:00:5:1::Yes:by hand.txt\r\nnew line\r\n"},
        {"IN.001:102:0:0:26-12-01 10:00:5:1::Yes:by hand.tx", "new line\r\n"},
        {"IN.001:102:0:0:26-12-01 10:00:5:1::Yes:", "new line\r\n"},
    };
    ASSERT_TRUE(WriteFileBytes(folder.File(QStringLiteral("by hand.txt")), "a message kept under a name of another form"));
    for (const auto &c : cases) {
        ASSERT_TRUE(WriteFileBytes(folder.File(QStringLiteral("in.idx")), c.before));
        ASSERT_FALSE(store.Store(QStringLiteral("26121301.in"), "x", QStringLiteral("new line")));
        EXPECT_EQ(FileBytes(folder.File(QStringLiteral("in.idx"))), c.after) << c.before.right(60).constData();
    }
}

TEST_F(Inbox, AFullDiskLeavesNoTraceOfTheMessage)
{
    const QByteArray index("IN.001:102:0:0:26-12-01 10:00:5:1::Yes:26120101.in\r\n");
    ASSERT_TRUE(WriteFileBytes(folder.File(QStringLiteral("in.idx")), index));
    {
        // Room for the message file, none for a longer index.
        FileSizeLimit limit(index.size());
        // The index is 52 bytes long, which is the limit: the 5 bytes of the message fit, but the
        // index cannot grow. The message file must then be removed, or a file would remain that no
        // index line names.
        const auto error = store.Store(QStringLiteral("26121301.in"), "short", ALine(QStringLiteral("26121301.in")).Text());
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->IsDiskFull());
    }
    EXPECT_EQ(FileBytes(folder.File(QStringLiteral("in.idx"))), index);
    EXPECT_EQ(Files(), QStringList{QStringLiteral("in.idx")}) << "the message file is taken back";

    {
        // Now the message file itself fails, after 4 of its 32 bytes at most; the partial file
        // must go as well.
        FileSizeLimit limit(4);
        const auto error = store.Store(QStringLiteral("26121301.in"), "a message longer than four bytes", QStringLiteral("line"));
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->IsDiskFull());
    }
    EXPECT_EQ(FileBytes(folder.File(QStringLiteral("in.idx"))), index);
    EXPECT_EQ(Files(), QStringList{QStringLiteral("in.idx")});
}

TEST(InboxStoreFolder, AnInboxThatCannotBeReachedGivesPathNotFound)
{
    TempDataFolder folder;
    // A plain file takes the folder's name, so nothing can be created below it; the store must
    // answer with an error value.
    ASSERT_TRUE(WriteFileBytes(folder.File(QStringLiteral("Inbox")), "a file where the folder should be"));
    InboxStore store(folder.File(QStringLiteral("Inbox")));
    const auto error = store.Store(QStringLiteral("26121301.in"), "x", QStringLiteral("line"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number, RuntimeError::PathNotFound);
}
