#pragma once

#include <QString>

// The handlers the reply dispatch hands each reply to, one per command whose reply the
// program reads, and the window steps that go with some replies. Each takes the reply as
// collected (echo line, output, prompt).
class IReplyHandlers
{
public:
    virtual ~IReplyHandlers() = default;

    // INFO and ERROR reports in the reply to the status poll "st -l".
    virtual void CheckInfos(const QString &reply) = 0;
    virtual void CheckErrors(const QString &reply) = 0;

    // The transceiver's status and identity.
    // "ver"
    virtual void HandleControlUnitVersion(const QString &reply) = 0;
    // "st -w", without its closing prompt
    virtual void ParseTransceiverStatus(const QString &reply) = 0;
    // "st -m"
    virtual void HandleLinkTestResult(const QString &reply) = 0;
    // "st -s"
    virtual void HandleSignalStrength(const QString &reply) = 0;
    // "st -i"
    virtual void HandleIdentity(const QString &reply) = 0;
    // "st -v"
    virtual void ParseSoftwareVersion(const QString &reply) = 0;
    // "ru -g"
    virtual void HandleGpsStatus(const QString &reply) = 0;
    // "ti -u"
    virtual void HandleTransceiverTime(const QString &reply) = 0;
    // "ti u": the transceiver's UTC time into the editor
    virtual void InsertUtcTime(const QString &reply) = 0;
    // "se -p"
    virtual void HandlePosition(const QString &reply) = 0;
    // "set -z"
    virtual void HandlePrinterSetting(const QString &reply) = 0;
    // "st -n"
    virtual void UpdateLESList(const QString &reply) = 0;

    // Distress and EGC reception.
    // "fx "
    virtual void HandleFixedPositions(const QString &reply) = 0;
    // "st -a", asked for by the latest-distress view
    virtual void HandleLatestDistress(const QString &reply) = 0;
    // "se -g"
    virtual void ParseDistressGenerator(const QString &reply) = 0;
    // "se -q"
    virtual void HandleDistressQuery(const QString &reply) = 0;
    // "se -e"
    virtual void ParseEgcSettingReply(const QString &reply) = 0;
    // "se"
    virtual void HandleEgcOptions(const QString &reply) = 0;
    // "se -x"
    virtual void HandleEgcExtended(const QString &reply) = 0;
    // "se -sn"
    virtual void HandleSpareNavareas(const QString &reply) = 0;
    // "se -m "
    virtual void ExtractNatureOfDistress(const QString &reply) = 0;
    // "se -m ALL_OCEANS"
    virtual void ExtractOption112Les(const QString &reply) = 0;

    // Network identities, LES services and position reporting.
    // "st -d"
    virtual void HandleDnidList(const QString &reply) = 0;
    // "st -g": the ENID table saved and its window shown
    virtual void HandleEnidList(const QString &reply) = 0;
    // "status -n"
    virtual void HandleLesServices(const QString &reply) = 0;
    // "ro"
    virtual void HandleRoutingReply(const QString &reply) = 0;
    // "pg -d 0" .. "pg -d 3"
    virtual void HandlePuProgramStatus(const QString &reply) = 0;
    // "pg -d", asked for by the position-report set-up
    virtual void HandlePuPrograms(const QString &reply) = 0;
    // "rs"
    virtual void HandleMessageReporting(const QString &reply) = 0;

    // The EGC fetch.
    // "ls EGC.*"; true when EGCs are to be fetched
    virtual bool DecodeEGCs(const QString &reply) = 0;
    // whether the next "st -e" reply repairs the EGC log
    virtual bool UpdateEgcLog() = 0;
    // "st -e" while the log is repaired
    virtual void DecodeEgcLog(const QString &reply) = 0;
    virtual void RepairEgcLog() = 0;
    // "st -e"
    virtual void HandleEGCLog(const QString &reply) = 0;
    // "ty EGC."
    virtual void TransferEgc(const QString &reply) = 0;

    // The message fetch, uploads and transmissions.
    // "ls IN.*"
    virtual void HandleInList(const QString &reply) = 0;
    // "st -r"
    virtual void HandleInLog(const QString &reply) = 0;
    // "ty IN."
    virtual void Transfer_IN_To_PC(const QString &reply) = 0;
    // "delete IN."
    virtual void HandleInFileDeleted(const QString &reply) = 0;
    // "type "
    virtual void Print_Fetched_File(const QString &reply) = 0;
    // a reply telling that the transceiver restarted
    virtual void ClearStaleOutboxMes(const QString &reply) = 0;
    // "tx" refused with ERROR 250
    virtual void HandleTxEgcOnly(const QString &reply) = 0;
    // "tx" refused
    virtual void HandleTxError(const QString &reply) = 0;

    // An uploaded message file: true when the "ls" reply shows the size it was sent with.
    virtual bool CheckUploadedFileSize(const QString &reply, const QString &fileName, qint64 size) = 0;
    virtual void DeleteTransceiverFile(const QString &fileName) = 0;
    // A distress alert report into the sent items, then the sent-items view refreshed.
    virtual void AddDistressAlert(int alertStatus) = 0;
    // The PC clock set from the transceiver's time just read.
    virtual void SetPcTimeFromTransceiver() = 0;

    // Window steps.
    virtual void CloseWaitWindow() = 0;
    virtual void HidePleaseWait() = 0;
    virtual void ShowGpsStatusUpdating() = 0;       // the GPS-status view, if open, tells it is updating
    virtual void ShowGpsStatusWindow() = 0;
    virtual void ShowPositionInformation() = 0;     // the position view opened or brought up to date
};
