/*
 * Runs PathHelpers against real files in a temporary folder and checks both its answers and the
 * channel on which it reports trouble. The fixture hands one recording prompt, one small text
 * table and one message queue to the object under test, so each test can see what was shown and
 * what was queued. A plain "not there" reaches neither channel. An unexpected error in the two
 * existence checks goes to the prompt, while a read error in GetFileContent goes to the queue.
 */
#include "files/PathHelpers.h"
#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "text/TextCodec.h"

#include "support/RecordingPrompt.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace
{
// The explanation as it is put together from texts 2810 and 2811 of the fixture's table, with the
// path, a closing quote and a line break between them.
const QString NoAccess = QStringLiteral("Could not open the file '%1'.\r\nCheck write access.");

class PathHelpersTest : public ::testing::Test
{
protected:
    // ASSERT_TRUE only leaves this helper, so the calling test runs on after a failed open. The
    // bytes are on disk on return, because the QFile closes as it goes out of scope.
    void Write(const QString &name, const QByteArray &bytes)
    {
        QFile file(data.File(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Two links that point at each other: asking about either is an error, not "absent".
    QString LinkLoop()
    {
        const QString a = data.File(QStringLiteral("loop_a"));
        const QString b = data.File(QStringLiteral("loop_b"));
        // The second argument is the link's own name, so this makes loop_a pointing at loop_b
        // before loop_b exists. EXPECT is used because ASSERT cannot stand in a function that
        // returns a value.
        EXPECT_TRUE(QFile::link(b, a));
        EXPECT_TRUE(QFile::link(a, b));
        return a;
    }

    TempDataFolder data;
    Localisation texts{QHash<int, Localisation::StringTable>{
        {Localisation::English, {{2810, "Could not open the file '"}, {2811, "Check write access."}}}}};
    RecordingPrompt prompt;
    cErrorQueue messages;
    // Must stay below the prompt, texts and messages it is built from, since members are
    // constructed in declaration order.
    PathHelpers paths{&prompt, texts, messages};
};
}

TEST_F(PathHelpersTest, AddBackslashEndsAPathWithOneSeparator)
{
    const QString sep = QDir::separator();
    EXPECT_EQ(PathHelpers::AddBackslash(QStringLiteral("data")), QStringLiteral("data") + sep);
    EXPECT_EQ(PathHelpers::AddBackslash(QStringLiteral("data") + sep), QStringLiteral("data") + sep);
    // A forward slash counts as an ending separator even where QDir::separator() is a backslash,
    // so nothing is added.
    EXPECT_EQ(PathHelpers::AddBackslash(QStringLiteral("data/")), QStringLiteral("data/"));
    EXPECT_EQ(PathHelpers::AddBackslash(QString()), sep);
}

TEST_F(PathHelpersTest, TellsFilesFromFoldersUnderAnySpelling)
{
    Write(QStringLiteral("IN.IDX"), "x");
    ASSERT_TRUE(QDir(data.Path()).mkdir(QStringLiteral("Inbox")));

    EXPECT_TRUE(paths.CheckFileExists(data.File(QStringLiteral("IN.IDX"))));
    EXPECT_TRUE(paths.CheckFileExists(data.File(QStringLiteral("in.idx"))));
    EXPECT_FALSE(paths.CheckFileExists(data.File(QStringLiteral("Inbox"))));
    EXPECT_FALSE(paths.CheckFileExists(data.File(QStringLiteral("missing.txt"))));
    EXPECT_FALSE(paths.CheckFileExists(data.File(QStringLiteral("IN.IDX/below.txt"))));   // a file on the way
    EXPECT_FALSE(paths.CheckFileExists(QString()));

    EXPECT_TRUE(paths.CheckDirExists(data.File(QStringLiteral("Inbox"))));
    EXPECT_TRUE(paths.CheckDirExists(data.File(QStringLiteral("INBOX"))));
    EXPECT_FALSE(paths.CheckDirExists(data.File(QStringLiteral("IN.IDX"))));
    EXPECT_FALSE(paths.CheckDirExists(data.File(QStringLiteral("Outbox"))));

    // None of the "no" answers above may count as an error, not even the path that runs through a
    // file.
    EXPECT_TRUE(prompt.shown.isEmpty());
    EXPECT_EQ(messages.Count(), 0);
}

TEST_F(PathHelpersTest, AnUnexpectedErrorIsShownAtOnceAndCountsAsAbsent)
{
    const QString loop = LinkLoop();
    // 300 characters exceed the 255 bytes that common Linux file systems allow for one name, so
    // the query itself fails.
    const QString tooLong = data.File(QString(300, u'n'));
    struct Case
    {
        const char *what;
        QString path;
        bool file;
        QString procedure;
    };
    const Case cases[] = {
        {"file in a loop of links", loop, true, QStringLiteral("CheckFileExists")},
        {"folder in a loop of links", loop, false, QStringLiteral("CheckDirExists")},
        {"file name too long", tooLong, true, QStringLiteral("CheckFileExists")},
    };
    for (const Case &c : cases) {
        prompt.shown.clear();
        EXPECT_FALSE(c.file ? paths.CheckFileExists(c.path) : paths.CheckDirExists(c.path)) << c.what;
        ASSERT_EQ(prompt.shown.size(), 1) << c.what;
        // The path is filled into NoAccess before the two parts are joined, so each arg call meets
        // only its own %1.
        EXPECT_EQ(prompt.shown[0].text,
                  QStringLiteral("(%1) Error '75': Path/File access error.\r\n").arg(c.procedure) + NoAccess.arg(c.path))
            << c.what;
        EXPECT_EQ(prompt.shown[0].title, QStringLiteral("Error 75")) << c.what;
        EXPECT_EQ(prompt.shown[0].buttons, PromptButtons::Ok) << c.what;
    }
    EXPECT_EQ(messages.Count(), 0);
}

TEST_F(PathHelpersTest, GetFileContentGivesOneCharacterPerByte)
{
    QByteArray bytes;
    // Covers every byte value once, so a byte that decodes to nothing, or to the same character as
    // another, breaks the size or the round trip below.
    for (int b = 0; b < 256; ++b)
        bytes.append(static_cast<char>(b));
    Write(QStringLiteral("Message.TXT"), bytes);

    const QString content = paths.GetFileContent(data.File(QStringLiteral("message.txt")));
    EXPECT_EQ(content.size(), 256);
    EXPECT_EQ(content, TextCodec::Decode(bytes));
    EXPECT_EQ(TextCodec::Encode(content), bytes);

    Write(QStringLiteral("empty.txt"), QByteArray());
    // QString compares null and empty as equal, so these checks hold for either. A caller cannot
    // tell an empty file from a missing one by the text alone.
    EXPECT_EQ(paths.GetFileContent(data.File(QStringLiteral("empty.txt"))), QString());
    EXPECT_EQ(paths.GetFileContent(data.File(QStringLiteral("missing.txt"))), QString());
    EXPECT_EQ(messages.Count(), 0);
    EXPECT_TRUE(prompt.shown.isEmpty());
}

TEST_F(PathHelpersTest, GetFileContentQueuesAReadErrorAndGivesNothing)
{
    // Reading this file from its start fails with an I/O error, even for root.
    const QString unreadable = QStringLiteral("/proc/self/mem");
    EXPECT_EQ(paths.GetFileContent(unreadable), QString());
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Dequeue(), QStringLiteral("(GetFileContent) Error '57': Device I/O error.\r\n"));
    EXPECT_TRUE(prompt.shown.isEmpty());
}
