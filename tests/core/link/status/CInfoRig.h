#pragma once

#include "ReplyRoutes.h"

#include "engine/CommandQueue.h"
#include "engine/ReplyFormat.h"
#include "session/CSession.h"
#include "sent/ModemFileName.h"
#include "sent/StaleOutboxCleanUp.h"
#include "sent/StoredOutboxLine.h"
#include "sent/cOutBox.h"
#include "status/CInfo.h"

#include "core/messages/sent/SentItemsFolder.h"

#include "support/QueuedMessages.h"
#include "support/TestRoot.h"

#include <QDir>
#include <QStringList>
#include <ostream>

// A report reader on its own root, with the line ending learnt from an "st -l" echo and the
// shell prompt seen, as after the first status poll. The reports act through the program's
// own report routes: on the root's session, command queue and sent items.
struct CInfoRig
{
    // What a test reads of one sent item.
    struct SentItem
    {
        QString File;   // the PC's out-file name
        QString Les;
        QString RefNo = QStringLiteral("<None>");
        QString Status = QStringLiteral("Initiated");
        QString ConfReq = QStringLiteral("0");
        friend bool operator==(const SentItem &, const SentItem &) = default;
        friend void PrintTo(const SentItem &item, std::ostream *os)
        {
            *os << QStringList{item.File, item.Les, item.RefNo, item.Status, item.ConfReq}.join(QLatin1Char('|')).toStdString();
        }
    };

    explicit CInfoRig(const QString &lineEnd = QStringLiteral("\r\n"), const QString &prompt = QStringLiteral("can0:/$ "))
        : le(lineEnd)
    {
        format.LearnFrom(QStringLiteral("st -l") + lineEnd);
        format.SetLastPrompt(prompt);
        QDir().mkpath(sentFolder);
        t.root->State().Folders.OutboxDir = sentFolder;
        info.SetReportRoutes(ReplyRoutes::ReportTable(*t.root));
    }

    // An "st -l" reply: the echo, each line followed by the line ending, the prompt.
    QString Reply(const QStringList &lines) const
    {
        QString reply = QStringLiteral("st -l") + le;
        for (const QString &line : lines)
            reply += line + le;
        return reply + format.LastPrompt();
    }
    // As the program reads the status poll's reply: the sent items read and written once.
    void Check(const QString &reply)
    {
        cOutBox &sent = t.root->SentItems();
        const cOutBox::Batch batch(sent);
        sent.BeginStatusAnswer();
        info.CheckInfos(reply);
        sent.StatusAnswerRead();
        info.CheckErrors(reply);
    }

    // "severity code text" of each info-log line, oldest first.
    QStringList LogLines()
    {
        QStringList lines;
        for (const InfoLogEntry &e : t.root->InfoLog().ReadLog())
            lines.prepend(QStringLiteral("%1 %2 %3").arg(e.Severity).arg(e.Code).arg(e.Text));
        return lines;
    }
    // The queued user messages, oldest first; the queue is emptied.
    QStringList Messages() { return TakeQueuedMessages(t.root->ErrorQueue()); }

    // The sent-items index holds these lines, and nothing else. The transceiver took the "tx"
    // of every line unless taken is false.
    bool SetSentItems(const QList<SentItem> &items, bool taken = true) const
    {
        QList<OutboxIndexLine> lines;
        QByteArray names;
        for (const SentItem &item : items) {
            lines.append(SentLine(item.File, item.Les, item.RefNo, item.Status, item.ConfReq));
            names += ModemFileName(item.File).toLatin1() + "\r\n";
        }
        return WriteFileBytes(sentFolder + QStringLiteral("/OUT.IDX"), IndexOf(lines))
            && (!taken || WriteFileBytes(sentFolder + QStringLiteral("/OUT.TXOK"), names));
    }
    // The program starts on the sent items as they stand: the "tx" lines an earlier program
    // noted beside the index are followed from here on, and every line still waiting for its
    // first report is let go ("PC Cleared").
    void Start() const { ClearStaleOutboxPc(t.root->SentItems()); }
    // A line written in this run, after those there.
    bool Append(const SentItem &item) const
    {
        return !t.root->SentItems().AppendIndexLine(SentLine(item.File, item.Les, item.RefNo, item.Status, item.ConfReq)).has_value();
    }
    // The "tx" of each of these files went out in this run, in this order, and was answered.
    bool AnsweredInThisRun(const QStringList &files) const
    {
        cOutBox &sent = t.root->SentItems();
        for (const QString &file : files)
            if (sent.MarkTransmitWritten(ModemFileName(file)) || sent.MarkTransmitAccepted(ModemFileName(file)))
                return false;
        return true;
    }
    // The "tx" of each of these files went out in this run, in this order, and no answer came.
    bool WrittenInThisRun(const QStringList &files) const
    {
        cOutBox &sent = t.root->SentItems();
        for (const QString &file : files)
            if (sent.MarkTransmitWritten(ModemFileName(file)))
                return false;
        return true;
    }
    // The lines of the sent-items index as they are now.
    QList<SentItem> SentItems() const
    {
        const QString text = QString::fromLatin1(FileBytes(sentFolder + QStringLiteral("/OUT.IDX")));
        QList<SentItem> items;
        for (const QString &line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            const StoredOutboxLine stored(line);
            items.append({stored.FileName().toString(), stored.Les().toString(), stored.RefNo().toString(),
                          stored.Status().toString(), stored.Confirmation().toString()});
        }
        return items;
    }

    TempDataFolder data;
    TestRoot t{data.Path()};
    QString sentFolder = data.File(QStringLiteral("sent items"));
    QString le;
    CSession &session = t.root->Engine().Session();
    CommandQueue &queue = t.root->Engine().Queue();
    ReplyFormat format;
    CInfo info{{t.root->ErrorQueue(), t.root->InfoLog(), t.root->Status(), t.root->Clock(), t.root->Texts()}, session, format};
};
