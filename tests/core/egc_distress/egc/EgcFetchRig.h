#pragma once

#include "RecordingEgcWindows.h"

#include "egc/CEGC.h"

#include "files/FileLookup.h"
#include "settings/SettingsTable.h"

#include "core/link/engine/ListingLines.h"
#include "core/link/status/StatusReplyRig.h"
#include "support/FileBytes.h"
#include "support/RecordingPrinter.h"

#include <QDir>

// The EGC fetch of a fresh engine, fed with whole replies as the transceiver gives them
// (CR LF, prompt "can0:/$ "). Nothing is written to a link: the commands the fetch queues
// stay in the queue for the test to read.
struct EgcFetchRig
{
    EgcFetchRig()
    {
        folder = rig.e.data.File(QStringLiteral("Egc"));
        QDir().mkpath(folder);
        Root().State().Folders.EgcDir = folder;
        Egc().Storing().SetWindows(&windows);
        Egc().Storing().Printer().SetPrinter(&printer);
    }

    AppRoot &Root() { return rig.Root(); }
    CSession &Session() { return rig.Session(); }
    CEGC &Egc() { return Root().Egc(); }
    EgcFetch &Fetch() { return Egc().Fetch(); }

    static QString Reply(const QString &echo, const QStringList &lines)
    {
        QString text = echo + QStringLiteral("\r\n");
        for (const QString &line : lines)
            text += line + QStringLiteral("\r\n");
        return text + QLatin1String(StatusReplyRig::Prompt);
    }
    void Dispatch(const QString &reply) { rig.Dispatch(reply); }

    // "ls EGC.*" in the " bytes free" layout, each file given as number, size and time on 13 December 2026.
    void List(const QList<std::tuple<QString, int, QString>> &files)
    {
        QStringList lines;
        for (const auto &[number, size, time] : files)
            lines.append(ListingLines::BytesFree(QStringLiteral("EGC"), number, QString::number(size), QStringLiteral("26-12-13"), time));
        lines.append(QStringLiteral("%1 file(s)     1990000 bytes free").arg(files.size(), 8));
        Dispatch(Reply(QStringLiteral("ls EGC.*"), lines));
    }
    // One log line: LES 44, service 31, the priority, size and flags given.
    static QString LogLine(const QString &fileName, int priority, int size, const QString &flags = QStringLiteral("+M"))
    {
        return QStringLiteral("44 31 %1 0 26-12-13 09:41 %2 2001 0 0 %3 %4").arg(priority).arg(size).arg(flags, fileName);
    }
    void Log(const QStringList &lines)
    {
        Dispatch(Reply(QStringLiteral("st -e"), QStringList{QStringLiteral("LES Sv Pri Pre Date Time Size Seq A B Flags File")} + lines));
    }
    // The transceiver types the file: echo, heading, empty line, the bytes, the prompt.
    void Type(const QString &fileName, const QString &content)
    {
        Dispatch(QStringLiteral("ty %1 -b -k\r\n%1, %2 bytes\r\n\r\n").arg(fileName).arg(content.size()) + content
                 + QLatin1String(StatusReplyRig::Prompt));
    }
    // One broadcast listed, logged with service and priority, and typed: the whole road of a fetch.
    void Receive(const QString &number, const QString &content, int priority, int service = 31)
    {
        const QString name = QStringLiteral("EGC.") + number;
        List({{number, int(content.size()), QStringLiteral("09:41")}});
        Log({QStringLiteral("44 %1 %2 0 26-12-13 09:41 %3 2001 0 0 +M %4").arg(service).arg(priority).arg(content.size()).arg(name)});
        Type(name, content);
    }
    QStringList Posted()
    {
        QStringList texts;
        for (QString text = Root().ErrorQueue().Dequeue(); !text.isEmpty(); text = Root().ErrorQueue().Dequeue())
            texts.append(text);
        return texts;
    }
    void Deleted(const QString &fileName) { Dispatch(Reply(QStringLiteral("delete ") + fileName, {})); }

    QStringList Queued() { return rig.Engine().Queue().Text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts); }
    void ClearQueue()
    {
        while (!rig.Engine().Queue().TakeLine().isEmpty()) {
        }
    }
    bool Running() { return Session().ProcessingEgcs(); }
    QString Setting(const QString &name) { return Root().Settings().GetIniValue(name); }

    QString IndexPath() const { return FileLookup::ResolveIgnoringCase(folder, QStringLiteral("egc.idx")); }
    QByteArray Index() const { return FileBytes(IndexPath()); }
    QStringList Stored() const { return QDir(folder).entryList({QStringLiteral("*.egc")}, QDir::Files, QDir::Name); }

    StatusReplyRig rig;
    QString folder;
    RecordingEgcWindows windows;
    RecordingPrinter printer;
};
