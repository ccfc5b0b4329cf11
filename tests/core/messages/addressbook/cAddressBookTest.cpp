/*
 * Adds entries to an address book file through AddAddress and compares the file and the log byte
 * for byte. RemoteAddRig gives a data folder with an empty contacts folder in it, and a clock that
 * stands still so that the time in a log line is known. A test writes the book first and names the
 * log file before it calls AddAddress, because without a name nothing is logged. Two tests build a
 * second book with their own write function, to watch the saving or to make it fail.
 */
#include "addressbook/cAddressBook.h"

#include "l10n/Localisation.h"
#include "system/Clock.h"

#include "support/FileBytes.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace
{
// Fields are parted by colons and lines by CR LF. As the last line has no end here, a new entry
// has to bring the CR LF in front of itself.
const QByteArray Book = "Head Office:Email:7:ops@example.com\r\n"
                        "Coast Telex:Telex:5:123456:12\r\n"
                        "Fleet:DNID:8:12345:017";   // the last line without its line end

struct RemoteAddRig
{
    // Makes the folder but no address.dat, so a test that writes no book starts with the file
    // missing.
    RemoteAddRig() { QDir(data.Path()).mkdir("contacts"); }

    QString BookFile() const { return data.File("contacts/address.dat"); }
    QByteArray Log() const { return FileBytes(data.File("RemoteLog.txt")); }

    TempDataFolder data;
    ManualClock clock{QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9))};
    Localisation texts{Localisation::BuiltInTables()};
    // Declared last because it is built from the folder, the texts and the clock above it.
    cAddressBook book{data.File("contacts"), data.Path(), texts, clock};
};
}

TEST(cAddressBook, AddsANewEntryAtTheEndWithoutALineEndAfterIt)
{
    const struct
    {
        const char *name;
        int networkType;
        int presentation;
        const char *address;
        const char *member;
        // The network number is written as a word: 0 gives Email, 1 Telex, 6 DNID and 7 X25. With
        // an empty member the colon before it is left out too.
        QByteArray line;
    } cases[] = {
        {"Agent", 0, 7, "agent@example.com", "", "Agent:Email:7:agent@example.com"},
        {"Base", 6, 8, "54321", "003", "Base:DNID:8:54321:003"},
        {"Net", 7, 8, "2040123", "01", "Net:X25:8:2040123:01"},
        {"Coast Telex 2", 1, 5, "654321", "", "Coast Telex 2:Telex:5:654321"},
    };
    for (const auto &c : cases) {
        RemoteAddRig rig;
        ASSERT_TRUE(WriteFileBytes(rig.BookFile(), Book));
        rig.book.SetLogFile("RemoteLog.txt");
        EXPECT_TRUE(rig.book.AddAddress(c.name, c.networkType, c.presentation, c.address, c.member, false));
        EXPECT_EQ(FileBytes(rig.BookFile()), Book + "\r\n" + c.line);
        // FileBytes answers with this text when the file does not exist, so no log was even
        // started.
        EXPECT_EQ(rig.Log(), "<missing>");   // nothing to report
    }
}

TEST(cAddressBook, AnExistingNameInAnyCaseIsKeptOrReplacedAndLogged)
{
    const struct
    {
        const char *name;
        bool overwrite;
        QByteArray file;
        QByteArray log;
    } cases[] = {
        {"Coast Telex", false, "Head Office:Email:7:ops@example.com\r\nCoast Telex:Telex:5:123456:12\r\nFleet:DNID:8:12345:017",
         "2026-03-07 14:05:09  Address already exists and will not be overwritten\r\n"},
        {"COAST TELEX", false, "Head Office:Email:7:ops@example.com\r\nCoast Telex:Telex:5:123456:12\r\nFleet:DNID:8:12345:017",
         "2026-03-07 14:05:09  Address already exists and will not be overwritten\r\n"},
        {"coast telex", true, "Head Office:Email:7:ops@example.com\r\ncoast telex:Telex:7:999:01\r\nFleet:DNID:8:12345:017",
         "2026-03-07 14:05:09  Address already exists and will be overwritten\r\n"},
    };
    for (const auto &c : cases) {
        RemoteAddRig rig;
        // The book ends with CR LF here, but the expected files do not: the closing line end is
        // gone afterwards, even where the old entry is kept.
        ASSERT_TRUE(WriteFileBytes(rig.BookFile(), Book + "\r\n"));
        rig.book.SetLogFile("RemoteLog.txt");
        // Keeping the old entry also counts as success. When it is replaced, the whole line
        // changes in its place, the spelling of the name included: 'Coast Telex:Telex:5:123456:12'
        // becomes 'coast telex:Telex:7:999:01'.
        EXPECT_TRUE(rig.book.AddAddress(c.name, 1, 7, "999", "01", c.overwrite));
        EXPECT_EQ(FileBytes(rig.BookFile()), c.file) << c.name;
        EXPECT_EQ(rig.Log(), c.log) << c.name;
    }
}

TEST(cAddressBook, OnlyTheFirstOfTwinsIsReplaced)
{
    RemoteAddRig rig;
    // Both names equal 'ship' when case is ignored. The search stops at the first, so the second
    // keeps its old address.
    ASSERT_TRUE(WriteFileBytes(rig.BookFile(), "Ship:Email:7:a@b.c\r\nSHIP:Email:7:old@b.c\r\n"));
    EXPECT_TRUE(rig.book.AddAddress("ship", 0, 7, "new@b.c", "", true));
    EXPECT_EQ(FileBytes(rig.BookFile()), "ship:Email:7:new@b.c\r\nSHIP:Email:7:old@b.c");
}

TEST(cAddressBook, AFieldThatWouldBreakTheFileIsRefusedAndTheFileIsUnchanged)
{
    // A colon would shift the fields after it, and a line end would start another entry: the
    // second name would be read back as 'Evil' and a separate 'Sneaky' line.
    const struct
    {
        const char *name;
        const char *address;
        const char *member;
    } cases[] = {
        {"Evil:Telex", "1", ""},
        {"Evil\r\nSneaky:Email:7:x@y.z", "a@b.c", ""},
        {"Evil\n", "a@b.c", ""},
        {"Agent", "mailto:a@b.c", ""},
        {"Agent", "a@b.c\r", ""},
        {"Fleet 2", "12345", "0:1"},
        {"Fleet 2", "12345", "\x02"},
        {"", "a@b.c", ""},
        {"  ", "a@b.c", ""},
    };
    for (const auto &c : cases) {
        RemoteAddRig rig;
        ASSERT_TRUE(WriteFileBytes(rig.BookFile(), Book));
        rig.book.SetLogFile("RemoteLog.txt");
        // Overwriting is allowed here, so the refusal comes from the fields and not from a name
        // that is already stored.
        EXPECT_FALSE(rig.book.AddAddress(c.name, 0, 7, c.address, c.member, true)) << c.name;
        EXPECT_EQ(FileBytes(rig.BookFile()), Book) << c.name;
        EXPECT_EQ(rig.Log(), "2026-03-07 14:05:09  Address not added: the name is blank, or a field holds ':', a control "
                             "character or a letter the file cannot hold\r\n")
            << c.name;
    }
}

TEST(cAddressBook, AMissingFileIsLoggedAndNotCreated)
{
    RemoteAddRig rig;
    rig.book.SetLogFile("RemoteLog.txt");
    EXPECT_FALSE(rig.book.AddAddress("Agent", 0, 7, "a@b.c", "", false));
    EXPECT_FALSE(QFile::exists(rig.BookFile()));
    EXPECT_EQ(rig.Log(), "2026-03-07 14:05:09  Error occurred adding address. File 'address.dat' not found\r\n");
}

TEST(cAddressBook, TheNewFileIsWrittenAsTheBackupAndThenReplacesTheBook)
{
    RemoteAddRig rig;
    QStringList written;
    // A book of its own, since the write function is given at construction. This one notes the
    // file name and then really saves.
    cAddressBook book(rig.data.File("contacts"), rig.data.Path(), rig.texts, rig.clock,
                      [&](const QString &path, const QByteArray &bytes) {
        written << QFileInfo(path).fileName();
        return WholeFile::Save(path, bytes);
    });
    ASSERT_TRUE(WriteFileBytes(rig.BookFile(), Book));
    // A backup left from an earlier run must neither stop the write nor remain: the new bytes
    // replace it, and it then takes the place of address.dat, which leaves one file in the folder.
    ASSERT_TRUE(WriteFileBytes(rig.data.File("contacts/address.bck"), "stale"));
    EXPECT_TRUE(book.AddAddress("Agent", 0, 7, "a@b.c", "", false));
    EXPECT_EQ(written, QStringList{"address.bck"});
    EXPECT_EQ(FileBytes(rig.BookFile()), Book + "\r\nAgent:Email:7:a@b.c");
    EXPECT_EQ(QDir(rig.data.File("contacts")).entryList(QDir::Files), QStringList{"address.dat"});
}

TEST(cAddressBook, AFailedWriteKeepsTheFileAndIsLogged)
{
    RemoteAddRig rig;
    // Fails without touching the disk, as a full disk would, so the old book must still be there
    // and no address.bck beside it.
    cAddressBook book(rig.data.File("contacts"), rig.data.Path(), rig.texts, rig.clock,
                      [](const QString &, const QByteArray &) { return RuntimeError::FromNumber(RuntimeError::DiskFull); });
    ASSERT_TRUE(WriteFileBytes(rig.BookFile(), Book));
    book.SetLogFile("RemoteLog.txt");
    EXPECT_FALSE(book.AddAddress("Agent", 0, 7, "a@b.c", "", false));
    EXPECT_EQ(FileBytes(rig.BookFile()), Book);
    EXPECT_EQ(QDir(rig.data.File("contacts")).entryList(QDir::Files), QStringList{"address.dat"});
    EXPECT_EQ(rig.Log(), "2026-03-07 14:05:09  Unknown error occurred in AddAddress. Address Book might not have been updated\r\n");
}

TEST(cAddressBook, WithoutALogFileNothingIsLogged)
{
    RemoteAddRig rig;
    ASSERT_TRUE(WriteFileBytes(rig.BookFile(), Book));
    EXPECT_TRUE(rig.book.AddAddress("Coast Telex", 1, 5, "1", "", false));
    EXPECT_FALSE(rig.book.AddAddress("Evil:Telex", 1, 5, "1", "", false));
    // Lists files and not folders, so contacts does not show up; a log would, as it lies directly
    // in this folder.
    EXPECT_EQ(QDir(rig.data.Path()).entryList(QDir::Files), QStringList());
}
