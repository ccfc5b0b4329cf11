#pragma once

#include "IRemoteConfiguration.h"
#include "InboxIndexLine.h"
#include "StandInReceivedMessageWindows.h"

#include <QString>

class AppRoot;
class CommandQueue;
class CSession;
class FetchedFilePrinter;
class MessageFetch;
class ReplyFormat;
struct RuntimeError;

// Turns the reply to one "ty IN.nnn" into a stored message: the text goes into the inbox
// folder with its index line, the user is told (or alarmed, for urgent and distress
// priority), and only then is the transceiver told to delete its copy. A text that comes back
// shorter than listed is asked for again, up to ten times. A text holding a remote-
// configuration packet is carried out instead of stored, when remote configuration is on.
class InMessageTransfer
{
public:
    InMessageTransfer(AppRoot &root, CSession &session, CommandQueue &queue, const ReplyFormat &format, MessageFetch &fetch,
                      FetchedFilePrinter &printer);

    // Null puts the stand-in back.
    void SetWindows(IReceivedMessageWindows *windows) { m_windows = windows ? windows : &m_standInWindows; }
    void SetRemoteConfiguration(IRemoteConfiguration *remote) { m_remote = remote ? remote : &m_standInRemote; }

    void Transfer_IN_To_PC(const QString &reply);

private:
    enum class SizeCheck
    {
        Store,
        AskAgain
    };

    bool AllowRemoteConfig() const;
    void HandleRemoteConfiguration(const QString &packetText);
    InboxIndexLine IndexLineFor(const QString &fileName, const QString &text) const;
    SizeCheck CheckSize(const QString &fileNumber, const QString &fileName, qsizetype received, qint64 expected);
    void Announce(const InboxIndexLine &line);
    bool PrintingWanted() const;
    void ReportStoreError(const RuntimeError &error);
    double NumberSetting(const QString &section, const QString &key, const QString &defaultValue) const;

    AppRoot &m_root;
    CSession &m_session;
    CommandQueue &m_queue;
    const ReplyFormat &m_format;
    MessageFetch &m_fetch;
    FetchedFilePrinter &m_printer;
    StandInReceivedMessageWindows m_standInWindows;
    StandInRemoteConfiguration m_standInRemote;
    IReceivedMessageWindows *m_windows;
    IRemoteConfiguration *m_remote;
};
