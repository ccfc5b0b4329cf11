// The program killed at each step of storing a received message or an EGC: the data folder as
// the kill leaves it is started again against a transceiver that still holds the file, and
// after one fetch every message and EGC is stored exactly once, with its line, and no file is
// without a line.
#include "StoredTextKinds.h"

#include "files/InstanceLock.h"

#include <QDirIterator>
#include <QMap>

namespace
{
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
}

TEST(CrashDuringStoreOnSim, AfterAKillAtAnyStepEveryTextIsStoredOnceWithItsLine)
{
    const QByteArray earlier("An earlier one, stored whole\r\n");
    const QByteArray text("Pilot boards 0600, berth 12\r\n");
    for (const StoredTextKind &kind : StoredTextKinds()) {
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
        const QByteArray fileName = kind.receive(rig.sim, text);
        QMap<QString, Snapshot> atStep;
        const QString data = rig.data.Path();
        kind.observe(root, [&](IndexedFolder::Step step) {
            const char *names[] = {"text written", "line appended", "renamed"};
            atStep.insert(QString::fromLatin1(names[int(step)]), Take(data));
        });
        const QByteArray deleteCommand = "delete " + fileName;
        QObject::connect(&rig.sim, &TransceiverSim::CommandReceived, &rig.sim, [&](const QByteArray &command) {
            if (command == deleteCommand && !atStep.contains(QStringLiteral("delete sent")))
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
            RestartedProgram restarted(again.Path());
            ASSERT_TRUE(restarted.Start());
            ASSERT_TRUE(restarted.FetchAll(sim));
            ExpectStoredOnce(kind, kind.folder(*restarted.t.root), {earlier, text});
        }
    }
}
