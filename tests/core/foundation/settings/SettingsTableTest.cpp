/*
 * Drives a settings table against a real file in a temporary folder and checks both the values it
 * returns and the bytes on disk. An entry is a bracketed name on one line and its value on the
 * next; the signature alone spans several lines, up to its end marker. The table loads on first
 * access, so a test writes its file before that, or calls ReadIniFile to load a later one. Lines
 * that cannot be kept lead to a queued notice and a backup, while failures to create or read the
 * file go to the prompt.
 */
#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "settings/SettingsTable.h"

#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/RecordingPrompt.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace
{
class SettingsTableTest : public ::testing::Test
{
protected:
    // A missing file and an empty one both give an empty array, so a check on presence has to look
    // at the folder itself.
    QByteArray ReadFile() const
    {
        QFile f(data.File(SettingsTable::FileName));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Opening for writing drops the earlier contents, and without the text flag the line ends
    // reach the disk as given. A failed ASSERT leaves only this helper; the calling test goes on.
    void WriteFile(const QByteArray &contents) const
    {
        QFile f(data.File(SettingsTable::FileName));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }

    // Members are built in this order and the table takes the other four, so it has to stay last.
    // Building it reads nothing yet, which lets a test put a file in place first.
    TempDataFolder data;
    RecordingPrompt prompt;
    cErrorQueue messages;
    Localisation texts{Localisation::BuiltInTables()};
    SettingsTable table{data.Path(), &prompt, messages, texts};
};
}

TEST_F(SettingsTableTest, AMissingFileIsCreatedWithTheDefaultContentsAndReadBack)
{
    EXPECT_EQ(table.GetIniValue(QStringLiteral("[COM port]")), QStringLiteral("1"));

    // %1 becomes the folder with its trailing separator and %2 the bare separator, so %1egc%2
    // gives the egc subfolder ending in a separator.
    const QString d = QDir(data.Path()).absolutePath() + QDir::separator();
    const QString s = QDir::separator();
    const QByteArray expected = QStringLiteral(
        "[Version]\r\n1. 0. 4\r\n[Default ISP]\r\n\r\n[AS IS Accepted?]\r\nNO\r\n\r\n"
        "[COM port]\r\n1\r\n\r\n[COM Settings]\r\n115200,n,8,1\r\n\r\n[HOST Interface]\r\nLAN\r\n\r\n"
        "[working dir]\r\n%1\r\n\r\n[egc]\r\n%1egc%2\r\n\r\n[inbox]\r\n%1inbox%2\r\n\r\n"
        "[outbox]\r\n%1sent items%2\r\n\r\n[addressbook]\r\n%1addressbook%2\r\n\r\n"
        "[Default LES East]\r\n000\r\n\r\n[Default LES Pacific]\r\n000\r\n\r\n[Default LES Indian]\r\n000\r\n\r\n"
        "[Default LES West]\r\n000\r\n\r\n[Preferred Ocean]\r\nNone\r\n\r\n"
        "[Signature]\r\n[End Of Signature]\r\n\r\n[End Of File]\r\n").arg(d, s).toLatin1();
    EXPECT_EQ(ReadFile(), expected);

    const auto &entries = table.Entries();
    // [End Of Signature] and [End Of File] are in the file but are no entries, so 17 names remain.
    ASSERT_EQ(entries.size(), 17);
    EXPECT_EQ(entries.first().Name, QStringLiteral("[Version]"));
    // The line after a name is its value even when it is empty, so the next name is not mistaken
    // for the value.
    EXPECT_EQ(table.GetIniValue(QStringLiteral("[Default ISP]")), QString());
    EXPECT_EQ(table.GetIniValue(QStringLiteral("[AS IS Accepted?]")), QStringLiteral("NO"));
    EXPECT_EQ(table.GetIniValue(QStringLiteral("[HOST Interface]")), QStringLiteral("LAN"));
    EXPECT_EQ(table.GetIniValue(QStringLiteral("[outbox]")), d + QStringLiteral("sent items") + s);
    EXPECT_EQ(table.GetIniValue(QStringLiteral("[Signature]")), QString());
    EXPECT_TRUE(prompt.shown.isEmpty());
}

TEST_F(SettingsTableTest, ReadsTheFileFormatWithItsQuirks)
{
    // Names and one-line values lose the blanks around them, so the first entry reads as [COM
    // port] with 3. The line after a name is its value whatever it holds, which makes [inbox] the
    // value of [outbox] and not an entry. [End Of File] is skipped and does not stop the reading,
    // so [Last] is still found, with an empty value because nothing follows it.
    WriteFile("   [COM port]   \r\n"
              "  3  \r\n"
              "\r\n"
              "stray text\r\n"
              "[outbox]\r\n"
              "[inbox]\r\n"
              "[COM port]\r\n"
              "7\r\n"
              "[Signature]\r\n"
              "  Captain\r\n"
              "\tM/V Example\r\n"
              "  [End Of Signature]  \r\n"
              "[End Of File]\r\n"
              "[Last]");
    EXPECT_EQ(table.GetIniValue(QStringLiteral("[COM port]")), QStringLiteral("3"));   // the first of two
    EXPECT_EQ(table.GetIniValue(QStringLiteral("[com port]")), QString());            // exact case
    EXPECT_EQ(table.GetIniValue(QStringLiteral("[outbox]")), QStringLiteral("[inbox]"));
    // Signature lines keep their leading blanks and tabs, though the end marker is recognised with
    // blanks around it. The line break before the marker is not part of the value.
    EXPECT_EQ(table.GetIniValue(QStringLiteral("[Signature]")), QStringLiteral("  Captain\r\n\tM/V Example"));
    EXPECT_EQ(table.GetIniValue(QStringLiteral("[Last]")), QString());
    QStringList names;
    for (const auto &e : table.Entries())
        names << e.Name;
    EXPECT_EQ(names, (QStringList{"[COM port]", "[outbox]", "[COM port]", "[Signature]", "[Last]"}));
}

TEST_F(SettingsTableTest, AFileRoundTripsThroughAWrite)
{
    WriteFile("[COM port]\r\n3\r\n[COM port]\r\n7\r\n[Signature]\r\n  Captain\r\n\r\nBridge\r\n[End Of Signature]\r\n"
              "[Preferred Ocean]\r\nEast\r\n[End Of File]\r\n");
    table.ReadIniFile();
    // Setting a name that occurs twice changes the first entry, the same one a lookup finds; the
    // second keeps its 7.
    ASSERT_TRUE(table.SetIniValue(QStringLiteral("[COM port]"), QStringLiteral("5"), true));
    // A write puts an empty line after each entry and leaves out [End Of File], so the bytes
    // differ from the input while the entries stay the same.
    EXPECT_EQ(ReadFile(), QByteArray("[COM port]\r\n5\r\n\r\n[COM port]\r\n7\r\n\r\n"
                                     "[Signature]\r\n  Captain\r\n\r\nBridge\r\n[End Of Signature]\r\n\r\n"
                                     "[Preferred Ocean]\r\nEast\r\n\r\n"));

    SettingsTable again(data.Path(), &prompt, messages, texts);
    QList<QPair<QString, QString>> first, second;
    for (const auto &e : table.Entries())
        first.append({e.Name, e.Value});
    for (const auto &e : again.Entries())
        second.append({e.Name, e.Value});
    EXPECT_EQ(first, second);
}

TEST_F(SettingsTableTest, SetAppendsNewNamesAndOnlyBracketedNamesComeBack)
{
    WriteFile("[COM port]\r\n1\r\n");
    // A name the table does not hold is appended, with brackets or without. The save in the next
    // call writes the whole table, so this entry reaches the file too.
    table.SetIniValue(QStringLiteral("LastRun"), QStringLiteral("12"), false);
    table.SetIniValue(QStringLiteral("[Logging]"), QStringLiteral("Yes"), true);
    EXPECT_EQ(table.GetIniValue(QStringLiteral("LastRun")), QStringLiteral("12"));
    EXPECT_TRUE(ReadFile().contains("LastRun\r\n12\r\n"));

    SettingsTable again(data.Path(), &prompt, messages, texts);
    EXPECT_EQ(again.GetIniValue(QStringLiteral("[Logging]")), QStringLiteral("Yes"));
    // On disk nothing marks LastRun as a name, so a new table does not take it for an entry.
    EXPECT_EQ(again.GetIniValue(QStringLiteral("LastRun")), QString());
}

// Earlier versions kept the outstanding confirmation request under "ConfReq", without brackets:
// that entry is read back, with its value, as "[ConfReq]", the file counts as whole, and the
// next write gives it its brackets.
TEST_F(SettingsTableTest, TheConfirmationRequestEarlierVersionsWroteWithoutBracketsIsReadBack)
{
    const struct
    {
        const char *name;
        QByteArray contents;
        QString value;
    } cases[] = {
        {"outstanding", "[COM port]\r\n1\r\n\r\nConfReq\r\n26121301.out\r\n\r\n[Logging]\r\nYes\r\n\r\n", "26121301.out"},
        {"answered", "[COM port]\r\n1\r\n\r\nConfReq\r\n\r\n\r\n[Logging]\r\nYes\r\n\r\n", ""},
        {"blanks around the name", "[COM port]\r\n1\r\n  ConfReq \r\n 26121301.out\r\n[Logging]\r\nYes\r\n", "26121301.out"},
        {"the file's last line", "[COM port]\r\n1\r\n[Logging]\r\nYes\r\nConfReq", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(c.contents);
        // From the second case on the table already holds the previous file, so the new one has to
        // be loaded explicitly.
        table.ReadIniFile();
        EXPECT_EQ(table.GetIniValue(QStringLiteral("[ConfReq]")), c.value);
        EXPECT_EQ(table.GetIniValue(QStringLiteral("[Logging]")), QStringLiteral("Yes"));
        EXPECT_EQ(messages.Count(), 0);
        EXPECT_FALSE(QFileInfo::exists(table.BackupFilePath()));

        ASSERT_TRUE(table.WriteIniFile());
        // For an outstanding request this looks for the name, its value and an empty line; for an
        // empty value, for the name and two empty lines.
        EXPECT_TRUE(ReadFile().contains("\r\n[ConfReq]\r\n" + c.value.toLatin1() + "\r\n\r\n")) << ReadFile().toStdString();
        SettingsTable again(data.Path(), &prompt, messages, texts);
        EXPECT_EQ(again.GetIniValue(QStringLiteral("[ConfReq]")), c.value);
        EXPECT_EQ(messages.Count(), 0);
    }
    // Only that name: any other text outside an entry is still damage.
    WriteFile("[COM port]\r\n1\r\nconfreq\r\n26121301.out\r\n");
    // The lower-case spelling is not recognised, so both lines count as lost text and together
    // give one notice.
    table.ReadIniFile();
    EXPECT_EQ(table.GetIniValue(QStringLiteral("[ConfReq]")), QString());
    EXPECT_EQ(messages.Count(), 1);
}

TEST_F(SettingsTableTest, WithoutSaveTheFileIsUntouched)
{
    WriteFile("[COM port]\r\n1\r\n");
    table.SetIniValue(QStringLiteral("[COM port]"), QStringLiteral("2"), false);
    EXPECT_EQ(ReadFile(), QByteArray("[COM port]\r\n1\r\n"));
    EXPECT_EQ(table.GetIniValue(QStringLiteral("[COM port]")), QStringLiteral("2"));
}

TEST_F(SettingsTableTest, ALineBreakInAOneLineValueBecomesABlank)
{
    WriteFile("[IP Settings]\r\n1\r\n");
    // Written as it is, this value would put [COM port] on a line of its own, to be read back as a
    // second entry. The CR LF pair turns into one blank, not two, and so does the single LF. The
    // signature below has an end marker, so its breaks can be kept.
    table.SetIniValue(QStringLiteral("[IP Settings]"), QStringLiteral("10.0.0.1\r\n[COM port]\n9"), true);
    table.SetIniValue(QStringLiteral("[Signature]"), QStringLiteral("line one\r\nline two"), true);
    SettingsTable again(data.Path(), &prompt, messages, texts);
    EXPECT_EQ(again.GetIniValue(QStringLiteral("[IP Settings]")), QStringLiteral("10.0.0.1 [COM port] 9"));
    EXPECT_EQ(again.GetIniValue(QStringLiteral("[COM port]")), QString());
    EXPECT_EQ(again.GetIniValue(QStringLiteral("[Signature]")), QStringLiteral("line one\r\nline two"));
}

TEST_F(SettingsTableTest, SignatureLinesThatReadAsItsEndRoundTripWithoutEndingIt)
{
    WriteFile("[COM port]\r\n3\r\n[Signature]\r\n[End Of Signature]\r\n[Preferred Ocean]\r\nEast\r\n");
    // A line that is the end marker, apart from outer blanks and leading backslashes, gets one
    // more backslash in the file, and reading takes one away. Backslashes already there are
    // counted in, so a line gets its own ones back: one is stored as two, two as three. A marker
    // followed by other text, or a backslash alone, cannot end the signature and is stored
    // unchanged.
    const struct
    {
        QString line;
        QByteArray stored;
    } lines[] = {
        {QStringLiteral("Captain"), "Captain"},
        {QStringLiteral("[End Of Signature]"), "\\[End Of Signature]"},
        {QStringLiteral("  [End Of Signature]  "), "  \\[End Of Signature]  "},
        {QStringLiteral("\\[End Of Signature]"), "\\\\[End Of Signature]"},
        {QStringLiteral(" \\\\[End Of Signature]"), " \\\\\\[End Of Signature]"},
        {QStringLiteral("[End Of Signature] and more"), "[End Of Signature] and more"},
        {QStringLiteral("\\"), "\\"},
        {QStringLiteral("[COM port]"), "[COM port]"},
        {QStringLiteral("9"), "9"},
    };
    QStringList signature;
    QByteArray stored;
    for (const auto &l : lines) {
        signature << l.line;
        stored += l.stored + "\r\n";
    }
    ASSERT_TRUE(table.SetIniValue(SettingsTable::SignatureName, signature.join(QStringLiteral("\r\n")), true));
    EXPECT_TRUE(ReadFile().contains("[Signature]\r\n" + stored + "[End Of Signature]\r\n")) << ReadFile().toStdString();
    // Read by the plain rules the file has one end of the signature.
    int ends = 0;
    // Splitting leaves the CR on each line; trimming removes it together with the outer blanks, so
    // an indented marker would be counted as well.
    for (const QByteArray &line : ReadFile().split('\n'))
        ends += line.trimmed() == "[End Of Signature]" ? 1 : 0;
    EXPECT_EQ(ends, 1);

    SettingsTable again(data.Path(), &prompt, messages, texts);
    EXPECT_EQ(again.GetIniValue(SettingsTable::SignatureName), signature.join(QStringLiteral("\r\n")));
    QList<QPair<QString, QString>> entries;
    // The signature was compared above, so its value is blanked here; what counts is that its
    // lines [COM port] and 9 became no entry.
    for (const auto &e : again.Entries())
        entries.append({e.Name, e.Name == SettingsTable::SignatureName ? QString() : e.Value});
    EXPECT_EQ(entries, (QList<QPair<QString, QString>>{{"[COM port]", "3"}, {"[Signature]", ""}, {"[Preferred Ocean]", "East"}}));
}

TEST_F(SettingsTableTest, ASignatureWithoutItsEndRunsToTheEndOfTheFile)
{
    WriteFile("[COM port]\r\n4\r\n[Signature]\r\nCaptain\r\n[COM Settings]\r\n9600,n,8,1\r\n");
    // Without the marker nothing tells later names from signature text, so they are kept as part
    // of it and no [COM Settings] entry arises.
    EXPECT_EQ(table.GetIniValue(QStringLiteral("[Signature]")), QStringLiteral("Captain\r\n[COM Settings]\r\n9600,n,8,1"));
    EXPECT_EQ(table.GetIniValue(QStringLiteral("[COM port]")), QStringLiteral("4"));
    EXPECT_TRUE(prompt.shown.isEmpty());
    ASSERT_TRUE(table.WriteIniFile());
    SettingsTable again(data.Path(), &prompt, messages, texts);
    EXPECT_EQ(again.GetIniValue(QStringLiteral("[Signature]")), QStringLiteral("Captain\r\n[COM Settings]\r\n9600,n,8,1"));
}

TEST_F(SettingsTableTest, GarbageLoadsWithoutACrashAndTheNextSaveIsWellFormed)
{
    // The length is given because the data starts with a zero byte, where building from a plain C
    // string would stop.
    QByteArray garbage("\x00\x01\xff\xfe[\r\n]\r\n[\r\n\x80\x81\r\n[Odd\xe9]\r\nvalue \xe9\r\nno brackets\r\n[]\r\n\r\n", 53);
    garbage.append(QByteArray(1000, '\xAA'));
    WriteFile(garbage);
    table.ReadIniFile();
    // Byte 0xE9 is read as é and written back as the same character, in names as well as in
    // values.
    EXPECT_EQ(table.GetIniValue(QStringLiteral("[Odd\u00e9]")), QStringLiteral("value \u00e9"));
    ASSERT_TRUE(table.SetIniValue(QStringLiteral("[COM port]"), QStringLiteral("2"), true));

    SettingsTable again(data.Path(), &prompt, messages, texts);
    EXPECT_EQ(again.GetIniValue(QStringLiteral("[Odd\u00e9]")), QStringLiteral("value \u00e9"));
    EXPECT_EQ(again.GetIniValue(QStringLiteral("[COM port]")), QStringLiteral("2"));
    const QList<QByteArray> lines = ReadFile().split('\n');
    // There is no signature here, so an entry takes exactly three lines: name, value and an empty
    // one. Splitting leaves an empty piece after the last line feed, which the bound skips: two
    // entries would give seven pieces, and i would take 0 and 3.
    for (qsizetype i = 0; i + 1 < lines.size(); i += 3) {
        EXPECT_TRUE(lines[i].startsWith('[') && lines[i].endsWith("]\r")) << lines[i].toStdString();
        EXPECT_EQ(lines[i + 2], QByteArray("\r"));
    }
    EXPECT_TRUE(prompt.shown.isEmpty());
}

TEST_F(SettingsTableTest, AFileWithTextTheTableCannotKeepIsSavedAsTheBackupWithANotice)
{
    const struct
    {
        const char *name;
        QByteArray contents;
        const char *comPort;
    } cases[] = {
        {"stray text", "[COM port]\r\n3\r\n; the port of the bridge unit\r\n[Preferred Ocean]\r\nEast\r\n", "3"},
        {"a signature without its end", "[COM port]\r\n4\r\n[Signature]\r\nCaptain\r\n[Preferred Ocean]\r\nEast\r\n", "4"},
        {"no entry at all", QByteArray("\x00\x01\xff\xfe binary\r\n\x80\x81", 15), ""},
    };
    // Each case gets its own folder and queue, so that a backup or a notice cannot carry over to
    // the next one.
    for (const auto &c : cases) {
        TempDataFolder folder;
        cErrorQueue notices;
        ASSERT_TRUE(WriteFileBytes(folder.File(SettingsTable::FileName), c.contents));
        SettingsTable damaged(folder.Path(), &prompt, notices, texts);

        EXPECT_EQ(damaged.GetIniValue(QStringLiteral("[COM port]")), QString::fromLatin1(c.comPort)) << c.name;
        // One notice covers the file, however many of its lines are lost.
        ASSERT_EQ(notices.Count(), 1) << c.name;
        EXPECT_EQ(notices.Dequeue(), QStringLiteral("Some lines of the settings file Brevanto.ini could not be read; the file "
                                                    "was saved as Brevanto.ini.bak."))
            << c.name;
        // The backup is a byte-for-byte copy of the whole file, not just of the lost lines.
        EXPECT_EQ(FileBytes(folder.File(QStringLiteral("Brevanto.ini.bak"))), c.contents) << c.name;

        // The next write keeps what the table holds; the backup keeps the rest.
        ASSERT_TRUE(damaged.SetIniValue(QStringLiteral("[COM port]"), QStringLiteral("5"), true)) << c.name;
        EXPECT_EQ(FileBytes(folder.File(QStringLiteral("Brevanto.ini.bak"))), c.contents) << c.name;
        SettingsTable again(folder.Path(), &prompt, notices, texts);
        EXPECT_EQ(again.GetIniValue(QStringLiteral("[COM port]")), QStringLiteral("5")) << c.name;
        EXPECT_EQ(notices.Count(), 0) << c.name;   // a file the table wrote reads whole
    }
    EXPECT_TRUE(prompt.shown.isEmpty());
}

TEST_F(SettingsTableTest, FilesTheTableCanKeepWholeMakeNoBackup)
{
    // Blank lines, end markers, a signature without text and a name at the very end hold nothing
    // that a later write would drop, so none of these counts as damage. The same goes for an empty
    // file.
    const QByteArray contents[] = {
        "[COM port]\r\n3\r\n\r\n\r\n   \r\n[Signature]\r\n[End Of Signature]\r\n[End Of File]\r\n",
        "[COM port]\r\n3\r\n[Signature]",
        "[COM port]",
        "",
    };
    for (const QByteArray &c : contents) {
        WriteFile(c);
        table.ReadIniFile();
        EXPECT_EQ(messages.Count(), 0) << c.toStdString();
        EXPECT_FALSE(QFileInfo::exists(table.BackupFilePath())) << c.toStdString();
    }
    QFile::remove(data.File(SettingsTable::FileName));   // a new, default file
    table.ReadIniFile();
    EXPECT_EQ(messages.Count(), 0);
    EXPECT_FALSE(QFileInfo::exists(table.BackupFilePath()));
}

TEST_F(SettingsTableTest, AFileThatCannotBeKeptAsTheBackupIsNeverWrittenOver)
{
    const QByteArray contents("[COM port]\r\n3\r\nstray text\r\n");
    WriteFile(contents);
    // A folder under this name makes saving the copy fail, yet the entries that could be read stay
    // usable.
    ASSERT_TRUE(QDir(data.Path()).mkdir(SettingsTable::BackupFileName));   // the backup's name is taken
    EXPECT_EQ(table.GetIniValue(QStringLiteral("[COM port]")), QStringLiteral("3"));
    ASSERT_EQ(messages.Count(), 1);
    const QString notice = messages.Dequeue();
    EXPECT_TRUE(notice.startsWith(QStringLiteral("(ReadIniFile) Error '"))) << notice.toStdString();
    EXPECT_TRUE(notice.endsWith(QStringLiteral("\r\nSome lines of the settings file Brevanto.ini could not be read and the "
                                               "file could not be saved as Brevanto.ini.bak; it is left unchanged.")))
        << notice.toStdString();
    // With no backup a save would destroy the stray line for good, so it is refused.
    EXPECT_FALSE(table.SetIniValue(QStringLiteral("[COM port]"), QStringLiteral("5"), true));
    EXPECT_EQ(ReadFile(), contents);
}

TEST_F(SettingsTableTest, AFailedSaveLeavesTheOldFileIntact)
{
    WriteFile("[COM port]\r\n1\r\n");
    const QByteArray before = ReadFile();
    table.SetIniValue(QStringLiteral("[Signature]"), QString(200, u'x'), false);
    {
        // The old file has 15 bytes and the limit allows no more, so a table with a 200-character
        // signature does not fit.
        FileSizeLimit limit(static_cast<rlim_t>(before.size()));
        EXPECT_FALSE(table.WriteIniFile());
    }
    EXPECT_EQ(ReadFile(), before);
    // The failed save must not leave a partly written second file behind either.
    EXPECT_EQ(QDir(data.Path()).entryList(QDir::Files), QStringList{SettingsTable::FileName});
}

TEST_F(SettingsTableTest, AFolderThatCannotHoldTheFileIsReported)
{
    const QString notAFolder = data.File(QStringLiteral("plain-file"));
    // The temporary object creates an empty file and closes it at once; no settings file can then
    // exist below that path.
    QFile(notAFolder).open(QIODevice::WriteOnly);
    SettingsTable broken(notAFolder, &prompt, messages, texts);
    EXPECT_EQ(broken.GetIniValue(QStringLiteral("[COM port]")), QString());
    ASSERT_FALSE(prompt.shown.isEmpty());
    EXPECT_TRUE(prompt.shown[0].text.startsWith(QStringLiteral("(CreateIniFile104) Error '76': Path not found.")))
        << prompt.shown[0].text.toStdString();
    EXPECT_FALSE(broken.SetIniValue(QStringLiteral("[COM port]"), QStringLiteral("2"), true));
}

TEST_F(SettingsTableTest, AReadFailureIsShownOnceAndThePartialTableIsNeverWritten)
{
    // The settings "file" is a folder: it exists, but cannot be read.
    ASSERT_TRUE(QDir(data.Path()).mkdir(QStringLiteral("Brevanto.ini")));
    EXPECT_EQ(table.GetIniValue(QStringLiteral("[COM port]")), QString());
    EXPECT_EQ(table.GetIniValue(QStringLiteral("[COM Settings]")), QString());
    // There were two lookups but one message: a failed load still counts as loaded, so the second
    // lookup does not try again.
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_TRUE(prompt.shown[0].text.startsWith(QStringLiteral("(ReadIniFile) Error '"))) << prompt.shown[0].text.toStdString();
    EXPECT_TRUE(prompt.shown[0].title.startsWith(QStringLiteral("Error ")));
    EXPECT_TRUE(table.IsLoaded());
    // The table holds nothing of what is on disk, so a save would replace settings that were never
    // read.
    EXPECT_FALSE(table.SetIniValue(QStringLiteral("[COM port]"), QStringLiteral("2"), true));
    EXPECT_TRUE(QFileInfo(data.File(QStringLiteral("Brevanto.ini"))).isDir());
}

TEST_F(SettingsTableTest, TheFileIsFoundUnderAnotherSpelling)
{
    QFile f(data.File(QStringLiteral("BREVANTO.INI")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[COM port]\r\n9\r\n");
    // Closing writes out what is still buffered; without it the table could read an incomplete
    // file.
    f.close();
    EXPECT_EQ(table.GetIniValue(QStringLiteral("[COM port]")), QStringLiteral("9"));
    table.SetIniValue(QStringLiteral("[COM port]"), QStringLiteral("8"), true);
    // The save goes to the name that was found. This check needs a file system that tells upper
    // and lower case apart.
    EXPECT_FALSE(QFile::exists(data.File(QStringLiteral("Brevanto.ini"))));
    EXPECT_EQ(QDir(data.Path()).entryList(QDir::Files), QStringList{QStringLiteral("BREVANTO.INI")});
}
