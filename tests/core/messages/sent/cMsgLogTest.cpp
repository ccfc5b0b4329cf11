/*
 * Checks removing one entry from a message index on disk. The sent, received and EGC indexes do
 * not share one line layout, and DeleteFromMsgLog has to find the file name in the right field of
 * each. Each test writes an index into a temporary folder, makes the call and compares the file
 * byte for byte.
 */
#include "sent/cMsgLog.h"

#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace
{
const QByteArray Alert = "-;MRCC;Auto;Distress Alert;26-12-14;08:00;-;-;Sending;0;0;0;0;0;0;0;0;SEARCH & RESCUE;;;SEARCH & RESCUE\r\n";
QByteArray Sent(const char *file, const char *subject = "Noon report")
{
    return QByteArray(file) + ";ops@example.com;021;E-Mail 8 Bit;26-12-14;08:00; 120;4711;Delivered;0;0;0;0;14;12;08;00;Ops;;;"
        + subject + "\r\n";
}
QByteArray In(const char *file, const char *routing = "")
{
    // The file name is the last field here, whereas a sent line starts with it; routing lets a
    // test put another message's name into a field where it must not match.
    return QByteArray("IN.007:044:0:0:26-12-13 09:41:980:51:") + routing + ":No:" + file + "\r\n";
}
QByteArray Egc(const char *file)
{
    return QByteArray("EGC.012:101:31:2:0:2026-12-13 09:41:512:7:Unknown:No:") + file + "\r\n";
}
}

// The line removed is the one whose file-name field is the name, never one that merely
// contains it, and only the first of two.
TEST(DeleteFromMsgLog, RemovesTheFirstLineWhoseFileNameIsTheEntry)
{
    const struct
    {
        const char *indexFile;
        const char *indexName;
        const char *entry;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"OUT.IDX", "out", "-", Sent("26121401.out") + Alert + Alert, Sent("26121401.out") + Alert},
        {"OUT.IDX", "out", "26121401.out", Sent("26121402.out", "see 26121401.out") + Sent("26121401.out") + Sent("26121401.out"),
         Sent("26121402.out", "see 26121401.out") + Sent("26121401.out")},
        {"in.idx", "in", "26121301.in", In("26121302.in", "26121301.in") + "\r\n" + In("26121301.in"),
         In("26121302.in", "26121301.in") + "\r\n"},
        {"EGC.IDX", "egc", "26121301.egc", Egc("26121301.egc") + Egc("26121302.egc"), Egc("26121302.egc")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        TempDataFolder folder;
        ASSERT_TRUE(WriteFileBytes(folder.File(c.indexFile), c.before));
        EXPECT_TRUE(cMsgLog::DeleteFromMsgLog(c.entry, folder.Path(), c.indexName));
        EXPECT_EQ(FileBytes(folder.File(c.indexFile)), c.after);
        // No temporary file may stay behind, and the index keeps the spelling of its name, as
        // OUT.IDX when asked for "out".
        EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files), QStringList{c.indexFile});
    }
}

TEST(DeleteFromMsgLog, WithoutSuchALineTheIndexStaysAsItWas)
{
    TempDataFolder folder;
    const QByteArray index = Sent("26121401.out") + Alert;
    ASSERT_TRUE(WriteFileBytes(folder.File("OUT.IDX"), index));
    // Nothing, a part of the name, the date field and the name in other letter case: none equals
    // the file-name field.
    for (const char *entry : {"", "26121401", "26-12-14", "26121401.OUT"})
        EXPECT_FALSE(cMsgLog::DeleteFromMsgLog(entry, folder.Path(), "out")) << entry;
    EXPECT_FALSE(cMsgLog::DeleteFromMsgLog("26121401.out", folder.Path(), "drafts"));
    EXPECT_FALSE(cMsgLog::DeleteFromMsgLog("26121401.out", folder.File("missing"), "out"));
    EXPECT_EQ(FileBytes(folder.File("OUT.IDX")), index);
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files), QStringList{"OUT.IDX"});

    // The entry asked for next does exist, so the false comes from the write that cannot finish,
    // and the old index must survive it.
    FileSizeLimit full(8);
    EXPECT_FALSE(cMsgLog::DeleteFromMsgLog("26121401.out", folder.Path(), "out"));
    EXPECT_EQ(FileBytes(folder.File("OUT.IDX")), index);
}
