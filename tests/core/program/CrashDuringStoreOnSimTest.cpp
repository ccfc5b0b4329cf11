// The program killed at each step of storing a received message or an EGC: the data folder as
// the kill leaves it is started again against a transceiver that still holds the file, and
// after one fetch every message and EGC is stored exactly once, with its line, and no file is
// without a line.
#include "files/FileLookup.h"
#include "files/IndexedFolder.h"
#include "files/InstanceLock.h"

#include "core/link/engine/EngineOnSim.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <gtest/gtest.h>

namespace
{
const QDateTime Received(QDate(2026, 12, 13), QTime(9, 41), Qt::UTC);

// Every file of a data folder by its path inside it; the transceiver's device is left out.
using Snapshot = QMap<QString, QByteArray>;

Snapshot Take(const QString &folder)
{
    Snapshot files;
    QDirIterator it(folder, QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), FileBytes(path));
    }
    return files;
}

// The files laid into another folder; the settings name folders by their full paths. The
// killed program's instance lock is left out: this process, alive, holds it.
void Lay(const Snapshot &files, const QString &from, const QString &to)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (it.key() == InstanceLock::FileName)
            continue;
        const QString path = to + u'/' + it.key();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ASSERT_TRUE(WriteFileBytes(path, QByteArray(it.value()).replace(from.toUtf8(), to.toUtf8())));
    }
}

// The index a snapshot holds with its last line cut short by so many bytes.
Snapshot CutIndex(Snapshot files, const QString &index, qsizetype bytes)
{
    for (auto it = files.begin(); it != files.end(); ++it)
        if (it.key().compare(index, Qt::CaseInsensitive) == 0)
            it.value().chop(bytes);
    return files;
}

// One of the two stores: what the transceiver holds, where the program keeps it.
struct Kind
{
    const char *name;
    QString folderSetting;   // relative to the data folder
    QString index;
    QString extension;
    QByteArray deleteCommand;
    std::function<void(TransceiverSim &, const QByteArray &)> receive;
    std::function<void(AppRoot &, IndexedFolder::StepObserver)> observe;
    std::function<QString(AppRoot &)> folder;
};

qsizetype Waiting(TransceiverSim &sim)
{
    return sim.Unit().Files().Matching("IN.*").size() + sim.Unit().Files().Matching("EGC.*").size();
}

// Each text once in the store, each line whole and naming its file, no other file.
void ExpectStoredOnce(const Kind &kind, const QString &folder, const QList<QByteArray> &texts)
{
    const QByteArray index = FileBytes(FileLookup::ResolveIgnoringCase(folder, kind.index));
    EXPECT_TRUE(index.endsWith("\r\n"));
    QList<QByteArray> stored;
    QStringList named;
    for (const QByteArray &line : index.split('\n')) {
        if (line.isEmpty())
            continue;
        const QString diskFile = IndexedFolder::DiskFileOf(QString::fromLatin1(line.trimmed()));
        named.append(diskFile);
        stored.append(FileBytes(folder + u'/' + diskFile));
    }
    EXPECT_EQ(stored, texts);
    QStringList files = QDir(folder).entryList({QStringLiteral("*.") + kind.extension}, QDir::Files, QDir::Name);
    named.sort();
    EXPECT_EQ(named, files) << "every file has its line and every line its file";
    EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty());
}
}

TEST(CrashDuringStoreOnSim, AfterAKillAtAnyStepEveryTextIsStoredOnceWithItsLine)
{
    const QByteArray earlier("An earlier one, stored whole\r\n");
    const QByteArray text("Pilot boards 0600, berth 12\r\n");
    const QList<Kind> kinds{
        {"message", QStringLiteral("inbox"), QStringLiteral("in.idx"), QStringLiteral("in"), "delete IN.001",
         [](TransceiverSim &sim, const QByteArray &content) {
             ReceivedMessage m;
             m.les = 44;
             m.reference = 51;
             m.content = content;
             m.received = Received;
             sim.Unit().AddReceivedMessage(m);
         },
         [](AppRoot &root, IndexedFolder::StepObserver observer) { root.Messages().Transfer().SetStoreStepObserver(std::move(observer)); },
         [](AppRoot &root) { return root.State().Folders.InboxDir; }},
        {"EGC", QStringLiteral("egc"), QStringLiteral("egc.idx"), QStringLiteral("egc"), "delete EGC.001",
         [](TransceiverSim &sim, const QByteArray &content) {
             EgcBroadcast egc;
             egc.les = 44;
             egc.priority = 0;
             egc.content = content;
             egc.received = Received;
             sim.Unit().AddEgc(egc);
         },
         [](AppRoot &root, IndexedFolder::StepObserver observer) { root.Egc().Storing().SetStoreStepObserver(std::move(observer)); },
         [](AppRoot &root) { return root.State().Folders.EgcDir; }},
    };
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.name);
        EngineOnSim rig;
        ASSERT_TRUE(rig.simStarted && rig.started);
        rig.handlers.StopWatching();
        ASSERT_TRUE(rig.Settle());
        AppRoot &root = *rig.t.root;
        kind.receive(rig.sim, earlier);
        rig.Engine().Status().tick();
        ASSERT_TRUE(rig.TickUntil([&] { return Waiting(rig.sim) == 0; }));
        ASSERT_TRUE(rig.Settle());

        // The transceiver gives the next one the number of the first again.
        kind.receive(rig.sim, text);
        QMap<QString, Snapshot> atStep;
        const QString data = rig.data.Path();
        kind.observe(root, [&](IndexedFolder::Step step) {
            const char *names[] = {"text written", "line appended", "renamed"};
            atStep.insert(QString::fromLatin1(names[int(step)]), Take(data));
        });
        QObject::connect(&rig.sim, &TransceiverSim::CommandReceived, &rig.sim, [&](const QByteArray &command) {
            if (command == kind.deleteCommand && !atStep.contains(QStringLiteral("delete sent")))
                atStep.insert(QStringLiteral("delete sent"), Take(data));
        });
        rig.Engine().Status().tick();
        ASSERT_TRUE(rig.TickUntil([&] { return Waiting(rig.sim) == 0; }));
        ASSERT_TRUE(rig.Settle());
        ASSERT_EQ(atStep.size(), 4);
        const QString relativeIndex = kind.folderSetting + u'/' + kind.index;
        atStep.insert(QStringLiteral("line without its CR LF"), CutIndex(atStep.value(QStringLiteral("line appended")), relativeIndex, 2));
        atStep.insert(QStringLiteral("line cut in the middle"), CutIndex(atStep.value(QStringLiteral("line appended")), relativeIndex, 20));

        for (auto step = atStep.cbegin(); step != atStep.cend(); ++step) {
            SCOPED_TRACE(step.key().toStdString());
            TempDataFolder again;
            Lay(step.value(), data, again.Path());
            TransceiverSim sim;
            ASSERT_TRUE(sim.StartPty(again.File(QStringLiteral("ttySIM"))));
            kind.receive(sim, text);
            TestRoot restarted(again.Path());
            ASSERT_EQ(StartUp(*restarted.root).Run({}, nullptr), StartUpOutcome::Started);
            CommandEngine &engine = restarted.root->Engine();
            const auto settled = [&] { return engine.Queue().Text().isEmpty() && engine.Poll().CurrentState() == PollLoop::State::Idle; };
            ASSERT_TRUE((PollTicks{engine, *restarted.clock}.TickUntil(settled)));
            engine.Status().tick();
            ASSERT_TRUE((PollTicks{engine, *restarted.clock}.TickUntil([&] { return Waiting(sim) == 0 && settled(); })));
            ExpectStoredOnce(kind, kind.folder(*restarted.root), {earlier, text});
        }
    }
}
