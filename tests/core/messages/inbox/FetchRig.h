#pragma once

#include "ListingLines.h"

#include "inbox/IReceivedMessageWindows.h"
#include "inbox/InboxIndexLine.h"


#include "core/link/status/StatusReplyRig.h"
#include "support/FileBytes.h"
#include "support/RecordingPrinter.h"

#include <QDir>

// What storing asked of the windows, in order.
struct RecordingWindows final : IReceivedMessageWindows
{
    bool inboxShown = false;
    QList<InboxEntry> rows;
    QStringList alarms;
    int icons = 0;
    int formsMenuUpdates = 0;

    bool InboxListShown() const override { return inboxShown; }
    void AddInboxRow(const InboxEntry &entry) override { rows.append(entry); }
    void RaisePriorityAlarm(int, const QString &caption) override { alarms.append(caption); }
    void ShowNewMessageIcon() override { ++icons; }
    void UpdateElectronicFormsMenu() override { ++formsMenuUpdates; }
};

// The message fetch of a fresh engine, fed with whole replies as the transceiver gives them
// (CR LF, prompt "can0:/$ "). Nothing is written to a link: the commands the fetch queues
// stay in the queue for the test to read.
struct FetchRig
{
    FetchRig()
    {
        inbox = rig.e.data.File(QStringLiteral("Inbox"));
        QDir().mkpath(inbox);
        Root().State().Folders.InboxDir = inbox;
        Root().Messages().Transfer().SetWindows(&windows);
        Root().Messages().Printer().SetPrinter(&printer);
    }

    CommandEngine &Engine() { return rig.Engine(); }
    AppRoot &Root() { return rig.Root(); }
    CSession &Session() { return rig.Session(); }
    MessageFetch &Fetch() { return Root().Messages().Fetch(); }

    static QString Reply(const QString &echo, const QStringList &lines)
    {
        QString text = echo + QStringLiteral("\r\n");
        for (const QString &line : lines)
            text += line + QStringLiteral("\r\n");
        return text + QLatin1String(StatusReplyRig::Prompt);
    }
    void Dispatch(const QString &reply) { rig.Dispatch(reply); }

    // "ls IN.*" listing the files, each given as number and size, dated 13 December 2026 09:41.
    void List(const QList<std::pair<QString, int>> &files)
    {
        QStringList lines;
        for (const auto &[number, size] : files)
            lines.append(ListingLines::BytesFree(QStringLiteral("IN"), number, QString::number(size), QStringLiteral("26-12-13"),
                                                 QStringLiteral("09:41")));
        lines.append(QStringLiteral("%1 file(s)     1990000 bytes free").arg(files.size(), 8));
        Dispatch(Reply(QStringLiteral("ls IN.*"), lines));
    }
    void Log(const QStringList &lines)
    {
        Dispatch(Reply(QStringLiteral("st -r"), QStringList{QStringLiteral("LES  Pri Pres Date     Time   Size    Ref no   Routing  File")} + lines));
    }
    // The transceiver types the file: echo, heading, empty line, the bytes, the prompt.
    void Type(const QString &fileName, const QString &content)
    {
        Dispatch(QStringLiteral("ty %1 -b -k\r\n%1, %2 bytes\r\n\r\n").arg(fileName).arg(content.size()) + content
                 + QLatin1String(StatusReplyRig::Prompt));
    }
    void Deleted(const QString &fileName) { Dispatch(Reply(QStringLiteral("delete ") + fileName, {})); }

    // One message listed, logged with priority and typed: the whole road of a routine fetch.
    void Receive(const QString &number, const QString &content, int priority = 0)
    {
        List({{number, int(content.size())}});
        Log({ListingLines::InLog(QStringLiteral("044"), priority, 0, QString::number(content.size()), QStringLiteral("51"),
                                 QString(), QStringLiteral("IN.") + number)});
        Type(QStringLiteral("IN.") + number, content);
    }

    // The queued command lines in order, the empty line before an urgent one left out.
    QStringList Queued() { return Engine().Queue().Text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts); }
    void ClearQueue()
    {
        while (!Engine().Queue().TakeLine().isEmpty()) {
        }
    }
    bool Running() { return Session().ProcessingMsgs(); }

    QStringList InboxFiles() const { return QDir(inbox).entryList({QStringLiteral("*.in")}, QDir::Files, QDir::Name); }
    QByteArray Index() const { return FileBytes(MessageIndexFile::PathIn(inbox, InboxIndexLine::Shape())); }
    QStringList Posted()
    {
        QStringList texts;
        for (QString text = Root().ErrorQueue().Dequeue(); !text.isEmpty(); text = Root().ErrorQueue().Dequeue())
            texts.append(text);
        return texts;
    }

    StatusReplyRig rig;
    QString inbox;
    RecordingWindows windows;
    RecordingPrinter printer;
};
