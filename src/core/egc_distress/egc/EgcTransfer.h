#pragma once

#include "EgcLogEntry.h"
#include "StandInEgcWindows.h"

#include "files/DatedFileName.h"
#include "files/IndexedFolder.h"
#include "logs/RecurringFailure.h"
#include "remote_handoff/IRemoteConfigHandOff.h"
#include "desktop/StoredTextPrinter.h"

#include <QSet>
#include <QString>
#include <functional>
#include <optional>

class CConfiguration;
class CommandQueue;
class CSession;
class EgcFetch;
class EgcStore;
class IClock;
class Localisation;
class ReplyFormat;
class SettingsTable;
class StatusText;
class UserSettings;
class cErrorLog;
class cInfoLog;
class cErrorQueue;
struct DataFolders;
struct RuntimeError;

// Turns the reply to one "ty EGC.nnn" into a stored broadcast: the text goes into the EGC
// folder with its index line, the EGC list and, for urgent and distress priority, the alarm
// are told, the mark of the last EGC stored moves, and only then is the transceiver told to
// delete its copy. A broadcast that cannot be stored stays on the transceiver, and an urgent
// or distress one raises its alarm all the same. A text that comes back shorter than listed
// is asked for again, up to ten times; one that does not come at all (an error instead of the
// file) is counted and left on the transceiver for the next cycle. An ENID download is only
// noted, and a text holding a remote-configuration packet is never stored: it goes to remote
// configuration, and its file is deleted on the transceiver.
class EgcTransfer
{
public:
    // The foundation parts storing reaches.
    struct Services
    {
        SettingsTable &settings;
        UserSettings &user;
        const CConfiguration &configuration;
        const Localisation &texts;
        cErrorQueue &messages;
        cErrorLog &errorLog;
        cInfoLog &infoLog;
        StatusText &status;
        const IClock &clock;
        const DataFolders &folders;
    };
    // kB free on the disk that holds a path; nothing when it is unknown.
    using FreeSpace = std::function<std::optional<qint32>(const QString &path)>;

    EgcTransfer(Services services, CSession &session, CommandQueue &queue, const ReplyFormat &format, EgcFetch &fetch);

    // Null puts the stand-in back.
    void SetWindows(IEgcWindows *windows) { m_windows = windows ? windows : &m_standInWindows; }
    IEgcWindows &Windows() { return *m_windows; }
    // Until remote configuration is given no text counts as a packet.
    void SetRemoteConfigHandOff(IRemoteConfigHandOff *handOff) { m_remoteConfig = handOff; }
    StoredTextPrinter &Printer() { return m_printer; }
    void SetFreeSpace(FreeSpace freeSpace) { m_freeSpace = std::move(freeSpace); }
    // The test menu's simulated receive error: every text counts as one byte short.
    void SetSimulateRxError(bool on) { m_simulateRxError = on; }
    // Told of each step of every store as it reaches the disk.
    void SetStoreStepObserver(IndexedFolder::StepObserver observer) { m_storeSteps = std::move(observer); }

    void Transfer(const QString &reply);

    // The stored files whose index lines were written in this run while the transceiver's
    // log was missing, and which the log has not completed yet.
    const QSet<QString> &UnknownLines() const { return m_unknownLines; }
    void Completed(const QStringList &diskFiles);

private:
    void FailedReception(const QString &fileName, const QString &reply);
    PacketOrigin PacketOriginOf(const QString &fileName) const;
    EgcLogEntry LookUp(const QString &fileName);
    bool AskedAgain(const QString &fileName, qsizetype received);
    void MakeRoom(EgcStore &store, int priority);
    void Announce(const EgcLogEntry &egc, const QString &diskFile, const QString &reception);
    void MoveMark(const QString &fileName, const EgcLogEntry &egc);
    void Delete(const QString &fileName);
    bool PrintingWanted() const;
    void ReportStoreError(const RuntimeError &error, const QString &diskFile);

    Services m_services;
    CSession &m_session;
    CommandQueue &m_queue;
    const ReplyFormat &m_format;
    EgcFetch &m_fetch;
    StandInEgcWindows m_standInWindows;
    IEgcWindows *m_windows;
    IRemoteConfigHandOff *m_remoteConfig = nullptr;
    StoredTextPrinter m_printer;
    DatedFileName m_names;
    IndexedFolder::StepObserver m_storeSteps;
    RecurringFailure m_storeFailure;
    FreeSpace m_freeSpace;
    bool m_simulateRxError = false;
    QSet<QString> m_unknownLines;
    // The receptions (index lines without a stored file) of urgent and distress broadcasts
    // whose alarm was raised while they could not be stored.
    QSet<QString> m_alarmedUnstored;
};
