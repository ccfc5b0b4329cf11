/*
 * Drives a ControlInput through a real named pipe in a temporary folder and checks both the lines
 * it hands on and its treatment of the path it is given. Bytes are written to the pipe as a
 * separate writer would, and the event loop then runs until enough lines have come through
 * LineReceived.
 */
#include "LinkClient.h"

#include "transceiver_sim/ControlInput.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {
// What a person does with `echo ... > pipe`: open, write, close.
void WriteToPipe(const QString &path, const QByteArray &bytes)
{
    // The input must already be open: opening a FIFO for writing alone blocks until it has a
    // reader.
    QFile pipe(path);
    ASSERT_TRUE(pipe.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    ASSERT_EQ(pipe.write(bytes), bytes.size());
}

struct ControlPipe : testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(input.Open(path)) << input.ErrorString().toStdString();
        QObject::connect(&input, &ControlInput::LineReceived, [this](const QByteArray &line) { lines.append(line); });
    }

    bool LinesArrive(qsizetype count)
    {
        // At least count is enough to stop waiting, so the tests compare the whole list afterwards
        // to catch a line too many.
        return QTest::qWaitFor([&] { return lines.size() >= count; }, LinkClient::TimeoutMs);
    }

    // The folder comes first because path is built from it, and because the input is then
    // destroyed while the folder still exists.
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("control"));
    ControlInput input;
    QList<QByteArray> lines;
};
}

TEST_F(ControlPipe, IsMadeAsANamedPipe)
{
    struct stat info{};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(ControlPipe, HandsOnWholeLinesFromOneWriterAfterAnother)
{
    WriteToPipe(path, "info 80 Transmission failed.\nerror 325 Hard");
    // Only one line can arrive yet, as "error 325 Hard" has no line end.
    ASSERT_TRUE(LinesArrive(1));
    EXPECT_EQ(lines, (QList<QByteArray>{"info 80 Transmission failed."}));

    // The first writer has gone; the pipe still takes the next, and a line split between
    // writes arrives whole.
    WriteToPipe(path, "ware problems.\r\nmessage 2 Ice\n");
    ASSERT_TRUE(LinesArrive(3));
    EXPECT_EQ(lines, (QList<QByteArray>{"info 80 Transmission failed.", "error 325 Hardware problems.", "message 2 Ice"}));
}

TEST(ControlInput, RemovesThePipeItMadeAndKeepsOneThatWasThere)
{
    QTemporaryDir folder;
    const QString made = folder.filePath(QStringLiteral("made"));
    {
        ControlInput input;
        ASSERT_TRUE(input.Open(made));
        EXPECT_TRUE(QFileInfo::exists(made));
    }
    EXPECT_FALSE(QFileInfo::exists(made));

    const QString existing = folder.filePath(QStringLiteral("existing"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(existing).constData(), 0600), 0);
    {
        ControlInput input;
        ASSERT_TRUE(input.Open(existing));
    }
    EXPECT_TRUE(QFileInfo::exists(existing));
}

TEST(ControlInput, RefusesAPathThatIsNoNamedPipe)
{
    QTemporaryDir folder;
    const QString plain = folder.filePath(QStringLiteral("plain"));
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ControlInput onFile;
    EXPECT_FALSE(onFile.Open(plain));
    EXPECT_EQ(onFile.ErrorString(), "not a named pipe");

    ControlInput inMissingFolder;
    // No pipe can be made where the parent folder does not exist.
    EXPECT_FALSE(inMissingFolder.Open(folder.filePath(QStringLiteral("missing/control"))));
    EXPECT_FALSE(inMissingFolder.ErrorString().isEmpty());
}
