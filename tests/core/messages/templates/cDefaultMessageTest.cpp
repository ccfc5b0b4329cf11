/*
 * Tests the numbered message templates against real files in a temporary data folder. Templates
 * are made through CreateMessage or put in place as raw bytes, then checked byte by byte or loaded
 * again. Init or LoadMessage chooses the number that later calls on the same object work with. The
 * last tests cover deleting a template and moving old ones out of a drafts folder.
 */
#include "templates/cDefaultMessage.h"

#include "support/FileBytes.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace
{
// Gives each test its own data folder and a message object working in it. Write makes the template
// folder first and bypasses the class, so a test can supply bytes CreateMessage would not produce.
struct TemplateFolder
{
    QString Template(int n) const { return data.File(QStringLiteral("DefaultMessages/DefaultMsg%1.txt").arg(n)); }
    bool Write(int n, const QByteArray &bytes) const
    {
        return QDir().mkpath(data.File(QStringLiteral("DefaultMessages"))) && WriteFileBytes(Template(n), bytes);
    }

    // Must stay declared before message: members are initialised in order of declaration, and
    // message is built from data.Path().
    TempDataFolder data;
    cDefaultMessage message{data.Path(), CodePage::Windows1252};
};
}

TEST(cDefaultMessageTest, AVersionTwoFileIsWrittenExactly)
{
    TemplateFolder t;
    t.message.Init(3);
    // The arguments run name, body, subject, To, Cc, Bcc, while the file has To, Cc, Bcc and then
    // the subject. Swapped arguments would show in the comparison below.
    ASSERT_TRUE(t.message.CreateMessage(QStringLiteral("Noon"), QStringLiteral("Pos 12N\r\nSpeed 10"), QStringLiteral("Report"),
                                        QStringLiteral("ops@example.com"), QString(), QStringLiteral("log")));
    // The comparison is exact: an empty Cc still gets its element, lines end in CR LF, and no line
    // break follows the closing tag.
    EXPECT_EQ(FileBytes(t.Template(3)), QByteArray("<Message>\r\n<Version>2</Version>\r\n<Header>\r\n<Name>Noon</Name>\r\n"
                                                   "<To>ops@example.com</To>\r\n<Cc></Cc>\r\n<Bcc>log</Bcc>\r\n<Subject>Report</Subject>\r\n"
                                                   "</Header>\r\n<BodyText>Pos 12N\r\nSpeed 10</BodyText>\r\n</Message>"));
}

TEST(cDefaultMessageTest, ValuesWithMarkupAndLineBreaksRoundTrip)
{
    TemplateFolder t;
    t.message.Init(8);
    // Holds markup characters, quotes, an empty line and letters above 127 that Windows-1252 can
    // express, so both the escaping and the code page are put to the test.
    const QString body = QStringLiteral("Dear <agent>,\r\n\r\nR&D asks \"why\" \u00e9t\u00e9\r\nend");
    ASSERT_TRUE(t.message.CreateMessage(QStringLiteral("R&D"), body, QStringLiteral("a < b"), QStringLiteral("x>y"),
                                        QStringLiteral("c&c"), QStringLiteral("'b'")));

    // A second object reads the file, so the values cannot come from what the writer still has in
    // memory.
    cDefaultMessage read(t.data.Path(), CodePage::Windows1252);
    ASSERT_TRUE(read.LoadMessage(8));
    EXPECT_EQ(read.GetName(), QStringLiteral("R&D"));
    EXPECT_EQ(read.GetBodyText(), body);
    EXPECT_EQ(read.GetSubject(), QStringLiteral("a < b"));
    EXPECT_EQ(read.GetTo(), QStringLiteral("x>y"));
    EXPECT_EQ(read.GetCc(), QStringLiteral("c&c"));
    EXPECT_EQ(read.GetBcc(), QStringLiteral("'b'"));
    EXPECT_EQ(read.GetVersion(), QStringLiteral("2"));
}

TEST(cDefaultMessageTest, AnEmptyNameIsNamedByItsNumberAndNothingIsWrittenBeforeInit)
{
    TemplateFolder t;
    // No number has been chosen yet, so the call must fail, and it must not leave even the folder
    // behind.
    EXPECT_FALSE(t.message.CreateMessage(QStringLiteral("n"), QStringLiteral("b"), {}, {}, {}, {}));
    EXPECT_FALSE(QDir(t.data.File(QStringLiteral("DefaultMessages"))).exists());

    t.message.Init(5);
    ASSERT_TRUE(t.message.CreateMessage(QString(), QStringLiteral("b"), {}, {}, {}, {}));
    cDefaultMessage read(t.data.Path(), CodePage::Windows1252);
    ASSERT_TRUE(read.LoadMessage(5));
    EXPECT_EQ(read.GetName(), QStringLiteral("Default message 5"));
}

TEST(cDefaultMessageTest, FilesOfBothFormsLoadOrAreRefusedAsThePartSays)
{
    // The first three are the bracketed form: text after the bracket on the first line is ignored,
    // and without a line break the load fails though the name is kept. The others are the tagged
    // form, where an unknown header element is passed over, while a missing body, an XML
    // declaration, a bare ampersand or another root element is refused.
    const struct
    {
        QByteArray file;
        bool loads;
        const char *name;
        const char *body;
    } cases[] = {
        {"[Arrival]\r\nETA 0800\r\nBerth 4", true, "Arrival", "ETA 0800\r\nBerth 4"},
        {"[Arrival] more\r\n", true, "Arrival", ""},
        {"[Arrival]", false, "Arrival", ""},
        {"<Message><Header><Name>N</Name><Unknown>u</Unknown></Header><BodyText>B</BodyText></Message>", true, "N", "B"},
        {"<Message><Header><Name>N</Name></Header></Message>", false, "N", ""},
        {"<?xml version=\"1.0\"?><Message><BodyText>B</BodyText></Message>", false, "", ""},
        {"<Message><BodyText>R&D</BodyText></Message>", false, "", ""},
        {"<Other><BodyText>B</BodyText></Other>", false, "", ""},
        {"", false, "", ""},
    };
    for (const auto &c : cases) {
        // A fresh object for each case, so no text of an earlier case is left to be compared.
        TemplateFolder t;
        ASSERT_TRUE(t.Write(2, c.file));
        EXPECT_EQ(t.message.LoadMessage(2), c.loads) << c.file.constData();
        // A refused file with no expected name is checked for the refusal alone. One with a name
        // must still give that name and an empty body.
        if (c.loads || c.name[0]) {
            EXPECT_EQ(t.message.GetName(), QString::fromLatin1(c.name)) << c.file.constData();
            EXPECT_EQ(t.message.GetBodyText(), QString::fromLatin1(c.body)) << c.file.constData();
            EXPECT_TRUE(t.message.GetTo().isEmpty() && t.message.GetSubject().isEmpty()) << c.file.constData();
        }
    }
}

TEST(cDefaultMessageTest, AMissingTemplateDoesNotLoadAfterAnotherDid)
{
    TemplateFolder t;
    ASSERT_TRUE(t.Write(1, "[One]\r\nbody"));
    ASSERT_TRUE(t.message.LoadMessage(1));
    // The object has just loaded number 1, so a success or an existing file reported here would be
    // left over from that.
    EXPECT_FALSE(t.message.LoadMessage(4));
    EXPECT_FALSE(t.message.ExistsFile());
}

TEST(cDefaultMessageTest, DeleteRemovesAReadOnlyTemplateAndTellsWhenThereIsNone)
{
    TemplateFolder t;
    ASSERT_TRUE(t.Write(6, "[Six]\r\nbody"));
    // On Windows the read-only attribute normally stops a file from being deleted, so Delete has
    // to deal with it first.
    QFile::setPermissions(t.Template(6), QFileDevice::ReadOwner);
    t.message.Init(6);
    EXPECT_TRUE(t.message.Delete());
    EXPECT_FALSE(QFile::exists(t.Template(6)));
    // The same number again, now without a file: Delete reports that by false.
    EXPECT_FALSE(t.message.Delete());
}

TEST(cDefaultMessageTest, UpgradeMovesFromTheDraftsWithoutOverwriting)
{
    TemplateFolder t;
    const QString drafts = t.data.File(QStringLiteral("Drafts"));
    // Three drafts for three outcomes: number 1 already has a template, number 7 is free to move,
    // and number 9 is not taken over.
    ASSERT_TRUE(QDir().mkpath(drafts));
    ASSERT_TRUE(WriteFileBytes(drafts + QStringLiteral("/DefaultMsg1.txt"), "[Old one]\r\nold"));
    ASSERT_TRUE(WriteFileBytes(drafts + QStringLiteral("/DefaultMsg7.txt"), "[Seven]\r\nseven"));
    ASSERT_TRUE(WriteFileBytes(drafts + QStringLiteral("/DefaultMsg9.txt"), "[Nine]\r\nnine"));
    ASSERT_TRUE(t.Write(1, "[New one]\r\nnew"));

    // The result holds a value only for an error, so a template already in place does not count as
    // one.
    EXPECT_FALSE(t.message.Upgrade(drafts).has_value());

    EXPECT_EQ(FileBytes(t.Template(1)), QByteArray("[New one]\r\nnew"));
    // The draft that lost to the existing template must stay in the drafts folder, or its text
    // would be gone.
    EXPECT_EQ(FileBytes(drafts + QStringLiteral("/DefaultMsg1.txt")), QByteArray("[Old one]\r\nold"));
    EXPECT_EQ(FileBytes(t.Template(7)), QByteArray("[Seven]\r\nseven"));
    EXPECT_FALSE(QFile::exists(drafts + QStringLiteral("/DefaultMsg7.txt")));
    EXPECT_TRUE(QFile::exists(drafts + QStringLiteral("/DefaultMsg9.txt")));
    EXPECT_FALSE(QFile::exists(t.Template(9)));
}

TEST(cDefaultMessageTest, UpgradeWithoutADraftsFolderChangesNothing)
{
    TemplateFolder t;
    EXPECT_FALSE(t.message.Upgrade(t.data.File(QStringLiteral("NoDrafts"))).has_value());
    EXPECT_FALSE(QDir(t.data.File(QStringLiteral("DefaultMessages"))).exists());
}
