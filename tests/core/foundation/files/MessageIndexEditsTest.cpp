/*
 * Edits the index files that list stored messages, one line of colon-separated fields per message,
 * and compares the bytes afterwards. DeleteIndexLine removes a line, DeleteMessage removes the
 * line and then the message file, and MarkUnread sets the read mark back to No. Each call gets the
 * folder, the Shape of its index and the file name of the message, so the same code serves the
 * inbox and the EGC index. An edit that fails must leave the index as it was, byte for byte.
 */
#include "egc/EgcIndexLine.h"
#include "inbox/InboxIndexLine.h"

#include "files/MessageIndexEdits.h"

#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace
{
// The time holds a colon of its own, so a split at colons gives 11 parts: the routing is part 8
// counted from 0, the read mark part 9 and the file name part 10.
QByteArray In(const char *file, const char *routing = "")
{
    return QByteArray("IN.007:044:0:0:26-12-13 09:41:980:51:") + routing + ":No:" + file + "\r\n";
}
// This index has one field more before the mark: of 12 parts, the mark is part 10 and the file
// name part 11.
QByteArray Egc(const char *file)
{
    return QByteArray("EGC.012:101:31:2:0:2026-12-13 09:41:512:7:Unknown:No:") + file + "\r\n";
}
}

// The line removed is the one whose file-name field is the name, never one that merely
// contains it, and only the first of two.
TEST(DeleteIndexLine, RemovesTheFirstLineWhoseFileNameIsTheEntry)
{
    // In the second case the first line carries the name in its routing field and must stay, as
    // must the blank line after it; only the line with the name in its last field goes.
    const struct
    {
        const char *indexFile;
        const MessageIndexFile::Shape &shape;
        const char *entry;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"in.idx", InboxIndexLine::Shape(), "26121301.in", In("26121301.in") + In("26121302.in") + In("26121301.in"),
         In("26121302.in") + In("26121301.in")},
        {"in.idx", InboxIndexLine::Shape(), "26121301.in", In("26121302.in", "26121301.in") + "\r\n" + In("26121301.in"),
         In("26121302.in", "26121301.in") + "\r\n"},
        {"EGC.IDX", EgcIndexLine::Shape(), "26121301.egc", Egc("26121301.egc") + Egc("26121302.egc"), Egc("26121302.egc")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        TempDataFolder folder;
        ASSERT_TRUE(WriteFileBytes(folder.File(c.indexFile), c.before));
        EXPECT_TRUE(MessageIndexEdits::DeleteIndexLine(folder.Path(), c.shape, c.entry));
        EXPECT_EQ(FileBytes(folder.File(c.indexFile)), c.after);
        // The index must be the only file left, so a rewrite may not leave a working file behind.
        EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files), QStringList{c.indexFile});
    }
}

TEST(DeleteIndexLine, WithoutSuchALineTheIndexStaysAsItWas)
{
    TempDataFolder folder;
    const QByteArray index = In("26121301.in") + In("26121302.in");
    ASSERT_TRUE(WriteFileBytes(folder.File("in.idx"), index));
    // None of these is the whole file name of a line: nothing, a name without its extension, a
    // date from another field, and another letter case. Deleting compares case exactly, unlike
    // MarkUnread below, which also takes 26121301.IN.
    for (const char *entry : {"", "26121301", "26-12-13", "26121301.IN"})
        EXPECT_FALSE(MessageIndexEdits::DeleteIndexLine(folder.Path(), InboxIndexLine::Shape(), entry)) << entry;
    EXPECT_FALSE(MessageIndexEdits::DeleteIndexLine(folder.File("missing"), InboxIndexLine::Shape(), "26121301.in"));
    EXPECT_EQ(FileBytes(folder.File("in.idx")), index);
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files), QStringList{"in.idx"});

    // Makes the rewrite fail from here to the end of the test. It has to come after the index is
    // laid, which needs more room than this itself. The line does exist this time, so false means
    // a failed write and not a missing line.
    FileSizeLimit full(8);
    EXPECT_FALSE(MessageIndexEdits::DeleteIndexLine(folder.Path(), InboxIndexLine::Shape(), "26121301.in"));
    EXPECT_EQ(FileBytes(folder.File("in.idx")), index);
}

// The index line goes first and then the file; a file already gone is no error, and the
// second line naming the same file stays.
TEST(DeleteMessage, RemovesTheIndexLineAndTheStoredFile)
{
    const struct
    {
        const char *indexFile;
        const MessageIndexFile::Shape &shape;
        const char *entry;
        bool fileThere;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"in.idx", InboxIndexLine::Shape(), "26121301.in", true, In("26121301.in") + In("26121302.in") + In("26121301.in"),
         In("26121302.in") + In("26121301.in")},
        {"in.idx", InboxIndexLine::Shape(), "26121301.in", false, In("26121301.in") + In("26121302.in"), In("26121302.in")},
        {"EGC.IDX", EgcIndexLine::Shape(), "26121302.egc", true, Egc("26121301.egc") + Egc("26121302.egc"), Egc("26121301.egc")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        TempDataFolder folder;
        ASSERT_TRUE(WriteFileBytes(folder.File(c.indexFile), c.before));
        // When the file is absent, the line must still go and the call still succeed; otherwise an
        // entry whose file was lost could not be deleted.
        if (c.fileThere) {
            ASSERT_TRUE(WriteFileBytes(folder.File(c.entry), "text"));
        }
        // A message that no index line names: deleting must touch the named file alone and not
        // tidy up others.
        ASSERT_TRUE(WriteFileBytes(folder.File("26121309.in"), "another message"));

        // No value means no error.
        EXPECT_EQ(MessageIndexEdits::DeleteMessage(folder.Path(), c.shape, c.entry), std::nullopt);
        EXPECT_EQ(FileBytes(folder.File(c.indexFile)), c.after);
        EXPECT_FALSE(QFile::exists(folder.File(c.entry)));
        EXPECT_TRUE(QFile::exists(folder.File("26121309.in")));
    }
}

// An index line naming a path, not a file of the folder, deletes nothing and says so.
TEST(DeleteMessage, ANameThatLeadsOutOfTheFolderDeletesNothingAndSaysSo)
{
    // The ways a name can lead elsewhere: climbing with either kind of slash, climbing through a
    // subfolder, the parent folder itself, and an absolute path.
    for (const char *name : {"../outside.txt", "..\\outside.txt", "sub/../../outside.txt", "..", "/tmp/outside.txt"}) {
        SCOPED_TRACE(name);
        TempDataFolder data;
        const QString folder = data.File("inbox");
        // The subfolder has to exist for the third name to lead anywhere: inbox/sub/.. is inbox,
        // and one more step up reaches outside.txt beside it.
        ASSERT_TRUE(QDir().mkpath(folder + "/sub"));
        ASSERT_TRUE(WriteFileBytes(data.File("outside.txt"), "not a message"));
        // The index really holds a line with this name, so the refusal comes from the name and not
        // from a line that was not found.
        const QByteArray index = In(name) + In("26121302.in");
        ASSERT_TRUE(WriteFileBytes(folder + "/IN.IDX", index));

        const std::optional<RuntimeError> error = MessageIndexEdits::DeleteMessage(folder, InboxIndexLine::Shape(), name);
        ASSERT_TRUE(error.has_value());
        EXPECT_TRUE(error->description.contains(QLatin1String(name))) << error->description.toStdString();
        // The line is still there, so the name is checked before the index is edited. Checked only
        // when the file is removed, it would come too late, as the line goes first.
        EXPECT_EQ(FileBytes(folder + "/IN.IDX"), index);
        EXPECT_EQ(FileBytes(data.File("outside.txt")), QByteArray("not a message"));
    }
}

// A full disk keeps both the index and the file: nothing is half deleted.
TEST(DeleteMessage, AnIndexThatCannotBeWrittenKeepsTheFileToo)
{
    TempDataFolder folder;
    const QByteArray index = In("26121301.in") + In("26121302.in");
    ASSERT_TRUE(WriteFileBytes(folder.File("in.idx"), index));
    ASSERT_TRUE(WriteFileBytes(folder.File("26121301.in"), "text"));
    // Set after both files are written, so that only the edit of the index runs into it.
    FileSizeLimit full(8);
    const std::optional<RuntimeError> error = MessageIndexEdits::DeleteMessage(folder.Path(), InboxIndexLine::Shape(), "26121301.in");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, RuntimeError::DiskFull);
    EXPECT_EQ(FileBytes(folder.File("in.idx")), index);
    // This holds because the index is rewritten first and a failure there ends the deletion. In
    // the other order the file would be gone while its line still named it.
    EXPECT_TRUE(QFile::exists(folder.File("26121301.in")));
}

// Only the read mark changes, on every line that ends with the name, whatever the letter
// case; a line keeps exactly the parts of its index.
TEST(MarkUnread, RewritesExactlyTheReadMarkOfEveryLineOfTheMessage)
{
    // The mark is set by position, whatever stands there. In the second case the line is one part
    // short: part 9 is the file name, which becomes No, and the absent part 10 is written empty.
    // In the third the line has 12 parts: part 9 becomes No, part 10 stays extra, and the twelfth,
    // the file name, is dropped.
    const struct
    {
        const char *indexFile;
        const MessageIndexFile::Shape &shape;
        const char *entry;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"in.idx", InboxIndexLine::Shape(), "26121301.in",
         "IN.007:044:0:0:26-12-13 09:41:980:51::Yes:26121301.in\r\n"
         "IN.008:044:0:0:26-12-13 09:42:980:52::Yes:26121302.in\r\n"
         "IN.009:044:0:0:26-12-13 09:43:980:53::YES:26121301.IN\r\n",
         "IN.007:044:0:0:26-12-13 09:41:980:51::No:26121301.in\r\n"
         "IN.008:044:0:0:26-12-13 09:42:980:52::Yes:26121302.in\r\n"
         "IN.009:044:0:0:26-12-13 09:43:980:53::No:26121301.IN\r\n"},
        {"in.idx", InboxIndexLine::Shape(), "26121301.in", "IN.007:044:0:0:26-12-13 09:41:980:51:Yes:26121301.in\r\n",
         "IN.007:044:0:0:26-12-13 09:41:980:51:Yes:No:\r\n"},
        {"in.idx", InboxIndexLine::Shape(), "26121301.in", "IN.007:044:0:0:26-12-13 09:41:980:51:SAR:Yes:extra:26121301.in\r\n",
         "IN.007:044:0:0:26-12-13 09:41:980:51:SAR:No:extra\r\n"},
        {"EGC.IDX", EgcIndexLine::Shape(), "26121301.egc",
         "EGC.012:101:31:2:0:2026-12-13 09:41:512:7:Unknown:Yes:26121301.egc\r\n"
         "EGC.013:101:31:2:0:2026-12-13 09:42:512:8:Unknown:Yes:26121302.egc\r\n",
         "EGC.012:101:31:2:0:2026-12-13 09:41:512:7:Unknown:No:26121301.egc\r\n"
         "EGC.013:101:31:2:0:2026-12-13 09:42:512:8:Unknown:Yes:26121302.egc\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.before.toStdString());
        TempDataFolder folder;
        ASSERT_TRUE(WriteFileBytes(folder.File(c.indexFile), c.before));
        // MarkUnread wants the message file to exist; without it the outcome would be FileMissing
        // and the index would not change.
        ASSERT_TRUE(WriteFileBytes(folder.File(c.entry), "text"));
        const MessageIndexEdits::MarkResult result = MessageIndexEdits::MarkUnread(folder.Path(), c.shape, c.entry);
        EXPECT_EQ(result.outcome, MessageIndexEdits::MarkOutcome::Marked);
        EXPECT_EQ(FileBytes(folder.File(c.indexFile)), c.after);
    }
}

TEST(MarkUnread, AMissingFileOrAFullDiskLeavesTheIndexAsItWas)
{
    TempDataFolder folder;
    // The helper writes lines already marked No. They are turned to Yes here, as otherwise a
    // wrongly made edit would leave the same bytes and go unnoticed.
    const QByteArray index = QByteArray(In("26121301.in") + In("26121302.in")).replace(":No:", ":Yes:");
    ASSERT_TRUE(WriteFileBytes(folder.File("in.idx"), index));
    EXPECT_EQ(MessageIndexEdits::MarkUnread(folder.Path(), InboxIndexLine::Shape(), "26121301.in").outcome, MessageIndexEdits::MarkOutcome::FileMissing);
    EXPECT_EQ(FileBytes(folder.File("in.idx")), index);

    // With the file in place the first check passes, and what fails now is writing the index.
    ASSERT_TRUE(WriteFileBytes(folder.File("26121301.in"), "text"));
    FileSizeLimit full(8);
    const MessageIndexEdits::MarkResult result = MessageIndexEdits::MarkUnread(folder.Path(), InboxIndexLine::Shape(), "26121301.in");
    EXPECT_EQ(result.outcome, MessageIndexEdits::MarkOutcome::Failed);
    // A failed write carries its error along with the outcome, so the caller can tell a full disk
    // from a missing file.
    ASSERT_TRUE(result.error.has_value());
    EXPECT_EQ(result.error->number, RuntimeError::DiskFull);
    EXPECT_EQ(FileBytes(folder.File("in.idx")), index);
}

// An edit rewrites only the lines it changes: every other line keeps its bytes and its own
// line end, and a last line without one gets one only when a line follows it.
TEST(MarkUnread, EveryLineKeepsItsOwnLineEnd)
{
    // The first index mixes three endings: LF, CR CR LF and none. The line to change ends in CR CR
    // LF, so the spare CR must neither spoil the match on the file name nor get lost. In the
    // second case the changed line is the last one and must not gain a line end.
    const struct
    {
        const char *entry;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"26121302.in",
         "IN.007:044:0:0:26-12-13 09:41:980:51::Yes:26121301.in\n"
         "IN.008:044:0:0:26-12-13 09:42:980:52::Yes:26121302.in\r\r\n"
         "IN.009:044:0:0:26-12-13 09:43:980:53::Yes:26121303.in",
         "IN.007:044:0:0:26-12-13 09:41:980:51::Yes:26121301.in\n"
         "IN.008:044:0:0:26-12-13 09:42:980:52::No:26121302.in\r\r\n"
         "IN.009:044:0:0:26-12-13 09:43:980:53::Yes:26121303.in"},
        {"26121303.in",
         "IN.008:044:0:0:26-12-13 09:42:980:52::Yes:26121302.in\n"
         "IN.009:044:0:0:26-12-13 09:43:980:53::Yes:26121303.in",
         "IN.008:044:0:0:26-12-13 09:42:980:52::Yes:26121302.in\n"
         "IN.009:044:0:0:26-12-13 09:43:980:53::No:26121303.in"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        TempDataFolder folder;
        ASSERT_TRUE(WriteFileBytes(folder.File("IN.IDX"), c.before));
        ASSERT_TRUE(WriteFileBytes(folder.File(c.entry), "text"));
        EXPECT_EQ(MessageIndexEdits::MarkUnread(folder.Path(), InboxIndexLine::Shape(), c.entry).outcome,
                  MessageIndexEdits::MarkOutcome::Marked);
        EXPECT_EQ(FileBytes(folder.File("IN.IDX")), c.after);
    }
    // A line removed from between two others takes its line end with it; the last line,
    // without one, now follows a line and stays as it was.
    TempDataFolder folder;
    ASSERT_TRUE(WriteFileBytes(folder.File("IN.IDX"), "IN.1:0:0:0:d h:m:1:1::No:a.in\nIN.2:0:0:0:d h:m:1:1::No:b.in\r\nIN.3:0:0:0:d h:m:1:1::No:c.in"));
    EXPECT_TRUE(MessageIndexEdits::DeleteIndexLine(folder.Path(), InboxIndexLine::Shape(), "b.in"));
    EXPECT_EQ(FileBytes(folder.File("IN.IDX")), "IN.1:0:0:0:d h:m:1:1::No:a.in\nIN.3:0:0:0:d h:m:1:1::No:c.in");
    // Removing the first line takes its LF too, so the last line is left alone, still without a
    // line end.
    EXPECT_TRUE(MessageIndexEdits::DeleteIndexLine(folder.Path(), InboxIndexLine::Shape(), "a.in"));
    EXPECT_EQ(FileBytes(folder.File("IN.IDX")), "IN.3:0:0:0:d h:m:1:1::No:c.in");
}
