// A crash at any moment of a store leaves, once the next start has put things right, either
// the text with its line or neither: never a file without a line, nor a line without a file.
#include "files/IndexedFolder.h"

#include "support/FileBytes.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QMap>
#include <gtest/gtest.h>

namespace
{
const MessageIndexFile::Shape Shape{QStringLiteral("in.idx"), 3, 1, QStringLiteral("in")};
const QByteArray OldLine("IN.001:old:26120101.in\r\n");
const QByteArray OldText("an older message");
const QByteArray NewText("Arriving Rotterdam 0600 UTC\r\n");
const QString NewLine = QStringLiteral("IN.002:new:26121301.in");

using Snapshot = QMap<QString, QByteArray>;

Snapshot Take(const QString &folder)
{
    Snapshot files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files))
        files.insert(name, FileBytes(dir.filePath(name)));
    return files;
}

void Lay(const QString &folder, const Snapshot &files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        ASSERT_TRUE(WriteFileBytes(folder + u'/' + it.key(), it.value()));
}

// The folder is in order: every line names a file, every text file has a line, and no
// working file is left.
void ExpectInOrder(const QString &folder)
{
    const QDir dir(folder);
    const QByteArray index = FileBytes(dir.filePath(QStringLiteral("in.idx")));
    EXPECT_TRUE(index.endsWith("\r\n")) << index.constData();
    QStringList named;
    for (const QByteArray &line : index.split('\n'))
        if (!line.isEmpty())
            named.append(IndexedFolder::DiskFileOf(QString::fromLatin1(line.trimmed())));
    QStringList texts = dir.entryList({QStringLiteral("*.in")}, QDir::Files, QDir::Name);
    named.sort();
    EXPECT_EQ(named, texts);
    EXPECT_TRUE(dir.entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty());
}
}

// The folder as a crash after each step of a store leaves it, and as a power cut in the middle
// of writing the line leaves it: the start completes the store or takes it back.
TEST(IndexedFolderCrash, TheStartCompletesOrTakesBackAStoreCutOffAtAnyStep)
{
    TempDataFolder folder;
    ASSERT_TRUE(WriteFileBytes(folder.File(QStringLiteral("in.idx")), OldLine));
    ASSERT_TRUE(WriteFileBytes(folder.File(QStringLiteral("26120101.in")), OldText));
    QMap<IndexedFolder::Step, Snapshot> atStep;
    IndexedFolder store(folder.Path(), Shape,
                        [&](IndexedFolder::Step step) { atStep.insert(step, Take(folder.Path())); });
    ASSERT_FALSE(store.Store(QStringLiteral("26121301.in"), NewText, NewLine));
    ASSERT_EQ(atStep.size(), 3);

    const Snapshot appended = atStep.value(IndexedFolder::Step::LineAppended);
    const QByteArray index = appended.value(QStringLiteral("in.idx"));
    const auto cutIndex = [&](qsizetype bytes) {
        Snapshot cut = appended;
        cut.insert(QStringLiteral("in.idx"), index.chopped(bytes));
        return cut;
    };
    const struct
    {
        const char *when;
        Snapshot files;
        bool stored;
    } cases[] = {
        {"text written", atStep.value(IndexedFolder::Step::TextWritten), false},
        {"line appended", appended, true},
        {"renamed", atStep.value(IndexedFolder::Step::Renamed), true},
        {"line without its LF", cutIndex(1), true},
        {"line without its CR LF", cutIndex(2), true},
        {"line cut in the name", cutIndex(4), false},
        {"line cut in the middle", cutIndex(12), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.when);
        TempDataFolder after;
        Lay(after.Path(), c.files);
        IndexedFolder restarted(after.Path(), Shape);
        const IndexedFolder::Recovery recovery = restarted.FinishInterruptedStore();
        EXPECT_FALSE(recovery.error);
        ExpectInOrder(after.Path());
        EXPECT_EQ(FileBytes(after.File(QStringLiteral("26120101.in"))), OldText);
        const QByteArray lines = FileBytes(after.File(QStringLiteral("in.idx")));
        if (c.stored) {
            EXPECT_EQ(lines, OldLine + NewLine.toLatin1() + "\r\n");
            EXPECT_EQ(FileBytes(after.File(QStringLiteral("26121301.in"))), NewText);
        } else {
            EXPECT_EQ(lines, OldLine);
            EXPECT_FALSE(QFile::exists(after.File(QStringLiteral("26121301.in"))));
        }
        const bool workingFileLeft = c.files.contains(QStringLiteral("26121301.in.part"));
        EXPECT_EQ(recovery.finished, workingFileLeft && c.stored ? QStringList{QStringLiteral("26121301.in")} : QStringList());
        EXPECT_EQ(recovery.undone, workingFileLeft && !c.stored ? QStringList{QStringLiteral("26121301.in")} : QStringList());

        // The next store goes on from a whole index.
        ASSERT_FALSE(restarted.Store(QStringLiteral("26121302.in"), "next", QStringLiteral("IN.003:next:26121302.in")));
        EXPECT_TRUE(FileBytes(after.File(QStringLiteral("in.idx"))).endsWith(lines + "IN.003:next:26121302.in\r\n"));
        ExpectInOrder(after.Path());
    }
}

TEST(IndexedFolderCrash, AFolderInOrderIsLeftAsItIs)
{
    TempDataFolder folder;
    ASSERT_TRUE(WriteFileBytes(folder.File(QStringLiteral("IN.IDX")), OldLine));
    ASSERT_TRUE(WriteFileBytes(folder.File(QStringLiteral("26120101.in")), OldText));
    ASSERT_TRUE(WriteFileBytes(folder.File(QStringLiteral("egc.tmp")), "a working file of another kind"));
    const Snapshot before = Take(folder.Path());
    const IndexedFolder::Recovery recovery = IndexedFolder(folder.Path(), Shape).FinishInterruptedStore();
    EXPECT_FALSE(recovery.error);
    EXPECT_TRUE(recovery.finished.isEmpty() && recovery.undone.isEmpty());
    EXPECT_EQ(Take(folder.Path()), before);

    TempDataFolder empty;
    EXPECT_FALSE(IndexedFolder(empty.Path(), Shape).FinishInterruptedStore().error) << "no index yet";
    EXPECT_TRUE(Take(empty.Path()).isEmpty());
}
