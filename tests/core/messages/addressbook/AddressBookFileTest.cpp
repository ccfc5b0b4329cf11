/*
 * Tests the address book as a text file and as a table in memory. WriteBook puts raw bytes on
 * disk, ReadAddressBookFile turns them into entries, and WriteAddressBookFile turns the entries
 * back into lines that BookBytes returns. The tests build a new AddressBookRig for a case, which
 * also records the prompts shown and the messages queued, so failures can be checked by where and
 * how they are reported. Several tests rely on the difference between what the table keeps and
 * what gets written.
 */
#include "AddressBookRig.h"

#include "addressbook/AddressBookLine.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace
{
// One entry of every network type, with member numbers and prefixes where they belong and a
// name in Windows-1252 beyond ASCII.
const QByteArray Fixture = "Head Office:Email:7:ops@example.com\r\n"
                           "Coast Telex:Telex:5:123456:12\r\n"
                           "Agent Fax:Fax:7:4791234567:47\r\n"
                           "Sister Ship:InmC:7:581412345678\r\n"
                           "Modem:PSTN:8:4722334455\r\n"
                           "Medical:SAC:7:32\r\n"
                           "Fleet:DNID:8:12345:017\r\n"
                           "Data Net:X25:8:2040123:01\r\n"
                           "Skipper Mobile:SMS:7:4790011223\r\n"
                           "Bj\xf8rn:Email:5:\r\n";

// Takes the text as Latin-1 and the types as table codes, not as the names and digits found in the
// file.
AddressBookEntry Entry(const char *name, int networkType, int presentation, const char *address, const char *member = "")
{
    return {QString::fromLatin1(name), networkType, presentation, QString::fromLatin1(address), QString::fromLatin1(member)};
}
}

TEST(AddressBookFile, AFileRoundTripsByteForByte)
{
    AddressBookRig rig;
    ASSERT_TRUE(rig.WriteBook(Fixture));
    rig.book.ReadAddressBookFile();
    // With the file gone, the bytes compared below can come only from the entries in memory.
    ASSERT_TRUE(QFile::remove(rig.BookFile()));

    EXPECT_TRUE(rig.book.WriteAddressBookFile());

    EXPECT_EQ(rig.BookBytes(), Fixture);
    ASSERT_EQ(rig.book.Entries().size(), 10);
    // Telex is code 1, and the presentation "5" in the file is code 0. In the DNID entry below,
    // "8" becomes code 2.
    EXPECT_EQ(rig.book.Entries()[1], Entry("Coast Telex", 1, 0, "123456", "12"));
    EXPECT_EQ(rig.book.Entries()[6], Entry("Fleet", 6, 2, "12345", "017"));
    // The single byte F8 in the file is read as this character and, as the comparison of the bytes
    // shows, written back as the same byte.
    EXPECT_EQ(rig.book.Entries()[9].Name, QStringLiteral("Bj\u00f8rn"));
    EXPECT_TRUE(rig.prompt.shown.isEmpty());
    EXPECT_EQ(rig.messages.Count(), 0);
}

TEST(AddressBookFile, LinesAreReadAsFarAsTheyGo)
{
    const struct
    {
        QByteArray line;
        AddressBookEntry entry;
    } cases[] = {
        {"Ship", Entry("Ship", 0, 0, "")},
        {"Ship:Telefax:8:123", Entry("Ship", 0, 2, "123")},   // a type not in the list is e-mail
        {"Ship:telex:6:123", Entry("Ship", 0, 0, "123")},     // names are compared exactly
        {"Ship:SMS:8:479:01:extra:fields", Entry("Ship", 8, 2, "479", "01")},
        {"Ship:Email:7:ops@example.com:", Entry("Ship", 0, 1, "ops@example.com")},
        {"   Ship:X25:7:2040 12  ", Entry("Ship", 7, 1, "2040 12")},
        {"Ship:Email:7:http://example.com", Entry("Ship", 0, 1, "http", "//example.com")},
        {"Ship:Email:7:a\rb", Entry("Ship", 0, 1, "a\rb")},   // a lone CR is no line end
    };
    for (const auto &c : cases) {
        AddressBookRig rig;
        ASSERT_TRUE(rig.WriteBook(c.line));   // the last line needs no line end
        rig.book.ReadAddressBookFile();
        ASSERT_EQ(rig.book.Entries().size(), 1) << c.line.toStdString();
        EXPECT_EQ(rig.book.Entries()[0], c.entry) << c.line.toStdString();
    }
}

TEST(AddressBookFile, BlankLinesAndNamelessEntriesAreNotKept)
{
    AddressBookRig rig;
    ASSERT_TRUE(rig.WriteBook("\r\n   \r\nShip:Email:7:a@b.c\r\n\r\n:Email:7:nameless@b.c\r\n  :Telex:5:1\nOffice\r\n"));
    rig.book.ReadAddressBookFile();
    // Ship, the two entries without a name, and Office. Reading skips only the blank lines, and a
    // line end of LF alone is accepted as well.
    ASSERT_EQ(rig.book.Entries().size(), 4);

    // Entries without a name are dropped on writing, so four entries become two lines. Office gets
    // the defaults Email and 5 written out, followed by the colon of its empty address.
    EXPECT_TRUE(rig.book.WriteAddressBookFile());
    EXPECT_EQ(rig.BookBytes(), "Ship:Email:7:a@b.c\r\nOffice:Email:5:\r\n");
}

TEST(AddressBookFile, AnEmptyBookIsOneEmptyEntryAndWritesAnEmptyFile)
{
    AddressBookRig rig;
    ASSERT_TRUE(rig.WriteBook(""));
    rig.book.ReadAddressBookFile();
    // The table has one empty entry even when the file has none, so its size alone does not tell
    // whether the book is empty.
    ASSERT_EQ(rig.book.Entries().size(), 1);
    EXPECT_EQ(rig.book.Entries()[0], AddressBookEntry{});

    // Puts content into the file after reading, so that an empty file afterwards proves it was
    // really overwritten. The empty entry has no name and therefore yields no line.
    ASSERT_TRUE(rig.WriteBook("old"));
    EXPECT_TRUE(rig.book.WriteAddressBookFile());
    EXPECT_EQ(rig.BookBytes(), "");
}

TEST(AddressBookFile, TypeAndPresentationNames)
{
    // The position in the list is the code, so reordering these names would change the meaning of
    // codes held elsewhere.
    const QStringList types = {"Email", "Telex", "Fax", "InmC", "PSTN", "SAC", "DNID", "X25", "SMS"};
    for (int code = 0; code < types.size(); ++code) {
        EXPECT_EQ(AddressBookLine::NetworkTypeName(code), types[code]);
        EXPECT_EQ(AddressBookLine::NetworkTypeFromName(types[code]), code);
    }
    // An unknown code gives an empty name, but an unknown name gives code 0, which is also the
    // code of Email. A result of 0 therefore does not prove that the name was valid.
    for (const int code : {-1, 9, 255})
        EXPECT_TRUE(AddressBookLine::NetworkTypeName(code).isEmpty()) << code;
    for (const char *name : {"E-Mail", "X.25", "EMAIL", ""})
        EXPECT_EQ(AddressBookLine::NetworkTypeFromName(name), 0) << name;

    const QStringList presentations = {"5", "7", "8"};
    for (int code = 0; code < presentations.size(); ++code) {
        EXPECT_EQ(AddressBookLine::PresentationName(code), presentations[code]);
        EXPECT_EQ(AddressBookLine::PresentationFromName(presentations[code]), code);
    }
    EXPECT_TRUE(AddressBookLine::PresentationName(3).isEmpty());
    // The text must match exactly: "7 " with its trailing space is not 7 and falls back to code 0,
    // the same as "5".
    for (const char *text : {"6", "7 ", "", "seven"})
        EXPECT_EQ(AddressBookLine::PresentationFromName(text), 0) << text;
}

TEST(AddressBookFile, NamesAreLookedUpWithoutRegardToCase)
{
    AddressBookRig rig;
    ASSERT_TRUE(rig.WriteBook(Fixture + "HEAD OFFICE:Telex:5:999\r\n"));
    rig.book.ReadAddressBookFile();

    // The entry added behind the fixture has index 10 and the same name in capitals, yet index 0
    // is returned.
    EXPECT_EQ(rig.book.FindAddressBookEntry("head office", false), 0);   // the first one wins
    EXPECT_EQ(rig.book.FindAddressBookEntry("FLEET", false), 6);
    // Ignoring case also works for letters beyond ASCII.
    EXPECT_EQ(rig.book.FindAddressBookEntry(QStringLiteral("BJ\u00d8RN"), false), 9);
    // Spaces do count in a lookup, and with false as the second argument a miss gives -1 and
    // leaves the table at its 11 entries.
    EXPECT_EQ(rig.book.FindAddressBookEntry("Fleet ", false), -1);
    EXPECT_EQ(rig.book.Entries().size(), 11);

    // With true, a miss appends an entry and returns its index, here 11. The new entry is empty:
    // the name searched for is not filled in, so the caller has to do that.
    EXPECT_EQ(rig.book.FindAddressBookEntry("New Entry", true), 11);
    ASSERT_EQ(rig.book.Entries().size(), 12);
    EXPECT_EQ(rig.book.Entries()[11], AddressBookEntry{});

    quint8 networkType = 0;
    quint8 presentation = 0;
    EXPECT_TRUE(rig.book.GetEntryTypes("data net", networkType, presentation));
    EXPECT_EQ(networkType, 7);
    EXPECT_EQ(presentation, 2);
    // A miss overwrites both outputs with 255, so the 7 and 2 from the call before do not linger.
    EXPECT_FALSE(rig.book.GetEntryTypes("Nobody", networkType, presentation));
    EXPECT_EQ(networkType, 255);
    EXPECT_EQ(presentation, 255);
}

TEST(AddressBookFile, TheDebugViewListsEveryEntry)
{
    AddressBookRig rig;
    ASSERT_TRUE(rig.WriteBook("Head Office:Email:7:ops@example.com\r\nFleet:DNID:8:12345:017\r\n"));
    rig.book.ReadAddressBookFile();
    // The view shows the numeric codes where the file has names and digits. It also keeps the last
    // colon when the member is empty, which the file leaves out.
    EXPECT_EQ(rig.book.DumpAddressList(), "Head Office:0:1:ops@example.com:\r\nFleet:6:2:12345:017\r\n");
}

TEST(AddressBookFile, AFileThatCannotBeReadIsShownAndAMissingFolderGoesBackToTheDefault)
{
    // Only a missing folder (error 76) leads back to the default path. A missing file in an
    // existing folder (error 53) is reported, and the configured path stays.
    const struct
    {
        bool folderExists;
        QString shown;
        bool defaultPath;
    } cases[] = {
        {false,
         "(ReadAddressBookFile) Error '76': Path not found.\r\nCould not open the file '<Unknown file name>'.\r\n"
         "Please make sure you have write access to this directory and file, and that the file is not opened by another "
         "process.\r\nSetting default path.",
         true},
        {true, "(ReadAddressBookFile) Error '53': File not found.\r\n", false},
    };
    for (const auto &c : cases) {
        AddressBookRig rig;
        if (!c.folderExists) {
            ASSERT_TRUE(QDir(rig.data.File("contacts")).removeRecursively());
        }
        rig.book.ReadAddressBookFile();

        ASSERT_EQ(rig.prompt.shown.size(), 1);
        EXPECT_EQ(rig.prompt.shown[0].text.toStdString(), c.shown.toStdString());
        EXPECT_EQ(rig.prompt.shown[0].title, c.folderExists ? "Error 53" : "Error 76");
        // After a failed read the table still holds one entry, as it does for an empty book.
        EXPECT_EQ(rig.book.Entries().size(), 1);

        const QString defaultFolder = rig.data.File("Addressbook") + QDir::separator();
        // Comparing with c.defaultPath tests both directions: for error 76 the folder, the
        // setting, the saved ini file and the directory on disk must all have changed, and for
        // error 53 none of them may have.
        EXPECT_EQ(rig.folders.AddressBookDir == defaultFolder, c.defaultPath);
        EXPECT_EQ(rig.settings.GetIniValue("[addressbook]") == defaultFolder, c.defaultPath);
        EXPECT_EQ(FileBytes(rig.data.File("Brevanto.ini")).contains(defaultFolder.toUtf8()), c.defaultPath);   // saved at once
        EXPECT_EQ(QFileInfo(defaultFolder).isDir(), c.defaultPath);
    }
}

TEST(AddressBookFile, TheDefaultFolderUnderAnotherSpellingIsUsed)
{
    AddressBookRig rig;
    // The folder exists in lower case before the default, otherwise spelled "Addressbook", is set.
    // The existing spelling must be adopted.
    ASSERT_TRUE(QDir(rig.data.Path()).mkdir("addressbook"));
    rig.book.SetDefaultAddressBookPath();
    EXPECT_EQ(rig.folders.AddressBookDir, rig.data.File("addressbook") + QDir::separator());
    // On a file system that tells upper from lower case, this shows that no second folder was
    // created beside the first.
    EXPECT_FALSE(QFileInfo::exists(rig.data.File("Addressbook")));
}

TEST(AddressBookFile, AFailedWriteKeepsTheOldFileAndIsReported)
{
    // The error decides how the failure is reported: a full disk queues a message and shows no
    // prompt, while the other two show a prompt and queue nothing. Only error 76 also changes the
    // folder.
    const struct
    {
        int error;
        int queued;
        QString shown;
        bool defaultPath;
    } cases[] = {
        {RuntimeError::DiskFull, 1, QString(), false},
        {RuntimeError::PermissionDenied,
         0,
         "(WriteAddressBookFile) Error '70': Permission denied.\r\nCould not open the file '<Unknown file name>'.\r\n"
         "Please make sure you have write access to this directory and file, and that the file is not opened by another "
         "process.",
         false},
        {RuntimeError::PathNotFound,
         0,
         "(WriteAddressBookFile) Error '76': Path not found.\r\nCould not open the file '<Unknown file name>'.\r\n"
         "Please make sure you have write access to this directory and file, and that the file is not opened by another "
         "process.\r\nSetting default path.",
         true},
    };
    for (const auto &c : cases) {
        // The function passed in takes the place of the actual write and returns the chosen error
        // without touching the disk. WriteBook still succeeds, so it does not go through this
        // function.
        AddressBookRig rig([&](const QString &, const QByteArray &) { return RuntimeError::FromNumber(c.error); });
        ASSERT_TRUE(rig.WriteBook(Fixture));
        rig.book.ReadAddressBookFile();
        // Kept from before the write, because error 76 replaces the folder during it.
        const QString contacts = rig.folders.AddressBookDir;

        EXPECT_FALSE(rig.book.WriteAddressBookFile());

        // The old content must still be there in full; a write that emptied the file before
        // failing would lose the book.
        EXPECT_EQ(rig.BookBytes(), Fixture);
        EXPECT_EQ(rig.book.Entries().size(), 10);   // the table keeps what it holds
        EXPECT_EQ(rig.messages.Count(), c.queued);
        if (c.queued) {
            EXPECT_EQ(rig.messages.Dequeue(), "(AddressBook.WriteAddressBookFile) Error: Not enough disk space.\r\n"
                                              "Due to this error, the address book can not be saved.");
        }
        // The size is asserted before the first prompt is read, which also proves that a full disk
        // shows none.
        ASSERT_EQ(rig.prompt.shown.size(), c.shown.isEmpty() ? 0 : 1);
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(rig.prompt.shown[0].text.toStdString(), c.shown.toStdString());
        }
        EXPECT_EQ(rig.folders.AddressBookDir != contacts, c.defaultPath);
    }
}
