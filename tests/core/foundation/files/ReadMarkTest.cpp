// The read mark a shown message or EGC leaves in its index: "Yes" in place of "No" on its
// line, and every other byte of the file as it was.
#include "egc/EgcStore.h"
#include "inbox/InboxStore.h"

#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/TestRoot.h"

#include <gtest/gtest.h>

namespace
{
enum class Store
{
    Inbox,
    Egc
};

struct ReadMarkRig
{
    TempDataFolder data;
    TestRoot t{data.Path()};

    QString IndexPath(Store store) const { return data.File(store == Store::Inbox ? "IN.IDX" : "EGC.IDX"); }
    MessageIndexEdits::ReadMarkResult MarkRead(Store store, const QString &diskFile)
    {
        if (store == Store::Inbox)
            return InboxStore(data.Path()).MarkRead(diskFile);
        return EgcStore(data.Path(), t.root->Texts(), t.root->ErrorLog()).MarkRead(diskFile);
    }
};

const QByteArray InboxLines = "IN.001:044:0:0:26-12-10 06:00:5:6::No:26121001.in\r\n"
                              "IN.002:044:2:0:26-12-13 09:41:980:51:MAIL:No:26121301.in\n"
                              "IN.003:102:0:0:26-12-13 10:00:7:8::no:26121302.in\r\r\n"
                              "IN.004:102:0:0:26-12-13 10:05:7:8::Yes:26121303.in\r\n"
                              "IN.005:102:0:0:26-12-13 10:06:7:8::YES:26121304.in\r\n"
                              "IN.006:102:0:0:26-12-13 10:07:7:8::Unread:26121305.in\r\n"
                              "IN.007:102:0:0:26-12-13 10:08:7:8::No:26121306.in.old\r\n"
                              "IN.008:102:0:0:26-12-13 10:09:7:8::No:X26121307.in\r\n"
                              "IN.009:No:26121308.in\r\n"
                              "IN.010:102:0:0:26-12-13 10:10:\xe9t\xe9:8::NO:26121309.in";

const QByteArray EgcLines = "EGC.005:044:31:2:0:2026-12-13 09:41:42:2001:+M:No:26121301.egc\r\n"
                            "EGC.006:044:31:0:0:2026-12-13 10:00:42:2002:+M:Yes:26121302.egc\r\n"
                            "EGC.007:Unk:31:0:0:Unknown::42:2003::nO:26121303.egc\n"
                            "EGC.008:044:31:0:0:2026-12-13 10:01:42:2004:+M:No:26121304.egc";
}

// Each case names the file shown; the index must then be the original with exactly the
// replacements given, or untouched.
TEST(ReadMark, OnlyTheShownFilesUnreadMarkChangesAndEveryOtherByteStays)
{
    const struct
    {
        Store store;
        const char *diskFile;
        QList<std::pair<QByteArray, QByteArray>> replaced;   // none: the index is untouched
    } cases[] = {
        {Store::Inbox, "26121001.in", {{"::No:26121001.in", "::Yes:26121001.in"}}},
        {Store::Inbox, "26121301.in", {{"MAIL:No:", "MAIL:Yes:"}}},
        {Store::Inbox, "26121302.in", {{"::no:26121302.in", "::Yes:26121302.in"}}},
        {Store::Inbox, "26121303.in", {}},
        {Store::Inbox, "26121304.in", {}},
        {Store::Inbox, "26121305.in", {}},
        // The name is in the line, but it is not the line's file.
        {Store::Inbox, "26121306.in", {}},
        {Store::Inbox, "26121307.in", {}},
        // A line too short to hold a read mark before its file.
        {Store::Inbox, "26121308.in", {}},
        // The last line has no line end, and a byte above 127 in another field.
        {Store::Inbox, "26121309.in", {{"::NO:26121309.in", "::Yes:26121309.in"}}},
        {Store::Inbox, "26121301.IN", {}},
        {Store::Inbox, "", {}},
        {Store::Egc, "26121301.egc", {{"+M:No:26121301.egc", "+M:Yes:26121301.egc"}}},
        {Store::Egc, "26121302.egc", {}},
        {Store::Egc, "26121303.egc", {{"::nO:26121303.egc", "::Yes:26121303.egc"}}},
        {Store::Egc, "26121304.egc", {{"+M:No:26121304.egc", "+M:Yes:26121304.egc"}}},
        {Store::Egc, "26121399.egc", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.diskFile);
        ReadMarkRig rig;
        const QByteArray original = c.store == Store::Inbox ? InboxLines : EgcLines;
        ASSERT_TRUE(WriteFileBytes(rig.IndexPath(c.store), original));
        QByteArray expected = original;
        for (const auto &[before, after] : c.replaced) {
            ASSERT_EQ(expected.count(before), 1);
            expected.replace(before, after);
        }

        const MessageIndexEdits::ReadMarkResult result = rig.MarkRead(c.store, QString::fromLatin1(c.diskFile));
        EXPECT_FALSE(result.error);
        EXPECT_EQ(result.marked, !c.replaced.isEmpty());
        EXPECT_EQ(FileBytes(rig.IndexPath(c.store)), expected);
    }
}

TEST(ReadMark, EveryLineOfTheFileIsMarked)
{
    ReadMarkRig rig;
    ASSERT_TRUE(WriteFileBytes(rig.IndexPath(Store::Inbox), "IN.001:044:0:0:26-12-10 06:00:5:6::No:26121001.in\r\n"
                                                            "IN.002:044:0:0:26-12-11 06:00:5:6::No:26121101.in\r\n"
                                                            "IN.001:044:0:0:26-12-10 06:00:5:6::No:26121001.in\r\n"));
    EXPECT_TRUE(rig.MarkRead(Store::Inbox, "26121001.in").marked);
    EXPECT_EQ(FileBytes(rig.IndexPath(Store::Inbox)), "IN.001:044:0:0:26-12-10 06:00:5:6::Yes:26121001.in\r\n"
                                                      "IN.002:044:0:0:26-12-11 06:00:5:6::No:26121101.in\r\n"
                                                      "IN.001:044:0:0:26-12-10 06:00:5:6::Yes:26121001.in\r\n");
}

// The index is written beside the old one and renamed over it: a disk that fills up on the
// way leaves the old index whole, and no stray copy.
TEST(ReadMark, AFullDiskLeavesTheIndexByteForByteAsItWas)
{
    for (const Store store : {Store::Inbox, Store::Egc}) {
        ReadMarkRig rig;
        const QByteArray original = store == Store::Inbox ? InboxLines : EgcLines;
        ASSERT_TRUE(WriteFileBytes(rig.IndexPath(store), original));
        const QStringList before = QDir(rig.data.Path()).entryList(QDir::Files);
        MessageIndexEdits::ReadMarkResult result;
        {
            FileSizeLimit full(original.size() / 2);
            result = rig.MarkRead(store, store == Store::Inbox ? "26121001.in" : "26121301.egc");
        }
        ASSERT_TRUE(result.error);
        EXPECT_TRUE(result.error->IsDiskFull());
        EXPECT_FALSE(result.marked);
        EXPECT_EQ(FileBytes(rig.IndexPath(store)), original);
        EXPECT_EQ(QDir(rig.data.Path()).entryList(QDir::Files), before);
    }
}

TEST(ReadMark, AMissingIndexIsAnErrorAndIsNotCreated)
{
    ReadMarkRig rig;
    const MessageIndexEdits::ReadMarkResult result = rig.MarkRead(Store::Egc, "26121301.egc");
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->number, RuntimeError::FileNotFound);
    EXPECT_FALSE(QFile::exists(rig.IndexPath(Store::Egc)));
    EXPECT_FALSE(QFile::exists(rig.data.File("egc.idx")));
}
