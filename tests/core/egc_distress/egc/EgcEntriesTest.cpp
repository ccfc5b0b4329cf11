// The EGC index read as the entries the main window lists: typed fields, the unread and red
// rules, and the lines that give no entry.
#include "egc/EgcEntry.h"
#include "egc/EgcList.h"
#include "egc/EgcLogEntry.h"

#include "support/FileBytes.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace
{
QStringList Fields(const EgcEntry &entry)
{
    return {entry.TransceiverFile, entry.Les, QString::number(entry.Service), QString::number(entry.Priority),
            QString::number(entry.Presentation), entry.DateTime, entry.Size, entry.MsgSeq, entry.Flags, entry.DiskFile};
}
}

TEST(EgcEntries, EachLineGivesTypedFieldsOrNothing)
{
    const struct
    {
        const char *line;
        QStringList fields;   // empty: no entry
        bool unread;
        bool red;
    } cases[] = {
        {"EGC.012:101:31:2:0:2026-12-13 09:41:512:7:+M:No:26121301.egc",
         {"EGC.012", "101", "31", "2", "0", "2026-12-13 09:41", "512", "7", "+M", "26121301.egc"}, true, true},
        // An unknown date shows as such; "02" is urgent but not red.
        {"EGC.013:044:14:02:6:Unknown::80:8::YES:26121401.egc",
         {"EGC.013", "044", "14", "2", "6", "Unknown", "80", "8", "", "26121401.egc"}, false, false},
        // A number part without digits reads as 0.
        {"EGC.014:Unk:x:3:7:2026-12-12 08:00:12:9:F:no:26121201.egc",
         {"EGC.014", "Unk", "0", "3", "7", "2026-12-12 08:00", "12", "9", "F", "26121201.egc"}, true, true},
        // Fewer parts than a whole line: no entry.
        {"EGC.015:101:31:2:0:2026-12-13 09:41:512:7:+M:No", {}, false, false},
        {"", {}, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<EgcEntry> entry = EgcEntry::Parse(QString::fromLatin1(c.line));
        ASSERT_EQ(entry.has_value(), !c.fields.isEmpty());
        if (!entry)
            continue;
        EXPECT_EQ(Fields(*entry), c.fields);
        EXPECT_EQ(entry->Unread, c.unread);
        EXPECT_EQ(entry->Red, c.red);
    }
}

// A broadcast just stored is listed as its line reads back, whatever the log knew of it;
// what the log did not give is named: the date "Unknown:", the sequence number "Unknown".
TEST(EgcEntries, AStoredBroadcastIsListedAsItsLineReadsBackWithTheUnknownsNamed)
{
    EgcLogEntry known;
    known.LES = 44;
    known.Service = 31;
    known.Priority = 3;
    known.Presentation = 0;
    known.Date = QStringLiteral("2026-12-13");
    known.Time = QStringLiteral("09:41");
    known.Size = 42;
    known.MsgSeq = 2001;
    known.Flags = QStringLiteral("+M:\r");
    known.FileName = QStringLiteral("EGC.005");
    EgcEntry entry = EgcEntry::Of(known, QStringLiteral("26121301.egc"));
    EXPECT_EQ(Fields(entry), (QStringList{"EGC.005", "044", "31", "3", "0", "2026-12-13 09:41", "42", "2001", "+M  ", "26121301.egc"}));
    EXPECT_TRUE(entry.Unread);
    EXPECT_TRUE(entry.Red);

    EgcLogEntry unknown;
    unknown.FileName = QStringLiteral("EGC.006");
    entry = EgcEntry::Of(unknown, QStringLiteral("26121302.egc"));
    EXPECT_EQ(Fields(entry), (QStringList{"EGC.006", "Unk", "-1", "-1", "-1", "Unknown:", "-1", "Unknown", "Unknown", "26121302.egc"}));
    EXPECT_TRUE(entry.Unread);
    EXPECT_FALSE(entry.Red);
}

TEST(EgcEntries, TheListReadsEveryLineAndCreatesAMissingIndex)
{
    TempDataFolder data;
    const EgcList created = LoadEgcList(data.Path());
    EXPECT_FALSE(created.error);
    EXPECT_TRUE(created.entries.isEmpty());
    // A new index gets the lower-case spelling; it is the same file under any other case.
    EXPECT_EQ(QDir(data.Path()).entryList(QDir::Files), QStringList{"egc.idx"});

    ASSERT_TRUE(WriteFileBytes(data.File("egc.idx"), "EGC.012:101:31:2:0:2026-12-13 09:41:512:7:+M:No:26121301.egc\n"
                                                     "EGC.015:101:31:2:0:2026-12-13 09:41:512:7:+M:No\r\n"
                                                     "EGC.013:044:14:02:6:Unknown::80:8::YES:26121401.egc\r\n"));
    const EgcList list = LoadEgcList(data.Path());
    ASSERT_EQ(list.entries.size(), 2);
    EXPECT_EQ(list.entries[0].DiskFile, "26121301.egc");
    EXPECT_EQ(list.entries[1].DiskFile, "26121401.egc");
    EXPECT_EQ(list.skipped, QStringList{"EGC.015:101:31:2:0:2026-12-13 09:41:512:7:+M:No"});

    EXPECT_TRUE(LoadEgcList(data.File("gone")).error.has_value());
}
