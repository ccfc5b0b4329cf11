/*
 * Runs the provider list against real files in a temporary folder and compares the results byte
 * for byte. Data goes from isp.dat through ReadIspFile into Records, is changed there by
 * SetISPData, DeleteIsp or LineToIsp, and reaches the disk again through WriteIspFile. Trouble can
 * surface in three ways, and the tests check which one is taken: an error returned to the caller,
 * a text in the message queue, or a prompt shown at once. Many tests fill the list with the
 * thirteen built-in providers first, so positions such as 3 (OTE Greece) and 13 (the next free
 * place) depend on the order of that table.
 */
#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "les_isp/IspList.h"

#include "support/FileSizeLimit.h"
#include "support/RecordingPrompt.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace
{
// The exact bytes expected on disk. After the version line each provider has sixteen fields, and
// each field is closed by its own bar, the last one included. Line breaks inside a field are
// written as markers: the delimiter of Stratos Global C-email 02 stands here as <CR><LF>CC+ but is
// "\r\nCC+" in memory.
const QByteArray DefaultFile =
    "VERSION 116\r\n"
    "CTTC China|||211|311|TO:|CC:||SUBJECT:|STX:|SAC|EMAIL|;||||\r\n"
    "KDDI SatMail-C Japan|003|103|203|303|TO:|CC:||SUBJECT:|STX:|SAC|28|;||||\r\n"
    "Morsviazsputnik Russia||117|217|317|TO:|CC:||SUBJECT:|STX:|SAC|28|;||||\r\n"
    "OTE Greece||120||305|TO:|CC:||SUBJECT:|STX:|SAC|28|;||||\r\n"
    "SingTel Mail65 (SAC65)|002|102|210|328|to+|cc+||subject:||SAC|65|;|sms+||65|\r\n"
    "SingTel Mail65 (SAC6500)|002|102|210|328|to+|cc+||subject:||SAC|6500|;||||\r\n"
    "SingTel Mail65 (SAC6599)|002|102|210|328|to+|cc+||subject:||SAC|6599|;||||\r\n"
    "Stratos Global C-email 02|002|102|202|302|TO+|CC+||SU+|STX:|SAC|63|<CR><LF>CC+||||\r\n"
    "Stratos Global C-email 12|012|112|212|312|TO:|CC:||SU:|STX:|SAC|28|;|| |SMS|\r\n"
    "Telemar X25|004|104|204|304|To:|||Su:|Stx:|X.25|0000000000000|;||||\r\n"
    "Vizada SkyFile C 01|001|101|201|301|TO:|CC:||SUBJECT:|STX:|SAC|28|;||#|66|\r\n"
    "Vizada SkyFile C 04|004|104|204|304|TO:|CC:||SUBJECT:|STX:|SAC|28|;||#|66|\r\n"
    "Vizada SkyFile C 21|021|121|221|321|TO+|CC+|BCC+|SUBJ+||SAC|28|,|SMS+ ||28|\r\n";

// Texts 2816 and 2815 of the fixture's table, joined by a line break.
const QString DiskFullReport = QStringLiteral(
    "(FileHandling.WriteIspFile) Error: Not enough disk space.\r\nDue to this error, the file isp.dat can not be saved.");

// Fills all sixteen fields with values that differ from each other, so two fields swapped on the
// way to or from the file would show. The message prefix and the delimiter contain line breaks to
// exercise the markers as well.
IspRecord Provider(const QString &name)
{
    IspRecord record;
    record.Name = name;
    record.LesWest = QStringLiteral("001");
    record.LesEast = QStringLiteral("101");
    record.LesPacific = QStringLiteral("201");
    record.LesIndian = QStringLiteral("301");
    record.ToPrefix = QStringLiteral("TO:");
    record.CcPrefix = QStringLiteral("CC:");
    record.BccPrefix = QStringLiteral("BCC:");
    record.SubjectPrefix = QStringLiteral("SUBJECT:");
    record.MessagePrefix = QStringLiteral("STX:\r\nHeader");
    record.AddressType = QStringLiteral("SAC");
    record.Address = QStringLiteral("28");
    record.Delimiter = QStringLiteral("\r\nCC+");
    record.SmsPrefix = QStringLiteral("SMS+ ");
    record.SmsPostfix = QStringLiteral("#");
    record.SmsSac = QStringLiteral("66");
    return record;
}

// The order of the members matters: isps is built from the folder, the prompt, the queue and the
// texts, so it is declared last, and it is destroyed before them.
class IspListTest : public ::testing::Test
{
protected:
    // A file that is missing or can't be opened gives the same empty array as an empty file, so
    // tests that care about existence ask QFileInfo instead.
    QByteArray Read(const QString &name) const
    {
        QFile f(data.File(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Opened without text mode, so the line ends reach the disk exactly as given. A failed ASSERT
    // leaves only this helper, not the calling test.
    void Write(const QString &name, const QByteArray &contents) const
    {
        QFile f(data.File(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    // Records without a name vanish here because empty parts are skipped; count with
    // Records().size() where they matter.
    QStringList Names() const { return isps.DumpIspList().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts); }

    TempDataFolder data;
    RecordingPrompt prompt;
    cErrorQueue messages;
    Localisation texts{QHash<int, Localisation::StringTable>{
        {Localisation::English,
         {{2816, "(FileHandling.WriteIspFile) Error: Not enough disk space."},
          {2815, "Due to this error, the file isp.dat can not be saved."},
          {2810, "Could not open the file '"},
          {2811, "Please make sure you have write access to this directory and file."}}}}};
    IspList isps{data.Path(), &prompt, messages, texts};
};
}

TEST_F(IspListTest, AMissingFileIsCreatedFromTheBuiltInProviders)
{
    // No error is returned: a missing file is a normal first start, and the list repairs it by
    // itself.
    EXPECT_EQ(isps.ReadIspFile(), std::nullopt);

    EXPECT_EQ(Read(IspList::FileName), DefaultFile);
    ASSERT_EQ(isps.Records().size(), 13);
    EXPECT_EQ(isps.DumpIspList(),
              QStringLiteral("CTTC China\r\nKDDI SatMail-C Japan\r\nMorsviazsputnik Russia\r\nOTE Greece\r\n"
                             "SingTel Mail65 (SAC65)\r\nSingTel Mail65 (SAC6500)\r\nSingTel Mail65 (SAC6599)\r\n"
                             "Stratos Global C-email 02\r\nStratos Global C-email 12\r\nTelemar X25\r\n"
                             "Vizada SkyFile C 01\r\nVizada SkyFile C 04\r\nVizada SkyFile C 21\r\n"));
    EXPECT_EQ(messages.Count(), 0);
    EXPECT_TRUE(prompt.shown.isEmpty());
    // There was no earlier file, so there is nothing to keep.
    EXPECT_FALSE(QFileInfo::exists(data.File(IspList::BackupFileName)));
}

TEST_F(IspListTest, AFirstRunWritesTheBuiltInProvidersAndLeavesAnOperatorsFileAlone)
{
    isps.WriteDefaultFileIfMissing();
    EXPECT_EQ(Read(IspList::FileName), DefaultFile);

    const QByteArray own = "VERSION 116\r\nOwn Provider|001|101|201|301|TO:|CC:||SUBJECT:|STX:|SAC|28|;||||\r\n";
    QFile file(data.File(IspList::FileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(own) == own.size());
    file.close();
    // The second call finds a file in place, and its bytes must stay as the operator wrote them.
    isps.WriteDefaultFileIfMissing();
    EXPECT_EQ(Read(IspList::FileName), own);
}

TEST_F(IspListTest, BuiltInProvidersHoldTheirPublishedFields)
{
    isps.ReadDefaultIspData();
    // Elements count from one in the order of the file: 1 is the name, 2 to 5 the stations West,
    // East, Pacific and Indian, 6 to 9 the To, Cc, Bcc and subject prefixes, 10 the message
    // prefix, 11 and 12 the address type and address, 13 the delimiter, 14 to 16 the SMS prefix,
    // postfix and SAC. So element 4 of KDDI is its Pacific station, 203.
    const struct
    {
        const char *name;
        int element;
        QString expected;
    } cases[] = {
        {"KDDI SatMail-C Japan", 4, QStringLiteral("203")},
        {"KDDI SatMail-C Japan", 5, QStringLiteral("303")},
        {"CTTC China", 2, QString()},
        {"CTTC China", 12, QStringLiteral("EMAIL")},
        {"OTE Greece", 3, QStringLiteral("120")},
        {"OTE Greece", 4, QString()},
        {"SingTel Mail65 (SAC65)", 14, QStringLiteral("sms+")},
        {"SingTel Mail65 (SAC65)", 10, QString()},
        {"Stratos Global C-email 02", 13, QStringLiteral("\r\nCC+")},
        {"Stratos Global C-email 12", 15, QStringLiteral(" ")},
        {"Stratos Global C-email 12", 16, QStringLiteral("SMS")},
        {"Telemar X25", 11, QStringLiteral("X.25")},
        {"Telemar X25", 7, QString()},
        {"Vizada SkyFile C 01", 15, QStringLiteral("#")},
        {"Vizada SkyFile C 21", 8, QStringLiteral("BCC+")},
        {"Vizada SkyFile C 21", 13, QStringLiteral(",")},
        {"Vizada SkyFile C 21", 14, QStringLiteral("SMS+ ")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isps.GetISPElement(QString::fromLatin1(c.name), c.element), c.expected) << c.name << " " << c.element;
    const QString x25 = isps.GetISPElement(QStringLiteral("Telemar X25"), 12);
    // The length is checked first because all_of is also true for an empty text.
    EXPECT_EQ(x25.size(), 13);
    EXPECT_TRUE(std::all_of(x25.cbegin(), x25.cend(), [](QChar c) { return c.isDigit(); }));
}

TEST_F(IspListTest, ElementsExistFromOneToSixteenForAKnownName)
{
    isps.ReadDefaultIspData();
    const QString kddi = QStringLiteral("KDDI SatMail-C Japan");
    // An element outside 1 to 16 and an unknown name both give an empty text, the same answer as a
    // field that is empty, so callers can't tell these apart by the result.
    EXPECT_EQ(isps.GetISPElement(kddi, 0), QString());
    EXPECT_EQ(isps.GetISPElement(kddi, 1), kddi);
    EXPECT_EQ(isps.GetISPElement(QStringLiteral("Vizada SkyFile C 21"), 16), QStringLiteral("28"));
    EXPECT_EQ(isps.GetISPElement(kddi, 17), QString());
    EXPECT_EQ(isps.GetISPElement(kddi, -1), QString());
    EXPECT_EQ(isps.GetISPElement(QStringLiteral("No Such Provider"), 1), QString());
    EXPECT_EQ(isps.GetISPElement(QStringLiteral("kddi satmail-c japan"), 4), QString());
    // GetISPData gives a position counted from zero, unlike the elements, and -1 for no match.
    // Names compare with exact case.
    EXPECT_EQ(isps.GetISPData(QStringLiteral("OTE Greece")), 3);
    EXPECT_EQ(isps.GetISPData(QStringLiteral("OTE GREECE")), -1);
}

TEST_F(IspListTest, AnEmptyListKnowsNoProvider)
{
    EXPECT_EQ(isps.GetISPData(QStringLiteral("CTTC China")), -1);
    EXPECT_EQ(isps.GetISPElement(QStringLiteral("CTTC China"), 4), QString());
    EXPECT_EQ(isps.DeleteIsp(QStringLiteral("CTTC China")), -1);
}

TEST_F(IspListTest, EveryFieldSurvivesAWriteAndARead)
{
    isps.ReadDefaultIspData();
    IspRecord own = Provider(QStringLiteral("Bordnetz Médoc €"));
    // The thirteen built-in providers hold positions 0 to 12, so a new name lands at 13.
    EXPECT_EQ(isps.SetISPData(own), 13);
    ASSERT_TRUE(isps.WriteIspFile());

    const QByteArray file = Read(IspList::FileName);
    // Letters outside ASCII take one byte each, as in Windows-1252: E9 for the accented e and 80
    // for the euro sign. The literal is split after \xE9 because the d that follows is a hex digit
    // and would be read as part of the escape.
    EXPECT_TRUE(file.contains("Bordnetz M\xE9" "doc \x80|001|101|201|301|TO:|CC:|BCC:|SUBJECT:|STX:<CR><LF>Header|"
                              "SAC|28|<CR><LF>CC+|SMS+ |#|66|\r\n"));

    // A second list on the same folder has to take everything from the file, nothing from the
    // memory of the first.
    IspList again(data.Path(), &prompt, messages, texts);
    EXPECT_EQ(again.ReadIspFile(), std::nullopt);
    EXPECT_EQ(again.Records(), isps.Records());
    EXPECT_EQ(again.Records().last(), own);
    // Reading a current file must not rewrite it.
    EXPECT_EQ(Read(IspList::FileName), file);
    EXPECT_EQ(messages.Count(), 0);
}

TEST_F(IspListTest, TheFileIsFoundUnderAnySpellingOfItsName)
{
    Write(QStringLiteral("ISP.DAT"), "VERSION 116\r\nOwn|001||||TO:|||SU:||SAC|28|;||||\r\n");
    EXPECT_EQ(isps.ReadIspFile(), std::nullopt);
    EXPECT_EQ(Names(), QStringList{QStringLiteral("Own")});
    // This holds where file names are case-sensitive; elsewhere the lookup would find ISP.DAT
    // itself.
    EXPECT_FALSE(QFileInfo::exists(data.File(IspList::FileName)));
}

TEST_F(IspListTest, SettingAProviderReplacesItsNamesakeOrAppends)
{
    isps.ReadDefaultIspData();
    IspRecord changed = Provider(QStringLiteral("OTE Greece"));
    changed.Delimiter = QStringLiteral("<CR><LF>TO+");   // the editor shows line breaks as markers

    // A match in name replaces the record in place and returns its position, so the order and the
    // count stay as they were.
    EXPECT_EQ(isps.SetISPData(changed), 3);
    EXPECT_EQ(isps.Records().size(), 13);
    EXPECT_EQ(isps.GetISPElement(QStringLiteral("OTE Greece"), 2), QStringLiteral("001"));
    // The marker is turned into a real line break on storing, so Records holds the same form
    // whether a provider came from the editor or from the file.
    EXPECT_EQ(isps.Records()[3].Delimiter, QStringLiteral("\r\nTO+"));

    // Different case makes a different provider, so this one is appended instead of replacing OTE
    // Greece.
    EXPECT_EQ(isps.SetISPData(Provider(QStringLiteral("ote greece"))), 13);
    EXPECT_EQ(isps.SetISPData(Provider(QStringLiteral("Another"))), 14);
    EXPECT_EQ(isps.Records().size(), 15);
    EXPECT_EQ(isps.GetISPData(QStringLiteral("ote greece")), 13);
}

TEST_F(IspListTest, DeletingRemovesTheFirstNamesakeOnly)
{
    isps.ReadDefaultIspData();
    const QStringList before = Names();

    EXPECT_EQ(isps.DeleteIsp(QStringLiteral("Stratos Global C-email 99")), -1);
    EXPECT_EQ(Names(), before);

    // The result is 1 for a removal, not the position, which was 3.
    EXPECT_EQ(isps.DeleteIsp(QStringLiteral("OTE Greece")), 1);
    QStringList expected = before;
    expected.removeAt(3);
    EXPECT_EQ(Names(), expected);
    // The providers behind the deleted one move up: this one goes from 4 to 3, so positions
    // fetched before a delete are stale after it.
    EXPECT_EQ(isps.GetISPData(QStringLiteral("SingTel Mail65 (SAC65)")), 3);

    for (const QString &name : expected)
        EXPECT_EQ(isps.DeleteIsp(name), 1);
    EXPECT_TRUE(isps.Records().isEmpty());
    // After the last provider is gone a new one can still be added.
    EXPECT_EQ(isps.SetISPData(Provider(QStringLiteral("Fresh"))), 0);
}

TEST_F(IspListTest, TextsThatWouldBreakTheFileAreMadeToFit)
{
    // The bar separates fields and a line break separates providers, so neither may stay in a
    // plain field. Bars are dropped and a line break becomes one space: "TO:\r\nX" becomes "TO:
    // X", and "SU\n|" becomes "SU ". The message prefix loses its bar too but keeps its line
    // break.
    IspRecord awkward = Provider(QStringLiteral("Pipe|Name"));
    awkward.ToPrefix = QStringLiteral("TO:\r\nX");
    awkward.SubjectPrefix = QStringLiteral("SU\n|");
    awkward.MessagePrefix = QStringLiteral("a|b\rc");
    EXPECT_EQ(isps.SetISPData(awkward), 0);

    // This is a reference into the list, so its checks must come before the next SetISPData
    // replaces the record.
    const IspRecord &stored = isps.Records().first();
    EXPECT_EQ(stored.Name, QStringLiteral("PipeName"));
    EXPECT_EQ(stored.ToPrefix, QStringLiteral("TO: X"));
    EXPECT_EQ(stored.SubjectPrefix, QStringLiteral("SU "));
    EXPECT_EQ(stored.MessagePrefix, QStringLiteral("ab\rc"));
    // The name is cleaned before the search: "Pipe|Name" becomes "PipeName", matches the record at
    // 0 and replaces it. Otherwise each save from the editor would add another copy.
    EXPECT_EQ(isps.SetISPData(Provider(QStringLiteral("Pipe|Name"))), 0);

    ASSERT_TRUE(isps.WriteIspFile());
    IspList again(data.Path(), &prompt, messages, texts);
    again.ReadIspFile();
    EXPECT_EQ(again.Records(), isps.Records());
    EXPECT_EQ(messages.Count(), 0);
}

TEST_F(IspListTest, AProviderWithoutANameIsNotWritten)
{
    // The list accepts a record without a name; it is the writing that leaves it out.
    isps.SetISPData(Provider(QString()));
    isps.SetISPData(Provider(QStringLiteral("Kept")));
    ASSERT_TRUE(isps.WriteIspFile());
    const QByteArray file = Read(IspList::FileName);
    EXPECT_TRUE(file.startsWith("VERSION 116\r\nKept|"));
    // One line end for the version and one for Kept.
    EXPECT_EQ(file.count("\r\n"), 2);
}

TEST_F(IspListTest, ACurrentFileIsReadLineByLine)
{
    // Version 117 is accepted as current although the list itself writes 116. Spaces around a line
    // are not damage, and <CRLF> is read as a line break just like <CR><LF>.
    Write(IspList::FileName, "  VERSION 117  \r\n"
                             "  One|001|||||||||SAC|28|;||||  \r\n"
                             "\r\n"
                             "Two||102|||TO:|||||X.25|123|<CRLF>||||\r\n");
    EXPECT_EQ(isps.ReadIspFile(), std::nullopt);

    ASSERT_EQ(isps.Records().size(), 3);
    EXPECT_EQ(isps.GetISPElement(QStringLiteral("One"), 2), QStringLiteral("001"));
    // The blank line keeps its place as an empty record, so Two stands at position 2.
    EXPECT_EQ(isps.Records()[1], IspRecord{});
    EXPECT_EQ(isps.GetISPElement(QStringLiteral("Two"), 13), QStringLiteral("\r\n"));
    EXPECT_EQ(messages.Count(), 0);
    EXPECT_FALSE(QFileInfo::exists(data.File(IspList::BackupFileName)));
    EXPECT_TRUE(Read(IspList::FileName).startsWith("  VERSION 117"));
}

TEST_F(IspListTest, ACurrentFileWithDamagedLinesIsKeptAsTheBackup)
{
    // A field counts only once its bar closes it, so Short loses its 66. Long has seventeen
    // fields: the first sixteen are kept, 66 among them, and the surplus is dropped. Split loses
    // its last field as well, yet adds no third record.
    const struct
    {
        const char *why;
        QByteArray line;
        QString smsSac;
    } cases[] = {
        {"last field without its bar", "Short|001||||TO:|||SU:||SAC|28|;|||66", QString()},
        {"a field too many", "Long|001||||TO:|||SU:||SAC|28|;|||66|extra|", QStringLiteral("66")},
        {"a lone CR inside", "Split|001||||TO:\r|||SU:||SAC|28|;|||66|", QString()},
    };
    // Each case gets its own folder and queue, so a backup or notice left by one can't satisfy the
    // checks of the next.
    for (const auto &c : cases) {
        TempDataFolder folder;
        cErrorQueue queue;
        IspList list(folder.Path(), &prompt, queue, texts);
        const QByteArray original = "VERSION 116\r\nGood|001||||TO:|||SU:||SAC|28|;|||65|\r\n" + c.line + "\r\n";
        QFile file(folder.File(IspList::FileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(original);
        file.close();

        EXPECT_EQ(list.ReadIspFile(), std::nullopt) << c.why;

        EXPECT_EQ(list.GetISPElement(QStringLiteral("Good"), 16), QStringLiteral("65")) << c.why;
        EXPECT_EQ(list.Records().size(), 2) << c.why;
        EXPECT_EQ(list.Records()[1].SmsSac, c.smsSac) << c.why;
        ASSERT_EQ(queue.Count(), 1) << c.why;
        EXPECT_EQ(queue.Dequeue(), IspList::PartlyReadNotice) << c.why;
        QFile backup(folder.File(IspList::BackupFileName));
        ASSERT_TRUE(backup.open(QIODevice::ReadOnly)) << c.why;
        EXPECT_EQ(backup.readAll(), original) << c.why;
        // The damaged file itself also stays as it was, so the backup preserves the original text
        // should a later write replace it.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), original) << c.why;
    }
}

TEST_F(IspListTest, AnOlderOrUnreadableFileIsKeptAsTheBackupAndReplaced)
{
    // Anything without a readable version of at least 116 on its first line counts as not current
    // here. The garbage case passes its length of 6 because it begins with a zero byte, at which a
    // plain literal would end.
    const struct
    {
        const char *why;
        QByteArray contents;
    } cases[] = {
        {"older layout", "VERSION 115\r\nOld|001||||TO:|||SU:||SAC|28|;||||\r\n"},
        {"no version line", "Own|001||||TO:|||SU:||SAC|28|;||||\r\n"},
        {"version not a number", "VERSION 1x6\r\n"},
        {"binary garbage", QByteArray("\x00\x81\xFF|\r\x1A", 6)},
    };
    for (const auto &c : cases) {
        TempDataFolder folder;
        cErrorQueue queue;
        IspList list(folder.Path(), &prompt, queue, texts);
        auto write = [&](const QString &name, const QByteArray &bytes) {
            QFile f(folder.File(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        write(IspList::FileName, c.contents);
        // A backup is already there, to show that the file being replaced now takes its place.
        write(IspList::BackupFileName, "an older backup");

        EXPECT_EQ(list.ReadIspFile(), std::nullopt) << c.why;

        EXPECT_EQ(list.Records().size(), 13) << c.why;
        QFile file(folder.File(IspList::FileName));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), DefaultFile) << c.why;
        QFile backup(folder.File(IspList::BackupFileName));
        ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
        EXPECT_EQ(backup.readAll(), c.contents) << c.why;
        ASSERT_EQ(queue.Count(), 1) << c.why;
        EXPECT_EQ(queue.Dequeue(), IspList::ReplacedNotice) << c.why;
    }
    // The prompt is shared by the four cases, so one check after the loop covers them all.
    EXPECT_TRUE(prompt.shown.isEmpty());
}

TEST_F(IspListTest, AnEmptyFileIsRebuiltWithoutABackup)
{
    // The second pass overwrites the default file left by the first. White space alone counts as
    // empty: there is nothing worth keeping, so neither a backup nor a notice is made.
    for (const QByteArray &contents : {QByteArray(), QByteArray(" \r\n\r\n")}) {
        Write(IspList::FileName, contents);
        EXPECT_EQ(isps.ReadIspFile(), std::nullopt);
        EXPECT_EQ(Read(IspList::FileName), DefaultFile);
        EXPECT_EQ(isps.Records().size(), 13);
    }
    EXPECT_FALSE(QFileInfo::exists(data.File(IspList::BackupFileName)));
    EXPECT_EQ(messages.Count(), 0);
}

TEST_F(IspListTest, AFileThatCannotBeKeptIsLeftUnchanged)
{
    const QByteArray older = "VERSION 115\r\nOld|001||||TO:|||SU:||SAC|28|;||||\r\n";
    Write(IspList::FileName, older);
    // A folder under the backup's name keeps the backup from being written.
    ASSERT_TRUE(QDir(data.Path()).mkdir(IspList::BackupFileName));

    EXPECT_EQ(isps.ReadIspFile(), std::nullopt);

    // Without a backup the old file must not be replaced, or the operator's providers would be
    // lost. The program still works with the built-in thirteen, held in memory only.
    EXPECT_EQ(Read(IspList::FileName), older);
    EXPECT_EQ(isps.Records().size(), 13);
    ASSERT_EQ(messages.Count(), 1);
    const QString report = messages.Dequeue();
    // Only the start and the end are compared; the error between them is left open.
    EXPECT_TRUE(report.startsWith(QStringLiteral("(ReadIspFile) Error '"))) << report.toStdString();
    EXPECT_TRUE(report.endsWith(QStringLiteral("\r\n") + IspList::NoBackupNotice));
}

TEST_F(IspListTest, AFileThatCannotBeReadIsLeftToTheCaller)
{
    // A folder in place of the file exists but can't be read as one. It is not treated as missing:
    // the error goes back to the caller, no built-in providers are loaded and nothing is queued.
    ASSERT_TRUE(QDir(data.Path()).mkdir(IspList::FileName));
    const auto error = isps.ReadIspFile();
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->number, 0);
    EXPECT_EQ(isps.GetISPData(QStringLiteral("CTTC China")), -1);
    EXPECT_TRUE(QFileInfo(data.File(IspList::FileName)).isDir());
    EXPECT_EQ(messages.Count(), 0);
}

TEST_F(IspListTest, AFullDiskKeepsTheOldFileAndQueuesTheReport)
{
    ASSERT_EQ(isps.ReadIspFile(), std::nullopt);
    isps.SetISPData(Provider(QStringLiteral("Added")));
    {
        // The default file alone is far longer than 100 bytes, so the write can't complete. The
        // block confines the limit to this one call.
        FileSizeLimit limit(100);
        EXPECT_FALSE(isps.WriteIspFile());
    }
    // A failed write must leave the previous file whole, not cut off at the limit. The added
    // provider stays in memory at 13, so it can be saved later.
    EXPECT_EQ(Read(IspList::FileName), DefaultFile);
    EXPECT_EQ(isps.GetISPData(QStringLiteral("Added")), 13);
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Dequeue(), DiskFullReport);
    EXPECT_TRUE(prompt.shown.isEmpty());
}

TEST_F(IspListTest, AnyOtherWriteFailureIsShownAtOnce)
{
    Write(QStringLiteral("plain-file"), "x");
    // The data folder is itself a plain file, so no path below it exists. The list finds no
    // isp.dat, takes the built-in providers and then fails to write them.
    IspList nowhere(data.File(QStringLiteral("plain-file")), &prompt, messages, texts);

    // The failed write is reported by the prompt, not through the result, so the caller sees no
    // error.
    EXPECT_EQ(nowhere.ReadIspFile(), std::nullopt);

    EXPECT_EQ(nowhere.Records().size(), 13);
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.shown[0].title, QStringLiteral("Error 76"));
    EXPECT_TRUE(prompt.shown[0].text.startsWith(QStringLiteral("(WriteIspFile) Error '76': Path not found.\r\nCould not open the file '")));
    EXPECT_EQ(messages.Count(), 0);
}

TEST_F(IspListTest, ALineForAPlaceOutsideTheListIsRefused)
{
    isps.ReadDefaultIspData();
    // LineToIsp overwrites an existing place and does not append: with thirteen records 0 to 12
    // are valid, and 13 is refused with the list unchanged.
    isps.LineToIsp(QStringLiteral("X|||||||||||||||||"), 13);
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.shown[0].title, QStringLiteral("Error 9"));
    EXPECT_EQ(prompt.shown[0].text, QStringLiteral("(LineToIsp) Error '9': Subscript out of range.\r\n"));
    EXPECT_EQ(isps.Records().size(), 13);

    // A short line replaces the whole record. Place 12 held Vizada SkyFile C 21 with the SMS SAC
    // 28; after this line the fields it doesn't reach are empty, not left over from the old
    // provider.
    isps.LineToIsp(QStringLiteral("X|004|"), 12);
    EXPECT_EQ(isps.Records()[12].Name, QStringLiteral("X"));
    EXPECT_EQ(isps.Records()[12].LesWest, QStringLiteral("004"));
    EXPECT_EQ(isps.Records()[12].SmsSac, QString());
}
