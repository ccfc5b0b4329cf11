#pragma once

#include "InboxIndexLine.h"
#include "StandInReceivedMessageWindows.h"

#include "files/DatedFileName.h"
#include "files/IndexedFolder.h"
#include "logs/RecurringFailure.h"
#include "remote_handoff/IRemoteConfigHandOff.h"

#include <QString>

class CConfiguration;
class CommandQueue;
class CSession;
class FetchedFilePrinter;
class IClock;
class Localisation;
class MessageFetch;
class ReplyFormat;
class UserSettings;
class cErrorQueue;
struct DataFolders;
struct RuntimeError;

// Turns the reply to one "ty IN.nnn" into a stored message: the text goes into the inbox
// folder with its index line, the user is told (or alarmed, for urgent and distress
// priority), and only then is the transceiver told to delete its copy. A text that comes back
// shorter than listed is asked for again, up to ten times. A text holding a remote-
// configuration packet is never stored: it goes to remote configuration, and its file is
// deleted on the transceiver.
class InMessageTransfer
{
public:
    // The foundation parts storing reaches: the user's settings (notices, printing, remote
    // configuration, receive-error counts), the versions of the transceiver's software and the
    // data folder, the texts and the user's messages, the clock and the inbox folder.
    struct Services
    {
        UserSettings &user;
        const CConfiguration &configuration;
        const Localisation &texts;
        cErrorQueue &messages;
        const IClock &clock;
        const DataFolders &folders;
    };

    InMessageTransfer(Services services, CSession &session, CommandQueue &queue, const ReplyFormat &format, MessageFetch &fetch,
                      FetchedFilePrinter &printer);

    // Null puts the stand-in back.
    void SetWindows(IReceivedMessageWindows *windows) { m_windows = windows ? windows : &m_standInWindows; }
    // Until remote configuration is given no text counts as a packet.
    void SetRemoteConfigHandOff(IRemoteConfigHandOff *handOff) { m_remoteConfig = handOff; }

    void Transfer_IN_To_PC(const QString &reply);

    // The test menu's simulated receive error: every text counts as one byte short.
    void SetSimulateRxError(bool on) { m_simulateRxError = on; }
    // Told of each step of every store as it reaches the disk.
    void SetStoreStepObserver(IndexedFolder::StepObserver observer) { m_storeSteps = std::move(observer); }

private:
    enum class SizeCheck
    {
        Store,
        AskAgain
    };

    PacketOrigin PacketOriginOf(const QString &fileName) const;
    InboxIndexLine IndexLineFor(const QString &fileName, const QString &text) const;
    SizeCheck CheckSize(const QString &fileNumber, const QString &fileName, qsizetype received, qint64 expected);
    void Announce(const InboxIndexLine &line);
    bool PrintingWanted() const;
    void ReportStoreError(const RuntimeError &error);
    double NumberSetting(const QString &key, const QString &defaultValue) const;

    Services m_services;
    CSession &m_session;
    CommandQueue &m_queue;
    const ReplyFormat &m_format;
    MessageFetch &m_fetch;
    FetchedFilePrinter &m_printer;
    StandInReceivedMessageWindows m_standInWindows;
    IReceivedMessageWindows *m_windows;
    IRemoteConfigHandOff *m_remoteConfig = nullptr;
    DatedFileName m_names;
    IndexedFolder::StepObserver m_storeSteps;
    RecurringFailure m_storeFailure;
    bool m_simulateRxError = false;
};
