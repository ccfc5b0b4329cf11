#pragma once

#include "RemoteConfigPacket.h"
#include "RemoteConfigServices.h"

#include "logs/cLog.h"
#include "logs/RuntimeError.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

// Carries out the commands of a decoded packet whose password was accepted, in packet order,
// each logged with its outcome. A command that fails does not stop the later ones, and
// nothing an earlier one did is undone. The commands change files and settings only: what
// the program holds in memory (the default LES per ocean, the providers, the address book)
// sees the change at its next reading.
//
//   SAVEHTML (file name)         the packet's body as a page below the "html" folder
//   SAVEISP                      the body as the service-provider file "isp.dat"
//   SAVECONTACT (name, type word, presentation, address, member number or prefix)
//   SETDEFLES (West, East, Pacific, Indian)   default LES codes; an empty one stays
//   SETDEFISP (provider name)    the default service provider
//   GETDEBUGLOG, GETREMCONFLOG (address-book name, number of characters)
//                                the end of "DebugLog.txt" or "RemoteLog.txt" sent as a message
class cRemoteConfigProcess
{
public:
    explicit cRemoteConfigProcess(RemoteConfigServices services);
    // The command table's routines are bound to this object.
    cRemoteConfigProcess(const cRemoteConfigProcess &) = delete;
    cRemoteConfigProcess &operator=(const cRemoteConfigProcess &) = delete;

    // Until a log file is set nothing is logged.
    void SetLogFile(const QString &fileName);
    // True when every command was found with the right number of parameters and succeeded;
    // a packet without commands gives true.
    bool ProcessConfig(const RemoteConfigPacket &packet);

    // The body of the packet last run.
    const QString &Body() const { return m_body; }

    // The network type of a SAVECONTACT type word, in any case; e-mail for a word it does
    // not know.
    static int GetAddressType(const QString &word);

private:
    using Params = std::array<QString, RemoteConfigCommand::MaxParams>;
    struct CommandRow
    {
        QString Name;
        quint8 ParamCount;
        std::function<bool(const Params &)> run;
    };

    bool ProcessSAVEHTML(const QString &fileName);
    bool ProcessSAVEISP();
    bool ProcessSAVECONTACT(const QString &name, const QString &typeWord, const QString &presentation, const QString &address,
                            const QString &memberOrPrefix);
    bool ProcessSETDEFLES(const Params &codes);
    bool ProcessSETDEFISP(const QString &ispName);
    bool ProcessGETDEBUGLOG(const QString &recipient, const QString &count);
    bool ProcessGETREMCONFLOG(const QString &recipient, const QString &count);

    struct LogFileCommand
    {
        QString name;
        QString file;
        QString subject;
        QString consequence;
        bool reportMissing;
    };
    bool SendLogFile(const LogFileCommand &command, const QString &recipient, const QString &count);
    // The folder below "html" that the page goes into, made level by level; nothing when a
    // level leads out of "html" (a link to elsewhere).
    struct PageFolder
    {
        std::optional<QString> path;
        std::optional<RuntimeError> error;
    };
    PageFolder MakePageFolder(const QStringList &folders) const;
    bool InsideHtml(const QString &path) const;

    void LogCommandResult(const QString &name, bool ok);
    void Log(const QString &text);
    // A line of a command: its name directly followed by the text.
    void LogFor(const QString &command, const QString &text) { Log(command + text); }
    // An unexpected failure of a command: the error, then what it means.
    bool Failed(const QString &command, const RuntimeError &error, const QString &consequence);
    QString DataFile(const QString &name) const;

    RemoteConfigServices m_services;
    std::array<CommandRow, 7> m_table;
    std::optional<cLog> m_log;
    QString m_logFileName;
    QString m_body;
};
