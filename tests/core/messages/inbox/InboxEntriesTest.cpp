// The inbox index read as the entries the main window lists: typed fields, the unread and
// red rules, and the lines that give no entry.
#include "inbox/InboxEntry.h"
#include "inbox/InboxIndexLine.h"
#include "inbox/InboxList.h"

#include "support/FileBytes.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace
{
// The fields of an entry as text, in the order of the index.
QStringList Fields(const InboxEntry &entry)
{
    return {entry.TransceiverFile, entry.Les, QString::number(entry.Priority), QString::number(entry.Presentation), entry.Date,
            entry.Size, entry.Reference, entry.Routing, entry.DiskFile};
}
}

TEST(InboxEntries, EachLineGivesTypedFieldsOrNothing)
{
    const struct
    {
        const char *line;
        QStringList fields;   // empty: no entry
        bool unread;
        bool red;
    } cases[] = {
        {"IN.007:044:0:0:26-12-13 09:41:980:51::No:26121301.in",
         {"IN.007", "044", "0", "0", "26-12-13 09:41", "980", "51", "", "26121301.in"}, true, false},
        {"IN.008:102:3:6:26-12-14 10:05:1200:7777:SAR:Yes:26121401.in",
         {"IN.008", "102", "3", "6", "26-12-14 10:05", "1200", "7777", "SAR", "26121401.in"}, false, true},
        // Blanks inside the LES, size and reference are left out; " 2" is urgent but not red,
        // and a read mark that holds "no" anywhere reads as unread.
        {"IN.009:0 44: 2:7:26-12-12 08:00: 1 2:3 3:MAIL:Unknown:26121201.in",
         {"IN.009", "044", "2", "7", "26-12-12 08:00", "12", "33", "MAIL", "26121201.in"}, true, false},
        {"IN.012:044:2:0:26-12-09 05:00:5:6:R:YES:26120901.in",
         {"IN.012", "044", "2", "0", "26-12-09 05:00", "5", "6", "R", "26120901.in"}, false, true},
        // Parts missing at the end read as empty.
        {"IN.001:044:1:0", {"IN.001", "044", "1", "0", ":", "", "", "", ""}, false, false},
        // A priority or presentation that is no 16-bit number gives no entry.
        {"IN.010:044::0:26-12-11 07:00:1:1::No:26121101.in", {}, false, false},
        {"IN.010:044:1:70000:26-12-11 07:00:1:1::No:26121101.in", {}, false, false},
        {"a broken line", {}, false, false},
        {"", {}, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<InboxEntry> entry = InboxEntry::Parse(QString::fromLatin1(c.line));
        ASSERT_EQ(entry.has_value(), !c.fields.isEmpty());
        if (!entry)
            continue;
        EXPECT_EQ(Fields(*entry), c.fields);
        EXPECT_EQ(entry->Unread, c.unread);
        EXPECT_EQ(entry->Red, c.red);
    }
}

// A message just stored is listed as its line will read back: unread, with text from the
// transceiver that held the separator made a blank.
TEST(InboxEntries, AStoredMessageIsListedAsItsLineReadsBack)
{
    InboxIndexLine line;
    line.TransceiverFile = QStringLiteral("IN.003");
    line.Les = QStringLiteral("044");
    line.Priority = 3;
    line.FileDate = QDateTime(QDate(2026, 12, 13), QTime(9, 41), Qt::UTC);
    line.Size = 5;
    line.Reference = QStringLiteral("51");
    line.Routing = QStringLiteral("MAIL:X");
    line.DiskFile = QStringLiteral("26121402.in");
    const std::optional<InboxEntry> entry = InboxEntry::Of(line);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(Fields(*entry), (QStringList{"IN.003", "044", "3", "0", "26-12-13 09:41", "5", "51", "MAIL X", "26121402.in"}));
    EXPECT_TRUE(entry->Unread);
    EXPECT_TRUE(entry->Red);
    EXPECT_EQ(InboxEntry::Parse(line.Text())->DiskFile, entry->DiskFile);
}

// Every line in file order; the lines that give no entry are named, empty ones aside; an
// index found under another letter case is read where it is.
TEST(InboxEntries, TheListReadsEveryLineAndNamesTheOnesItCannotShow)
{
    TempDataFolder data;
    ASSERT_TRUE(WriteFileBytes(data.File("in.idx"), "IN.007:044:0:0:26-12-13 09:41:980:51::No:26121301.in\r\n"
                                                    "\r\n"
                                                    "broken\n"
                                                    "IN.008:102:3:6:26-12-14 10:05:1200:7777:SAR:Yes:26121401.in"));
    const InboxList list = LoadInboxList(data.Path());
    EXPECT_FALSE(list.error);
    EXPECT_EQ(list.path, data.File("in.idx"));
    ASSERT_EQ(list.entries.size(), 2);
    EXPECT_EQ(list.entries[0].DiskFile, "26121301.in");
    EXPECT_EQ(list.entries[1].DiskFile, "26121401.in");
    EXPECT_EQ(list.skipped, QStringList{"broken"});
    EXPECT_EQ(QDir(data.Path()).entryList(QDir::Files), QStringList{"in.idx"}) << "nothing is created beside it";
}

TEST(InboxEntries, AMissingIndexIsCreatedEmptyAndAMissingFolderIsAnError)
{
    TempDataFolder data;
    const InboxList created = LoadInboxList(data.Path());
    EXPECT_FALSE(created.error);
    EXPECT_TRUE(created.entries.isEmpty());
    EXPECT_EQ(created.path, data.File("IN.IDX"));
    EXPECT_TRUE(QFile::exists(data.File("IN.IDX")));

    const InboxList gone = LoadInboxList(data.File("gone"));
    ASSERT_TRUE(gone.error.has_value());
    EXPECT_TRUE(gone.entries.isEmpty());
    EXPECT_FALSE(QFile::exists(data.File("gone")));
}
