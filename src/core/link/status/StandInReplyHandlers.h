/*
 * Implements IReplyHandlers without interpreting a single reply. Every override but one packs its
 * own name and its argument into a call of Note, the one virtual seam where a subclass can watch
 * which steps run, in which order and with what text. The class keeps no state, so no reply
 * influences what happens on a later one. Just the three methods that return a bool steer the
 * caller, and their answers are fixed: false for the two EGC fetch questions, true for the upload
 * check.
 */
#pragma once

#include "IReplyHandlers.h"

// Handlers whose real parsers are not part of the program yet: each hands what it got to
// Note, which does nothing here (tests record through it). A fetch listing asks for
// nothing, so an EGC fetch ends at once; an uploaded file counts as confirmed.
class StandInReplyHandlers : public IReplyHandlers
{
public:
    // INFO and ERROR reports.
    void CheckInfos(const QString &reply) override { Note(QStringLiteral("CheckInfos"), reply); }
    // The name given to Note is a separate literal that the compiler does not tie to the method.
    // Rename a method and the literal must be changed by hand, or an override of Note that
    // compares names no longer matches.
    void CheckErrors(const QString &reply) override { Note(QStringLiteral("CheckErrors"), reply); }

    // The transceiver's status and identity.
    void HandleControlUnitVersion(const QString &reply) override { Note(QStringLiteral("HandleControlUnitVersion"), reply); }
    // The reply goes on whole and unparsed, with no session written and no signal sent, so a
    // status report that ends here leaves the program's view of the transceiver as it was.
    void ParseTransceiverStatus(const QString &reply) override { Note(QStringLiteral("ParseTransceiverStatus"), reply); }
    void HandleLinkTestResult(const QString &reply) override { Note(QStringLiteral("HandleLinkTestResult"), reply); }
    void HandleSignalStrength(const QString &reply) override { Note(QStringLiteral("HandleSignalStrength"), reply); }
    void HandleIdentity(const QString &reply) override { Note(QStringLiteral("HandleIdentity"), reply); }
    void ParseSoftwareVersion(const QString &reply) override { Note(QStringLiteral("ParseSoftwareVersion"), reply); }
    void HandleGpsStatus(const QString &reply) override { Note(QStringLiteral("HandleGpsStatus"), reply); }
    // The time in the reply is not kept, so SetPcTimeFromTransceiver below has nothing to draw on
    // in this class.
    void HandleTransceiverTime(const QString &reply) override { Note(QStringLiteral("HandleTransceiverTime"), reply); }
    void InsertUtcTime(const QString &reply) override { Note(QStringLiteral("InsertUtcTime"), reply); }
    void HandlePosition(const QString &reply) override { Note(QStringLiteral("HandlePosition"), reply); }
    void HandlePrinterSetting(const QString &reply) override { Note(QStringLiteral("HandlePrinterSetting"), reply); }
    void UpdateLESList(const QString &reply) override { Note(QStringLiteral("UpdateLESList"), reply); }
    // Distress and EGC reception.
    void HandleFixedPositions(const QString &reply) override { Note(QStringLiteral("HandleFixedPositions"), reply); }
    void HandleLatestDistress(const QString &reply) override { Note(QStringLiteral("HandleLatestDistress"), reply); }
    void ParseDistressGenerator(const QString &reply) override { Note(QStringLiteral("ParseDistressGenerator"), reply); }
    void HandleDistressQuery(const QString &reply) override { Note(QStringLiteral("HandleDistressQuery"), reply); }
    void ParseEgcSettingReply(const QString &reply) override { Note(QStringLiteral("ParseEgcSettingReply"), reply); }
    void HandleEgcOptions(const QString &reply) override { Note(QStringLiteral("HandleEgcOptions"), reply); }
    void HandleEgcExtended(const QString &reply) override { Note(QStringLiteral("HandleEgcExtended"), reply); }
    void HandleSpareNavareas(const QString &reply) override { Note(QStringLiteral("HandleSpareNavareas"), reply); }
    void ExtractNatureOfDistress(const QString &reply) override { Note(QStringLiteral("ExtractNatureOfDistress"), reply); }
    void ExtractOption112Les(const QString &reply) override { Note(QStringLiteral("ExtractOption112Les"), reply); }
    // Network identities, LES services and position reporting.
    void HandleDnidList(const QString &reply) override { Note(QStringLiteral("HandleDnidList"), reply); }
    void HandleEnidList(const QString &reply) override { Note(QStringLiteral("HandleEnidList"), reply); }
    void HandleLesServices(const QString &reply) override { Note(QStringLiteral("HandleLesServices"), reply); }
    void HandleRoutingReply(const QString &reply) override { Note(QStringLiteral("HandleRoutingReply"), reply); }
    void HandlePuProgramStatus(const QString &reply) override { Note(QStringLiteral("HandlePuProgramStatus"), reply); }
    void HandlePuPrograms(const QString &reply) override { Note(QStringLiteral("HandlePuPrograms"), reply); }
    void HandleMessageReporting(const QString &reply) override { Note(QStringLiteral("HandleMessageReporting"), reply); }
    // The EGC fetch.
    bool DecodeEGCs(const QString &reply) override { Note(QStringLiteral("DecodeEGCs"), reply); return false; }
    // The one override that answers without calling Note, so a subclass recording through Note
    // gets no entry for it. One that needs to see the question, or to answer true, has to override
    // this method itself.
    bool UpdateEgcLog() override { return false; }
    void DecodeEgcLog(const QString &reply) override { Note(QStringLiteral("DecodeEgcLog"), reply); }
    // There is no reply to pass on, so the text is a null QString. By isEmpty it looks the same as
    // an empty reply; an override of Note has to go by the handler name.
    void RepairEgcLog() override { Note(QStringLiteral("RepairEgcLog"), QString()); }
    void HandleEGCLog(const QString &reply) override { Note(QStringLiteral("HandleEGCLog"), reply); }
    void TransferEgc(const QString &reply) override { Note(QStringLiteral("TransferEgc"), reply); }
    // The message fetch, uploads and transmissions.
    void HandleInList(const QString &reply) override { Note(QStringLiteral("HandleInList"), reply); }
    void HandleInLog(const QString &reply) override { Note(QStringLiteral("HandleInLog"), reply); }
    void Transfer_IN_To_PC(const QString &reply) override { Note(QStringLiteral("Transfer_IN_To_PC"), reply); }
    void HandleInFileDeleted(const QString &reply) override { Note(QStringLiteral("HandleInFileDeleted"), reply); }
    void Print_Fetched_File(const QString &reply) override { Note(QStringLiteral("Print_Fetched_File"), reply); }
    void ClearStaleOutboxMes(const QString &reply) override { Note(QStringLiteral("ClearStaleOutboxMes"), reply); }
    void HandleTxEgcOnly(const QString &reply) override { Note(QStringLiteral("HandleTxEgcOnly"), reply); }
    void HandleTxError(const QString &reply) override { Note(QStringLiteral("HandleTxError"), reply); }

    // The last two parameters stay unnamed because they are neither compared nor passed to Note.
    // The answer is true for any reply, an empty one included, so a recording shows that the check
    // ran but not for which file.
    bool CheckUploadedFileSize(const QString &reply, const QString &, qint64) override
    {
        Note(QStringLiteral("CheckUploadedFileSize"), reply);
        return true;
    }
    // Here the text is a file name and not a reply, so an override of Note must read text
    // according to handler. No file is deleted.
    void DeleteTransceiverFile(const QString &fileName) override { Note(QStringLiteral("DeleteTransceiverFile"), fileName); }
    // Note takes text alone, so the number goes over in decimal: a status of 3 arrives as "3".
    void AddDistressAlert(int alertStatus) override { Note(QStringLiteral("AddDistressAlert"), QString::number(alertStatus)); }
    void SetPcTimeFromTransceiver() override { Note(QStringLiteral("SetPcTimeFromTransceiver"), QString()); }

    // The window steps from here on open and close nothing. They leave a name with empty text, so
    // just their place among the other steps can be observed.
    void CloseWaitWindow() override { Note(QStringLiteral("CloseWaitWindow"), QString()); }
    void HidePleaseWait() override { Note(QStringLiteral("HidePleaseWait"), QString()); }
    void ShowGpsStatusUpdating() override { Note(QStringLiteral("ShowGpsStatusUpdating"), QString()); }
    void ShowGpsStatusWindow() override { Note(QStringLiteral("ShowGpsStatusWindow"), QString()); }
    void ShowPositionInformation() override { Note(QStringLiteral("ShowPositionInformation"), QString()); }

protected:
    // Every stand-in ends here: handler is the name of the step, text what it was given.
    virtual void Note(const QString &handler, const QString &text) { (void)handler; (void)text; }
};
