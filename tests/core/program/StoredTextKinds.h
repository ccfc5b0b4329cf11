#pragma once

#include "files/FileLookup.h"
#include "files/IndexedFolder.h"

#include "core/link/engine/EngineOnSim.h"
#include "support/FileBytes.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

// The two stores of received texts as tests on the simulated transceiver meet them: what the
// transceiver holds, where the program keeps it and how its index names the files. Every text
// a kind receives has the same station, priority, reference and reception minute, so that two
// texts of one length look alike in the index.
struct StoredTextKind
{
    const char *name;
    QString folderSetting;   // the store's folder inside the data folder
    QString index;
    QString extension;
    // The text waits on the transceiver; the result is the file name it got.
    std::function<QByteArray(TransceiverSim &, const QByteArray &)> receive;
    std::function<void(AppRoot &, IndexedFolder::StepObserver)> observe;
    std::function<QString(AppRoot &)> folder;
};

inline const QList<StoredTextKind> &StoredTextKinds()
{
    static const QDateTime received(QDate(2026, 12, 13), QTime(9, 41), Qt::UTC);
    static const QList<StoredTextKind> kinds{
        {"message", QStringLiteral("inbox"), QStringLiteral("in.idx"), QStringLiteral("in"),
         [](TransceiverSim &sim, const QByteArray &content) {
             ReceivedMessage m;
             m.les = 44;
             m.reference = 51;
             m.content = content;
             m.received = received;
             return sim.Unit().AddReceivedMessage(m);
         },
         [](AppRoot &root, IndexedFolder::StepObserver observer) { root.Messages().Transfer().SetStoreStepObserver(std::move(observer)); },
         [](AppRoot &root) { return root.State().Folders.InboxDir; }},
        {"EGC", QStringLiteral("egc"), QStringLiteral("egc.idx"), QStringLiteral("egc"),
         [](TransceiverSim &sim, const QByteArray &content) {
             EgcBroadcast egc;
             egc.les = 44;
             egc.priority = 0;
             egc.content = content;
             egc.received = received;
             return sim.Unit().AddEgc(egc);
         },
         [](AppRoot &root, IndexedFolder::StepObserver observer) { root.Egc().Storing().SetStoreStepObserver(std::move(observer)); },
         [](AppRoot &root) { return root.State().Folders.EgcDir; }},
    };
    return kinds;
}

// The messages and EGCs still on the transceiver.
inline qsizetype Waiting(TransceiverSim &sim)
{
    return sim.Unit().Files().Matching("IN.*").size() + sim.Unit().Files().Matching("EGC.*").size();
}

// The lines of the store's index, without their line ends.
inline QStringList IndexLinesOf(const StoredTextKind &kind, const QString &folder)
{
    return QString::fromLatin1(FileBytes(FileLookup::ResolveIgnoringCase(folder, kind.index))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// Each text once in the store, in this order, each line whole and naming its file, no other file.
inline void ExpectStoredOnce(const StoredTextKind &kind, const QString &folder, const QList<QByteArray> &texts)
{
    EXPECT_TRUE(FileBytes(FileLookup::ResolveIgnoringCase(folder, kind.index)).endsWith("\r\n"));
    QList<QByteArray> stored;
    QStringList named;
    for (const QString &line : IndexLinesOf(kind, folder)) {
        named.append(IndexedFolder::DiskFileOf(line));
        stored.append(FileBytes(folder + u'/' + named.last()));
    }
    EXPECT_EQ(stored, texts);
    named.sort();
    EXPECT_EQ(named, QDir(folder).entryList({QStringLiteral("*.") + kind.extension}, QDir::Files, QDir::Name))
        << "every file has its line and every line its file";
    EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty());
}

// The program started again on a data folder whose settings name the transceiver's device,
// ticked through one status burst until the transceiver holds nothing more.
struct RestartedProgram
{
    explicit RestartedProgram(const QString &dataPath) : t(dataPath) {}

    bool Start() { return StartUp(*t.root).Run({}, nullptr) == StartUpOutcome::Started; }
    bool FetchAll(TransceiverSim &sim)
    {
        CommandEngine &engine = t.root->Engine();
        const auto settled = [&] { return engine.Queue().Text().isEmpty() && engine.Poll().CurrentState() == PollLoop::State::Idle; };
        if (!PollTicks{engine, *t.clock}.TickUntil(settled))
            return false;
        engine.Status().tick();
        return PollTicks{engine, *t.clock}.TickUntil([&] { return Waiting(sim) == 0 && settled(); });
    }

    TestRoot t;
};
