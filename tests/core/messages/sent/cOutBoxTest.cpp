/*
 * Pins down how the sent items index OUT.IDX is read, changed and rewritten through cOutBox, down
 * to the single byte. Each test gets its own SentItemsFolder, calls the store and compares what is
 * on disk; some also watch the SentItemsChanged signal, the prompts shown and the error queue.
 * Outside a batch a change is written before the call returns; inside a cOutBox::Batch later calls
 * see it at once, but it is written when the outermost batch ends. FileSizeLimit stands for a full
 * disk, and its lifetime decides which writes fail.
 */
#include "SentItemsFolder.h"

#include "sent/cOutBox.h"

#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace
{
// One index line with its line end; SentLine fills in the fields not given here. Counted from 0,
// field 0 is the file, 2 the LES, 7 the Ref.No., 8 the status and 9 the confirmation.
QByteArray L(const char *file, const char *les, const char *refNo, const char *status, const char *confirmation = "0")
{
    return IndexOf({SentLine(QLatin1String(file), QLatin1String(les), QLatin1String(refNo), QLatin1String(status),
                             QLatin1String(confirmation))});
}

const char *const A = "26121401.out";
const char *const B = "26121402.out";
}

TEST(SentItemsIndex, UpdatesFollowTheMatchingRules)
{
    // In the rows UpdateOutBox takes the LES, Ref.No. and status to look for, then the new Ref.No.
    // and status, then whether to change all matches. An empty LES or old status matches any, and
    // an empty new Ref.No. keeps the old one, but an empty Ref.No. to look for matches just an
    // empty field. So "1", "4711", "" finds the line with LES 001, Ref.No. 4711 and status
    // Delivered, because 1 and 001 are the same number.
    const struct
    {
        const char *what;
        QByteArray before;
        std::function<int(cOutBox &)> update;
        // Lines that matched, which can be more than were altered: setting <None> and Initiated on
        // two lines that have them already counts 2 and writes nothing.
        int count;
        // A nine-field line such as a;b;c;d;e;f;g;<None>;Initiated has the Ref.No. and status in
        // the right places and is still passed over as too short.
        QByteArray after;
    } cases[] = {
        {"without all only the first matching line changes",
         L(A, "021", "<None>", "Initiated") + L(B, "021", "<None>", "Initiated"),
         [](cOutBox &o) { return o.UpdateOutBox("", "<None>", "Initiated", "OUT.001", "Sending", false); }, 1,
         L(A, "021", "OUT.001", "Sending") + L(B, "021", "<None>", "Initiated")},
        {"with all every matching line changes",
         L(A, "021", "<None>", "Initiated") + L(B, "021", "<None>", "Initiated"),
         [](cOutBox &o) { return o.UpdateOutBox("", "<None>", "Initiated", "", "PC Cleared", true); }, 2,
         L(A, "021", "<None>", "PC Cleared") + L(B, "021", "<None>", "PC Cleared")},
        {"a line in another status is not counted and the scan goes on",
         L(A, "021", "OUT.001", "Failed") + L(B, "021", "OUT.001", "Sending"),
         [](cOutBox &o) { return o.UpdateOutBox("", "OUT.001", "Sending", "4711", "Delivered", false); }, 1,
         L(A, "021", "OUT.001", "Failed") + L(B, "021", "4711", "Delivered")},
        {"LES 1 is LES 001", L(A, "001", "4711", "Delivered"),
         [](cOutBox &o) { return o.UpdateOutBox("1", "4711", "", "4711", "Conf.Ok", true); }, 1, L(A, "001", "4711", "Conf.Ok")},
        {"another LES number is not", L(A, "001", "4711", "Delivered"),
         [](cOutBox &o) { return o.UpdateOutBox("2", "4711", "", "4711", "Conf.Ok", true); }, 0, L(A, "001", "4711", "Delivered")},
        {"an empty LES matches any, even one that is no number", L("-", "Auto", "-", "Sending"),
         [](cOutBox &o) { return o.UpdateOutBox("", "-", "Sending", "", "Conf.Ok", true); }, 1, L("-", "Auto", "-", "Conf.Ok")},
        {"the Ref.No. is compared exactly, letter case too", L(A, "021", "OUT.001", "Sending"),
         [](cOutBox &o) { return o.UpdateOutBox("", "out.001", "Sending", "4711", "Delivered", true); }, 0,
         L(A, "021", "OUT.001", "Sending")},
        {"an empty Ref.No. matches only an empty one", L(A, "021", "", "Sending") + L(B, "021", "<None>", "Sending"),
         [](cOutBox &o) { return o.UpdateOutBox("", "", "", "", "MES Cleared", true); }, 1,
         L(A, "021", "", "MES Cleared") + L(B, "021", "<None>", "Sending")},
        {"empty lines go at a rewrite, short lines stay as they are",
         "\r\nx;<None>;Initiated\r\n" + L(A, "021", "<None>", "Initiated") + "\r\n\r\na;b;c;d;e;f;g;<None>;Initiated\r\n",
         [](cOutBox &o) { return o.UpdateOutBox("", "<None>", "Initiated", "OUT.001", "Sending", true); }, 1,
         "x;<None>;Initiated\r\n" + L(A, "021", "OUT.001", "Sending") + "a;b;c;d;e;f;g;<None>;Initiated\r\n"},
        {"a subject holding \";\" and 8-bit text keep every byte",
         "26121401.out;x;021;E-Mail 8 Bit;26-12-14;08:00; 9;<None>;Initiated;0;0;0;0;14;12;08;00;Ops;;;Caf\xe9;noon;report\r\n",
         [](cOutBox &o) { return o.UpdateOutBox("", "<None>", "Initiated", "OUT.001", "Sending", true); }, 1,
         "26121401.out;x;021;E-Mail 8 Bit;26-12-14;08:00; 9;OUT.001;Sending;0;0;0;0;14;12;08;00;Ops;;;Caf\xe9;noon;report\r\n"},
        {"a count that changes nothing leaves the file as it is",
         L(A, "021", "<None>", "Initiated").replace("\r\n", "\n") + L(B, "021", "<None>", "Initiated").chopped(2),
         [](cOutBox &o) { return o.UpdateOutBox("", "<None>", "Initiated", "<None>", "Initiated", true); }, 2,
         L(A, "021", "<None>", "Initiated").replace("\r\n", "\n") + L(B, "021", "<None>", "Initiated").chopped(2)},
        {"no match leaves the file as it is", L(A, "021", "<None>", "Initiated") + "\r\n",
         [](cOutBox &o) { return o.UpdateOutBox("", "OUT.999", "", "4711", "Delivered", true); }, 0,
         L(A, "021", "<None>", "Initiated") + "\r\n"},
        {"a reference from the transceiver never breaks the line", L(A, "021", "<None>", "Initiated"),
         [](cOutBox &o) { return o.UpdateOutBox("", "<None>", "Initiated", "47;11\r\n", "Sending", true); }, 1,
         L(A, "021", "47 11  ", "Sending")},
        {"by file name every line of that name changes, its Ref.No. kept without a new one",
         L(A, "021", "4711", "Delivered") + L(B, "021", "4712", "Delivered") + L(A, "021", "4713", "Delivered"),
         [](cOutBox &o) { return o.UpdateOutBoxFile(A, "", "ConfReq", false); }, 2,
         L(A, "021", "4711", "ConfReq") + L(B, "021", "4712", "Delivered") + L(A, "021", "4713", "ConfReq")},
        {"a file name is compared exactly", L(A, "021", "4711", "Delivered"),
         [](cOutBox &o) { return o.UpdateOutBoxFile("26121401.OUT", "TX-Error", "Failed", true); }, 0,
         L(A, "021", "4711", "Delivered")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SentItemsFolder f;
        ASSERT_TRUE(f.WriteIndex(c.before));
        // The spy has to exist before the update, since it records just the signals sent after it
        // is made.
        QSignalSpy changed(&f.Store(), &cOutBox::SentItemsChanged);
        EXPECT_EQ(c.update(f.Store()), c.count);
        EXPECT_EQ(f.IndexBytes(), c.after);
        // One signal for a rewrite, however many lines changed, and none when the bytes stay as
        // they were.
        EXPECT_EQ(changed.size(), c.before == c.after ? 0 : 1);
        EXPECT_TRUE(f.t.prompt.shown.isEmpty());
    }
}

TEST(SentItemsIndex, AMissingIndexHasNoLinesToUpdate)
{
    SentItemsFolder f;
    // A missing index counts as one without lines: no error is shown, and the update must not
    // create the file.
    EXPECT_EQ(f.Store().UpdateOutBox("", "<None>", "Initiated", "OUT.001", "Sending", true), 0);
    EXPECT_EQ(f.Store().GetIndexValue(7, "OUT.001", 9), QStringLiteral("not found"));
    EXPECT_FALSE(QFileInfo::exists(f.Index()));
    EXPECT_TRUE(f.t.prompt.shown.isEmpty());
}

TEST(SentItemsIndex, GetIndexValueReadsTheFirstLineWithTheKey)
{
    SentItemsFolder f;
    // The first line has OUT.001 in field 3 and no field 9, so it must be passed over. The next
    // two both have the key in field 7, and the answer 1 instead of 0 shows that the earlier one
    // was read.
    ASSERT_TRUE(f.WriteIndex("x;y;z;OUT.001;a;b;c\r\n" + L(A, "021", " OUT.001 ", "Sending", "1") + L(B, "021", "OUT.001", "Sending", "0")
                             + L(B, "021", "OUT.002", "Sending", "0")));
    const struct
    {
        int keyField;
        const char *key;
        int valueField;
        const char *value;
    } cases[] = {
        {7, "OUT.001", 9, "1"},   // blanks around the key field are not part of it
        {7, "OUT.002", 9, "0"},
        {7, "OUT.003", 9, "not found"},
        {0, B, 7, "OUT.001"},
        {7, "OUT.001", 21, "not found"},   // the line has no such field
        {7, " OUT.001 ", 9, "not found"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(f.Store().GetIndexValue(c.keyField, QLatin1String(c.key), c.valueField), QLatin1String(c.value))
            << c.keyField << " " << c.key;
}

TEST(SentItemsIndex, ADistressAlertEntryIsWrittenByteForByte)
{
    const struct
    {
        quint8 alertStatus;
        quint8 lastOcean;
        qint16 generatorLes;
        const char *line;
    } cases[] = {
        {1, 1, 112, "-;MRCC;112;Distress Alert;26-12-14;08:00;-;-;Sending;0;0;0;0;0;0;0;0;SEARCH & RESCUE;;;SEARCH & RESCUE\r\n"},
        {2, 3, 305, "-;MRCC;305;Distress Alert;26-12-14;08:00;-;-;Conf.Ok;0;0;0;0;0;0;0;0;SEARCH & RESCUE;;;SEARCH & RESCUE\r\n"},
        {3, 0, 0, "-;MRCC;Auto;Distress Alert;26-12-14;08:00;-;-;Failed;0;0;0;0;0;0;0;0;SEARCH & RESCUE;;;SEARCH & RESCUE\r\n"},
        {7, 4, 0, "-;MRCC;Auto;Distress Alert;26-12-14;08:00;-;-;Unknown;0;0;0;0;0;0;0;0;SEARCH & RESCUE;;;SEARCH & RESCUE\r\n"},
    };
    for (const auto &c : cases) {
        SentItemsFolder f;
        // AddDistressAlert must supply the missing line end first, or the alert would run on
        // behind the last field of this line.
        const QByteArray earlier = L(A, "021", "4711", "Delivered").chopped(2);   // written by hand, no line end
        ASSERT_TRUE(f.WriteIndex(earlier));
        CConfiguration &configuration = f.t.root->Configuration();
        // The generator LES is set for the same ocean that is made the last one; a number such as
        // 112 is written as it is and 0 as Auto.
        configuration.SetLastOcean(c.lastOcean);
        configuration.SetDistressGenLes(c.lastOcean, c.generatorLes);
        QSignalSpy changed(&f.Store(), &cOutBox::SentItemsChanged);
        f.Store().AddDistressAlert(c.alertStatus);
        EXPECT_EQ(f.IndexBytes(), earlier + "\r\n" + c.line);
        // The alert's entry has "-" for a file name, and a message file of that very name is
        // written beside the index.
        EXPECT_EQ(FileBytes(f.folder + "/-"), QByteArray("Distress Alert"));
        EXPECT_EQ(changed.size(), 1);
    }
}

// The index is replaced whole or not at all: a full disk keeps the old one byte for byte.
TEST(SentItemsIndex, AFullDiskDuringARewriteKeepsTheOldIndex)
{
    SentItemsFolder f;
    const QByteArray before = L(A, "021", "<None>", "Initiated") + L(B, "021", "OUT.002", "Sending");
    ASSERT_TRUE(f.WriteIndex(before));
    {
        // The block ends the limit before the checks that follow, because the last update needs
        // room to succeed.
        FileSizeLimit full(8);
        // The line matches, but outside a batch the write is part of the call, so a failed write
        // gives 0.
        EXPECT_EQ(f.Store().UpdateOutBox("", "<None>", "Initiated", "OUT.001", "Sending", false), 0);
        EXPECT_EQ(f.Store().UpdateOutBoxFile(B, "", "Failed", false), 0);
        // A failed alert reports through the error queue and not the prompt, which is why two
        // prompts and one queued error are expected below.
        f.Store().AddDistressAlert(1);
    }
    EXPECT_EQ(f.IndexBytes(), before);
    // Neither a temporary file nor the alert's message file "-" may be left.
    EXPECT_EQ(QDir(f.folder).entryList(QDir::Files), QStringList{"OUT.IDX"});

    ASSERT_EQ(f.t.prompt.shown.size(), 2);
    EXPECT_TRUE(f.t.prompt.shown[0].text.startsWith(QStringLiteral("(UpdateOutBox) Error '61': ")));
    EXPECT_TRUE(f.t.prompt.shown[0].text.contains(f.Index()));
    EXPECT_EQ(f.t.prompt.shown[0].title, QStringLiteral("Error 61"));
    EXPECT_TRUE(f.t.prompt.shown[1].text.startsWith(QStringLiteral("(UpdateOutBoxFile) Error '61': ")));
    ASSERT_EQ(f.t.root->ErrorQueue().Count(), 1);
    EXPECT_EQ(f.t.root->ErrorQueue().Dequeue(),
              QStringLiteral("(OutBox.SaveMessage) Error: Not enough disk space.\r\nDue to this error, Brevanto can not save the message."));

    // With room again the same update goes through.
    EXPECT_EQ(f.Store().UpdateOutBox("", "<None>", "Initiated", "OUT.001", "Sending", false), 1);
    EXPECT_EQ(f.IndexBytes(), L(A, "021", "OUT.001", "Sending") + L(B, "021", "OUT.002", "Sending"));
}

// Whatever the user typed, a line stays one line of 21 fields.
TEST(SentItemsIndex, ControlCharactersInASubjectOrNameAreWrittenAsBlanks)
{
    SentItemsFolder f;
    OutboxIndexLine line = SentLine(A);
    // The CR, the LF, the semicolon and the \x01 each turn into one blank, giving "Noon  report
    // day 2". The literal is split because the hex escape would otherwise take the digit 2 into
    // itself.
    line.Subject = QStringLiteral("Noon\r\nreport;day\x01" "2");
    line.ToNames = QStringLiteral("Ops\nDesk");
    line.CcNames = QStringLiteral("Agent\t1");
    EXPECT_FALSE(f.Store().AppendIndexLine(line).has_value());
    EXPECT_FALSE(f.Store().AppendIndexLine(SentLine(B)).has_value());

    const QByteArray bytes = f.IndexBytes();
    EXPECT_EQ(bytes,
              "26121401.out;ops@example.com;021;E-Mail 8 Bit;26-12-14;08:00; 120;<None>;Initiated;0;0;0;0;14;12;08;00;"
              "Ops Desk;Agent 1;;Noon  report day 2\r\n"
                  + L(B, "021", "<None>", "Initiated"));
    // Two lines must have exactly two line ends, so no CR or LF from the typed text got through.
    EXPECT_EQ(bytes.count('\n'), 2);
    EXPECT_EQ(bytes.count('\r'), 2);
    EXPECT_EQ(f.Store().UpdateOutBox("", "<None>", "Initiated", "<None>", "PC Cleared", true), 2);
    // The semicolon in the subject would make a 22nd field if it were kept; the CR left by
    // splitting at the LF stays inside the last field and does not change the count.
    EXPECT_EQ(f.IndexBytes().split('\n').first().split(';').size(), OutboxIndexLine::FieldCount);
}

// The line removed is the first whose file name is the name, never one that merely holds it
// (the distress alert's "-" is in every date); the message file of that name goes in any case.
TEST(SentItemsIndex, DeletingAMessageRemovesItsFirstLineAndThenItsFile)
{
    const QByteArray alert = IndexOf({OutboxIndexLine::DistressAlert("Auto", QDateTime(QDate(2026, 12, 14), QTime(8, 0)), "Sending")});
    // Has the name A in its subject and stands before A's own line, so a search through the whole
    // text would remove the wrong one.
    OutboxIndexLine mentioning = SentLine(B);
    mentioning.Subject = QStringLiteral("see 26121401.out");
    const struct
    {
        // An entry without a line, such as 26121401.OUT, still gives no error and still loses its
        // file.
        const char *entry;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"-", L(A, "021", "4711", "Delivered") + alert + alert, L(A, "021", "4711", "Delivered") + alert},
        {A, IndexOf({mentioning}) + L(A, "021", "4711", "Delivered") + L(A, "021", "4712", "Delivered"),
         IndexOf({mentioning}) + L(A, "021", "4712", "Delivered")},
        {"26121401.OUT", L(A, "021", "4711", "Delivered"), L(A, "021", "4711", "Delivered")},
        {"", L(A, "021", "4711", "Delivered"), L(A, "021", "4711", "Delivered")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        SentItemsFolder f;
        ASSERT_TRUE(f.WriteIndex(c.before));
        const QString file = f.folder + QLatin1Char('/') + QLatin1String(c.entry);
        // An empty entry makes the path the folder itself, so there is no file to write or to
        // miss.
        if (*c.entry) {
            ASSERT_TRUE(WriteFileBytes(file, "text"));
        }
        // Another message's file shows that just the named one is deleted, also when the entry is
        // empty.
        ASSERT_TRUE(WriteFileBytes(f.folder + "/" + B, "another message"));
        EXPECT_EQ(f.Store().DeleteMessage(QLatin1String(c.entry)), std::nullopt);
        EXPECT_EQ(f.IndexBytes(), c.after);
        if (*c.entry) {
            EXPECT_FALSE(QFile::exists(file));
        }
        EXPECT_TRUE(QFile::exists(f.folder + "/" + B));
    }
}

// A file name in the index that leads out of the folder deletes nothing, neither a file
// elsewhere nor its line, and says so.
TEST(SentItemsIndex, DeletingANameThatLeadsOutOfTheFolderDeletesNothingAndSaysSo)
{
    // The parent folder reached by slash, by backslash and by way of a subfolder, and then the
    // parent folder itself.
    for (const char *name : {"../outside.txt", "..\\outside.txt", "sub/../../outside.txt", ".."}) {
        SCOPED_TRACE(name);
        SentItemsFolder f;
        ASSERT_TRUE(WriteFileBytes(f.data.File("outside.txt"), "not a sent message"));
        // The line with the bad name really is in the index, so an unchanged index shows that the
        // refusal leaves the line alone too.
        const QByteArray index = IndexOf({SentLine(QLatin1String(name))}) + L(A, "021", "4711", "Delivered");
        ASSERT_TRUE(f.WriteIndex(index));
        const std::optional<RuntimeError> error = f.Store().DeleteMessage(QLatin1String(name));
        ASSERT_TRUE(error.has_value());
        EXPECT_TRUE(error->description.contains(QLatin1String(name))) << error->description.toStdString();
        EXPECT_EQ(f.IndexBytes(), index);
        EXPECT_EQ(FileBytes(f.data.File("outside.txt")), QByteArray("not a sent message"));
        EXPECT_TRUE(QDir(f.folder).exists());
    }
}

// A full disk keeps both the index and the file: nothing is half deleted.
TEST(SentItemsIndex, AnIndexThatCannotBeWrittenKeepsTheMessageFileToo)
{
    SentItemsFolder f;
    const QByteArray before = L(A, "021", "4711", "Delivered") + L(B, "021", "4712", "Delivered");
    ASSERT_TRUE(f.WriteIndex(before));
    ASSERT_TRUE(WriteFileBytes(f.folder + "/" + A, "text"));
    // Set after the files are written, since the setup needs room; it holds to the end of the
    // test, while reading still works.
    FileSizeLimit full(8);
    const std::optional<RuntimeError> error = f.Store().DeleteMessage(A);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, RuntimeError::DiskFull);
    EXPECT_EQ(f.IndexBytes(), before);
    // A file deleted ahead of a failed rewrite would leave a line without its message.
    EXPECT_TRUE(QFile::exists(f.folder + "/" + A));
}

// While a batch is open every operation sees the changes before it, and the index is written
// once, at its end.
TEST(SentItemsIndex, ABatchWritesTheIndexOnceAtItsEnd)
{
    SentItemsFolder f;
    const QByteArray before = L(A, "021", "<None>", "Initiated") + L(B, "021", "<None>", "Initiated", "1");
    ASSERT_TRUE(f.WriteIndex(before));
    QSignalSpy changed(&f.Store(), &cOutBox::SentItemsChanged);
    {
        const cOutBox::Batch batch(f.Store());
        // Both calls look for the same key. The first makes A's line Sending in memory, so the
        // second passes it over and takes B's.
        EXPECT_EQ(f.Store().UpdateOutBox("", "<None>", "Initiated", "OUT.001", "Sending", false), 1);
        EXPECT_EQ(f.Store().UpdateOutBox("", "<None>", "Initiated", "OUT.002", "Sending", false), 1);
        {
            // Ending a nested batch must not write: the outer one is still open, as the unchanged
            // bytes below show.
            const cOutBox::Batch inner(f.Store());
            // OUT.002 is not on disk yet; the 1 is the confirmation of B's line, read from the
            // pending changes.
            EXPECT_EQ(f.Store().GetIndexValue(7, "OUT.002", 9), QStringLiteral("1"));
            EXPECT_EQ(f.Store().UpdateOutBox("", "OUT.002", "Sending", "4712", "ConfReq", true), 1);
        }
        // An added line is held back like an updated one.
        f.Store().AddDistressAlert(1);
        EXPECT_EQ(f.IndexBytes(), before);
        EXPECT_EQ(changed.size(), 0);
    }
    EXPECT_EQ(f.IndexBytes(), L(A, "021", "OUT.001", "Sending") + L(B, "021", "4712", "ConfReq", "1")
                                  + "-;MRCC;Auto;Distress Alert;26-12-14;08:00;-;-;Sending;0;0;0;0;0;0;0;0;SEARCH & RESCUE;;;SEARCH & RESCUE\r\n");
    // Three updates and one alert, yet a single signal.
    EXPECT_EQ(changed.size(), 1);

    // A batch that changes nothing writes nothing.
    {
        const cOutBox::Batch batch(f.Store());
        EXPECT_EQ(f.Store().UpdateOutBox("", "OUT.999", "", "1", "Delivered", true), 0);
    }
    EXPECT_EQ(changed.size(), 1);
}

// A full disk at the batch's end keeps the old index and is told once, as the first change
// would have told it.
TEST(SentItemsIndex, ABatchThatCannotBeWrittenKeepsTheOldIndex)
{
    SentItemsFolder f;
    const QByteArray before = L(A, "021", "<None>", "Initiated") + L(B, "021", "OUT.002", "Sending");
    ASSERT_TRUE(f.WriteIndex(before));
    QSignalSpy changed(&f.Store(), &cOutBox::SentItemsChanged);
    {
        // Declared before the batch and so destroyed after it: the batch writes when it is
        // destroyed, and the limit must still hold then.
        FileSizeLimit full(8);
        const cOutBox::Batch batch(f.Store());
        // Counts the match although the write will fail later; outside a batch the same failure
        // gives 0.
        EXPECT_EQ(f.Store().UpdateOutBoxFile(B, "", "Failed", false), 1);
        EXPECT_EQ(f.Store().UpdateOutBox("", "<None>", "Initiated", "OUT.001", "Sending", false), 1);
    }
    EXPECT_EQ(f.IndexBytes(), before);
    EXPECT_EQ(changed.size(), 0);
    ASSERT_EQ(f.t.prompt.shown.size(), 1);
    // The first change in the batch gives its name to the message, not the one that came last.
    EXPECT_TRUE(f.t.prompt.shown[0].text.startsWith(QStringLiteral("(UpdateOutBoxFile) Error '61': ")));
    EXPECT_EQ(QDir(f.folder).entryList(QDir::Files), QStringList{"OUT.IDX"});
}

// A message's line does not wait for a batch: it is on disk before the upload is queued, and
// its failure is known then.
TEST(SentItemsIndex, AMessagesLineIsWrittenAtOnceInsideABatch)
{
    SentItemsFolder f;
    const QByteArray before = L(A, "021", "4711", "Delivered");
    ASSERT_TRUE(f.WriteIndex(before));
    // Stays open to the end of the test, so what is found on disk below was not written by the
    // batch's end.
    const cOutBox::Batch batch(f.Store());
    EXPECT_EQ(f.Store().UpdateOutBox("", "4711", "Delivered", "4711", "Conf.Ok", true), 1);
    // Carries the pending Conf.Ok to disk together with the new line.
    ASSERT_FALSE(f.Store().AppendIndexLineNow(SentLine(B)).has_value());
    EXPECT_EQ(f.IndexBytes(), L(A, "021", "4711", "Conf.Ok") + IndexOf({SentLine(B)}));
}
