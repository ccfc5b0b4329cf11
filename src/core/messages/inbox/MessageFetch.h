#pragma once

#include "InFileEntry.h"
#include "InLogEntry.h"

#include "engine/FetchCycle.h"

#include <QList>
#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

class CommandQueue;
class CSession;
class FetchWatchdog;
class Localisation;
class ReplyFormat;
class cErrorLog;
class cErrorQueue;

// The message-fetch cycle, driven by the transceiver's replies: the listing of its "IN."
// files, then its In Log, then one type command per listed file. The two lists stay until
// the next cycle replaces them; the storing of each typed file looks the file up in both.
//
// A file that was stored waits for the transceiver to confirm its delete. While the
// transceiver refuses it, the file is still the one stored: a later listing that shows it
// unchanged asks only for the delete again. Once it is unsure what became of the file (the
// reply was cut off, the link was lost, the program restarted), the file is typed again and
// the store compares the texts: the same text is only deleted, another one is a new message
// under a reused number and is stored. A file whose type command is still queued is not
// asked for twice.
class MessageFetch
{
public:
    MessageFetch(CSession &session, CommandQueue &queue, const ReplyFormat &format, FetchWatchdog &watchdog, cErrorLog &errorLog,
                 const Localisation &texts, cErrorQueue &messages);

    // The reply to "ls IN.*" that started a cycle: the listing is kept and the In Log asked for.
    void HandleInList(const QString &reply);
    // The reply to "st -r": the In Log is kept and the listed files asked for.
    void HandleInLog(const QString &reply);
    // Asks for each listed file of that prefix with "ty prefix.nnn", in listing order, a few
    // at a time (the next as each typed file is handled); ends the cycle when nothing is
    // asked for.
    void RequestInFiles(const QString &prefix, const QList<InFileEntry> &list);

    // The last entry of list with exactly that prefix and number; -1 when there is none.
    static qsizetype FindInFileEntry(const QString &prefix, const QString &number, const QList<InFileEntry> &list);
    // The last In Log entry of exactly that file name; -1 when there is none.
    qsizetype FindInLogEntry(const QString &fileName) const;

    const QList<InFileEntry> &InFileList() const { return m_inFileList; }
    // How many characters of text the reply to a type command of a listed message file
    // carries: the size the listing gave the file.
    std::optional<qint64> TextLengthOf(const QString &command) const;
    const QList<InLogEntry> &InLog() const { return m_inLog; }

    // The file "IN.nnn" of the current listing was stored and its delete command queued.
    void MarkStored(const QString &fileName);
    // A reply to "delete IN.nnn": only a refusal keeps the file awaited.
    void HandleDeleteReply(const QString &reply);
    // Whether fileName is "IN." and exactly three digits: only such a name goes into a command.
    static bool IsInFileName(const QString &fileName);
    // Another transceiver may answer next: nothing stored is awaited any more.
    void ForgetStoredFiles() { m_awaitingDelete.clear(); }

    // The cycle is over: the fetch flag cleared and the watchdog stopped.
    void EndCycle() { m_cycle.EndCycle(); }
    // A typed file was handled: the next listed files are asked for; the cycle ends when none
    // is left and neither a type nor a delete command of a message file waits.
    void EndCycleWhenIdle() { m_cycle.EndCycleWhenIdle(); }

    // Whether the reply ends in the prompt. One handed on without it (the line fell silent,
    // or a text in it looked like a prompt) may lack lines or bytes: nothing is read from it,
    // and the cycle ends so that the next one fetches everything again.
    bool CheckComplete(const QString &reply) { return m_cycle.CheckComplete(reply); }

private:
    void Fail(int errorNumber);

    CSession &m_session;
    CommandQueue &m_queue;
    FetchCycle m_cycle;
    cErrorLog &m_errorLog;
    const Localisation &m_texts;
    cErrorQueue &m_messages;
    QList<InFileEntry> m_inFileList{InFileEntry{}};
    QList<InLogEntry> m_inLog;   // empty until the first In Log
    // Stored files whose delete the transceiver refused or has not answered yet, by upper-case
    // file name, with the date and size the listing gave them: a file listed under the same
    // name with another date or size is a new message.
    QHash<QString, InFileEntry> m_awaitingDelete;
    QSet<QString> m_loggedLines;   // listing lines that could not be read, logged once
};
