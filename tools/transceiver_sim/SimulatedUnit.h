#pragma once

#include "DirectoryListing.h"
#include "EgcReceiver.h"
#include "ReportRecord.h"
#include "SimDistressGenerator.h"
#include "SimFileSystem.h"
#include "SimMessageReporting.h"
#include "SimNetworkIds.h"
#include "SimPuPrograms.h"
#include "SimReply.h"
#include "SimRouting.h"
#include "TransceiverIdentity.h"
#include "TransceiverStatus.h"

#include <QDateTime>
#include <QHash>
#include <QList>

#include <optional>

// The transceiver behind the command line: its identity, state, file system and pending
// reports, and the answer it gives to each command line.
class SimulatedUnit
{
public:
    SimReply Answer(const QByteArray &line);
    void StoreUpload(const QByteArray &name, const QByteArray &content);

    TransceiverIdentity &Identity() { return m_identity; }
    TransceiverStatus &Status() { return m_status; }
    SimDistressGenerator &Distress() { return m_distress; }
    SimFileSystem &Files() { return m_files; }
    EgcReceiver &EgcSettings() { return m_egcReceiver; }
    SimPuPrograms &PuPrograms() { return m_puPrograms; }
    SimNetworkIds &NetworkIds() { return m_networkIds; }
    SimMessageReporting &MessageReporting() { return m_messageReporting; }
    SimRouting &Routing() { return m_routing; }
    void SetListingStyle(ListingStyle style) { m_listingStyle = style; }

    // Without a set clock the unit runs on the PC's UTC time.
    void SetClock(const QDateTime &utc) { m_clock = utc; }
    QDateTime Now() const;

    // Reports wait for the next status poll "st -l", which prints and forgets them.
    void QueueReport(const ReportRecord &record) { m_reports.append(record); }
    // While held, the status poll prints none of them: they wait, in order, as they do on a
    // unit that reports a message taken only once it starts work on it.
    void HoldReports(bool held) { m_reportsHeld = held; }
    qsizetype PendingReports() const { return m_reports.size(); }

    QByteArray AddReceivedMessage(ReceivedMessage message);
    // The next `times` typings of the file lose their last `missingBytes` bytes on the way,
    // as a noisy satellite channel sometimes delivers them.
    void ShortenTypings(const QByteArray &name, int times, int missingBytes = 1);
    // The next typing of the file carries these bytes after the ones its listing counts, as a
    // unit whose listing falls short of the file it types.
    void LengthenNextTyping(const QByteArray &name, const QByteArray &extra) { m_lengthenings.insert(name.toUpper(), extra); }
    // How often the file was typed out.
    int TypeCount(const QByteArray &name) const { return m_typeCounts.value(name.toUpper()); }
    QByteArray AddEgc(EgcBroadcast egc);

    // The next `times` uploads, after `sound` whole ones, lose their last byte on the way into
    // the file system, so the listing shows one byte fewer than was announced.
    void DamageUploads(int times, int sound = 0)
    {
        m_damagedUploads = times;
        m_soundUploads = sound;
    }

    // What the unit's own printer printed, oldest first.
    const QList<QByteArray> &Printed() const { return m_printed; }
    // The printer settings "se -z NAME=VALUE" set, by name; "set -z" lists them.
    const QHash<QByteArray, QByteArray> &PrinterSettings() const { return m_printerSettings; }

    // How "tx" is refused from now on: "ERROR <code>: <text>" in its reply and nothing taken
    // (121 for a message the unit cannot send, 250 for a receive-only EGC unit); nothing
    // (nullopt) takes files again.
    struct Refusal
    {
        int code;
        QByteArray text;
    };
    void RefuseTransmissions(std::optional<Refusal> refusal) { m_refusal = std::move(refusal); }
    // Whether the report of a message taken for transmission (INFO 82) names the file "tx"
    // gave besides the unit's own name for it; a unit may give its own name alone.
    void SetTakenReportNamesFile(bool names) { m_takenReportNamesFile = names; }
    // The next `count` messages the unit takes get no report of the take (INFO 82), as a unit
    // that skips it; what it reports later on them (INFO 80, 81, 141) comes as ever.
    void LeaveOutTakenReports(int count) { m_takenReportsLeftOut = count; }
    // While set, no message the unit takes gets a report of the take.
    void LeaveOutEveryTakenReport(bool every) { m_everyTakenReportLeftOut = every; }
    // The LES the unit names in its reports of a message sent or failed (INFO 81, 80) from now
    // on, whatever LES "tx" named, as a unit that names the station by its own count; nothing
    // (nullopt) names the LES of the "tx" again.
    void SetEndReportLes(std::optional<int> les) { m_endReportLes = les; }

    // When the unit takes a message it accepted ("tx" without an error) for transmission: it
    // gives it the next name of its count and makes the report of the take (INFO 82). It takes
    // them strictly in the order it heard them.
    enum class TakeHabit
    {
        AtTx,         // the moment it hears the "tx"
        // Only when the test lets it (TakeNextMessage, TakeHeldMessages): the accepted
        // messages wait meanwhile.
        Later,
        // At the "tx" while no message it took is without its outcome; else the message waits
        // and is taken the moment the one taken before it gets its outcome.
        OneAtATime,
        // As AtTx, but after a start (a restart, or this setting, as a unit just switched on)
        // it takes nothing until it is ready (BecomeReady, at the latest as it carries out the
        // next status poll, before it prints); then it takes all it holds, in order.
        LateStart
    };
    void SetTakeHabit(TakeHabit habit);
    // The message accepted longest ago and not taken yet is taken now; nothing when none waits.
    void TakeNextMessage();
    // Every message accepted and not taken yet is taken now, in order.
    void TakeHeldMessages();
    // A unit of the late start is ready: it takes what it holds, and from now on at the "tx".
    void BecomeReady();
    // The messages accepted and not taken yet.
    qsizetype MessagesWaiting() const { return m_waiting.size(); }

    // Every message taken for transmission so far has been sent to its LES (INFO 81 with a
    // reference number) or has failed (INFO 80), reported at the next status poll.
    void EndTransmissions(bool delivered);
    // The same for the message held longest alone; nothing when none is held.
    void EndOldestTransmission(bool delivered);
    // The same for the message of that file ("tx" named it) that is taken and not ended yet;
    // false when there is none.
    bool EndTransmissionOf(const QByteArray &fileName, bool delivered);
    // As a unit on the air does by itself: each message taken for transmission at least
    // delaySeconds ago (on the unit's clock) is sent to its LES, and one that asked for a
    // delivery confirmation ("-v") has the LES's delivery notification (INFO 141) follow
    // delaySeconds after it was sent.
    void DeliverDue(qint64 delaySeconds);
    // The LES's delivery notification (INFO 141) of every message sent that asked for one and
    // has not had it yet, now.
    void NotifyDeliveries();
    // The same for the message of that file ("tx" named it) alone; false when none is due.
    bool NotifyDeliveryOf(const QByteArray &fileName);
    // The messages taken for transmission and not ended yet.
    qsizetype TransmissionsUnderWay() const { return m_underWay.size(); }
    // The unit's own name for the next message it takes is "OUT.<number>", and the names count
    // on from there, "OUT.001" following "OUT.999": a unit that restarted may give a name again
    // that it gave a lost message.
    void SetNextOutNumber(int number) { m_nextOutNumber = number; }

    // Each message the unit accepted for transmission, in the order it heard them, and what
    // became of it.
    struct Transmission
    {
        enum class Outcome
        {
            Waiting,     // accepted, not taken yet: it has no name of the unit's yet
            UnderWay,
            Delivered,   // reported with INFO 81 and its reference number
            Failed,      // reported with INFO 80
            Lost         // still held when the unit restarted: never sent, never reported
        };
        QByteArray fileName;   // as "tx" named it
        QByteArray outName;    // the unit's own name, "OUT.001", once taken
        int les = 0;
        Outcome outcome = Outcome::UnderWay;
        int reference = 0;     // once delivered
        QDateTime taken;
        bool confirmationAsked = false;   // "-v": the LES's delivery notification follows
    };
    const QList<Transmission> &Transmissions() const { return m_transmissions; }

    // The unit starts again: the messages it held, taken or not, are gone, and so is every
    // report it made and has not printed yet; the delivery notifications still due on what it
    // had sent come as ever. Its files stay, and its own names go on counting unless told to
    // count from "OUT.001" again. What it prints on starting is the line's
    // (TransceiverSim::RestartUnit).
    void Restart();
    void SetNamesCountAgainAfterRestart(bool again) { m_namesCountAgain = again; }
    // The first reference number a LES gives is 4711. By default one count serves every LES and
    // never gives a number again; with these, each LES counts on its own, and after a restart
    // the counts start from the first number again.
    static constexpr int FirstReference = 4711;
    void SetReferencesPerLes(bool perLes) { m_referencesPerLes = perLes; }
    void SetReferencesAgainAfterRestart(bool again) { m_referencesAgain = again; }

private:
    SimReply List(const QByteArray &pattern) const;
    // "ty" prints a heading before the file's bytes; "type" prints the bytes alone.
    SimReply Type(const QByteArray &name, bool heading);
    SimReply Delete(const QByteArray &name);
    SimReply Upload(const QList<QByteArray> &words) const;
    SimReply Transmit(const QList<QByteArray> &words);
    SimReply Print(const QList<QByteArray> &words);
    SimReply SetPrinter(const QByteArray &setting);
    SimReply PrinterSettingsListing() const;
    SimReply RaiseReport(const QList<QByteArray> &words);
    SimReply DrainReports();
    std::optional<SimReply> AnswerStatusCommand(const QByteArray &command);
    std::optional<SimReply> AnswerDistressCommand(const QByteArray &command);
    std::optional<SimReply> AnswerReportingCommand(const QByteArray &command, const QList<QByteArray> &words);

    TransceiverIdentity m_identity;
    TransceiverStatus m_status;
    SimDistressGenerator m_distress;
    SimFileSystem m_files;
    EgcReceiver m_egcReceiver;
    SimPuPrograms m_puPrograms;
    SimNetworkIds m_networkIds;
    SimMessageReporting m_messageReporting;
    SimRouting m_routing;
    ListingStyle m_listingStyle = ListingStyle::BytesFree;
    std::optional<QDateTime> m_clock;
    QList<ReportRecord> m_reports;
    bool m_reportsHeld = false;
    int m_nextOutNumber = 1;
    bool m_namesCountAgain = false;
    int m_alertAnswers = -1;   // answers given to "se -m ?" so far; -1 while none is asked
    struct Shortening
    {
        int times;
        int missingBytes;
    };
    QHash<QByteArray, Shortening> m_shortenings;   // by upper-case file name
    QHash<QByteArray, QByteArray> m_lengthenings;
    QHash<QByteArray, int> m_typeCounts;
    std::optional<Refusal> m_refusal;
    bool m_takenReportNamesFile = true;
    int m_takenReportsLeftOut = 0;
    bool m_everyTakenReportLeftOut = false;
    TakeHabit m_takeHabit = TakeHabit::AtTx;
    bool m_ready = true;   // of a unit of the late start
    std::optional<int> m_endReportLes;
    // The LES named in a report of a message sent or failed.
    QByteArray EndReportLes(const Transmission &ended) const { return QByteArray::number(m_endReportLes.value_or(ended.les)); }
    int m_damagedUploads = 0;
    int m_soundUploads = 0;
    QList<QByteArray> m_printed;
    QHash<QByteArray, QByteArray> m_printerSettings;
    struct Delivery
    {
        QByteArray fileName;   // as "tx" named it
        QByteArray outName;
        int les;
        int reference;
        QDateTime sent;
    };
    // Gives the message its name and makes its report of the take.
    void Take(qsizetype at);
    // Takes what the take habit lets the unit take now.
    void TakeWhatIsDue();
    // INFO 81 for a transmission sent to its LES; the delivery notification it asked for
    // waits in m_awaitingNotification.
    void ReportSent(Transmission &sent);
    void ReportDelivery(const Delivery &delivery);
    // INFO 81 (ReportSent) or INFO 80 for the transmission m_transmissions[at], taken from
    // m_underWay, that ends now; a message that waited behind it may be taken.
    void End(qsizetype at, bool delivered);
    int NextReference(int les);
    QList<Transmission> m_transmissions;
    QList<qsizetype> m_waiting;    // into m_transmissions, accepted and not taken, in order
    QList<qsizetype> m_underWay;   // into m_transmissions
    QList<Delivery> m_awaitingNotification;
    bool m_referencesPerLes = false;
    bool m_referencesAgain = false;
    QHash<int, int> m_nextReferences;   // by LES; the key 0 for the one count of every LES
};
