#pragma once

#include "UnitReport.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

// Every history of the transceiver that agrees with all this run has read of it, as far as the
// messages whose "tx" went out in this run are concerned: which of them it took, under which
// number of its count, which it lost in a restart, and which message each report not yet
// placed is about. ReportPlacement places a report only once every history still possible
// gives it the same message.
//
// The unit as the histories have it:
// - it carries out the lines it hears one at a time, in the order they were written; a line it
//   does not hear is never carried out;
// - "tx" takes the message under the next number of its count (after a restart OUT.001 on most
//   units, the next number on some), or is refused;
// - a report is made at one moment and printed by the next status poll the unit carries out,
//   with all others made since, in the order they were made: the report of a take (INFO 82) at
//   the take itself, if at all; the outcome (INFO 80 or 81) once, later, while the unit still
//   holds the message; a delivery report (INFO 140 or 141) after the INFO 81;
// - a restart starts the count again and loses the messages held, but not the reports already
//   made; it goes unseen only where output was lost, and with that output reports may be lost.
//
// Between two status polls the unit carried out, the program knows the order of the takes and
// restarts, but not when the reports among them were made: an answer is read by trying every
// place of its reports among those events that the rules allow. A report that fits no message
// in a history is about none there; the histories that need the fewest such reports are kept,
// as the unit's reports are about the messages it was given.
class PlacementWorlds
{
public:
    // What a report may be about besides a message of this run.
    static constexpr qint16 EarlierRun = -2;
    static constexpr qint16 NoMessage = -3;
    // With more histories than this, the oldest reports not yet placed are given up.
    static constexpr qsizetype MostWorlds = 512;
    // With more than this many tried for one report, all undecided reports are given up.
    static constexpr qsizetype MostWorldsTried = 64 * MostWorlds;

    struct Event
    {
        enum class Kind : quint8
        {
            Taken,
            MaybeTaken,       // the unit's answer to its "tx" was not seen
            Refused,
            Restarted,
            MaybeRestarted,   // output was lost: reports may be gone and the unit may have restarted
            // Nobody watched: the unit may have restarted and may have taken other messages, so
            // its count goes on from a number not known.
            Unwatched
        };
        Kind kind;
        qint16 send = -1;
        // Taken: the number the message is known to hold, when it is.
        int number = -1;
    };

    // A report to place and what is known of it outside the histories.
    struct Report
    {
        qint32 id = 0;
        UnitReport::Kind kind = UnitReport::Kind::Taken;
        int number = -1;
        QString reference;
        std::optional<qint64> les;
        // The message of this run its record names by file; EarlierRun: a line of an earlier run.
        qint16 namedSend = -1;
        // A line of an earlier run could be meant, as far as those lines tell.
        bool earlierRunMayMean = false;
    };

    // A message whose "tx" goes out now, through les.
    qint16 AddSend(qint64 les);
    qsizetype Sends() const { return qsizetype(m_les.size()); }
    void Add(Event event);
    // Events that came before everything added so far: what happened before this run.
    void AddFirst(const QList<Event> &events);
    bool EventsWaiting() const { return !m_events.empty(); }
    // The reference number the message's INFO 81 gave, once placed.
    // A report settled while an answer was read may be placed after the histories were reset.
    void SetReference(qint16 send, const QString &reference)
    {
        if (send < Sends())
            m_references.insert(send, reference);
    }

    // A whole answer to the status poll: its reports, in order, join the undecided ones.
    // firstOfRun: the first answer the unit carried out in this run, the only one that may
    // still hold a report of a take made before the run. Gives the reports given up to keep
    // the histories few, oldest first.
    QList<Report> AnswerRead(const QList<Report> &reports, bool firstOfRun);
    // The unit carried out a status poll whose answer was not read: what it printed is lost.
    void AnswerLost();

    // The reports not placed yet, oldest first.
    const QList<Report> &Undecided() const { return m_undecided; }
    // The reports every history came to give the same meaning while an answer was read, oldest
    // first, with that meaning; they left the histories then.
    struct Settled
    {
        Report report;
        qint16 meaning;
    };
    QList<Settled> TakeSettled() { return std::exchange(m_settled, {}); }
    // What the histories make undecided report i about, each once, in ascending order.
    QList<qint16> Meanings(qsizetype i) const;
    // Report i is placed, or given up: it leaves the histories.
    void Drop(qsizetype i);

    enum class Fate
    {
        Open,       // some history holds it taken and not lost
        NotTaken,   // no history has the unit take it
        Lost,       // every history has it lost in a restart, or not taken
        Unsure      // some history has it lost, or its outcome printed where it could not be read
    };
    // Only for a message whose events were all read (EventsWaiting names none of it).
    Fate FateOf(qint16 send) const;

    // Whether no report can be about the message in any history any more. referenceKnown: its
    // INFO 81 was placed, so a delivery report finds its line by the reference.
    bool Closed(qint16 send, bool referenceKnown) const;
    // The messages closed leave the histories; gives each message's new number, -1 for one gone.
    // Only while no event waits.
    std::vector<qint16> Compact(const std::vector<bool> &closed);
    // More histories than MostWorlds remained after every undecided report was given up: the
    // histories no longer follow the unit, and were set back to know nothing of it.
    bool Overwhelmed() const { return m_overwhelmed; }
    // Back to knowing nothing: no message, no report, no event; the count goes on unknown.
    void Reset();

private:
    enum Flag : quint8
    {
        OutcomeMade = 1,
        FailedFlag = 2,
        DeliveryMade = 4,
        OutcomeMayBeLost = 8,
        TakeReported = 16
    };
    struct SendState
    {
        enum : quint8
        {
            Untold,   // its event is not applied yet
            Taken,
            NotTaken,
            Gone
        };
        quint8 fate = Untold;
        quint8 flags = 0;
        qint16 count = 0;     // which count of the unit it was taken in
        qint32 rank = 0;      // its place in that count
        qint32 outcome = -1;  // the INFO 81 in the histories that gave its reference
    };
    struct World
    {
        std::vector<SendState> sends;
        std::vector<qint32> bases;   // of each stretch of the unit's count; -1 while not known
        std::vector<quint8> follows; // of each stretch: it goes on from the one before, with no restart between
        std::vector<qint32> takes;   // in each stretch; the last is the current one
        qint32 aboutNothing = 0;
        std::vector<qint16> meanings;   // of each undecided report
        // While an answer is read: the message taken by the last event applied, and how many of
        // the waiting events are applied.
        qint16 justTaken = -1;
        qint16 applied = 0;
    };

    // The world with one more waiting event applied: one or two histories.
    void ApplyNext(const World &world, std::vector<World> &out) const;
    // Every world with some of the waiting events applied, from none to all.
    void WithEvents(const World &world, std::vector<World> &out) const;
    void WithAllEvents(const World &world, std::vector<World> &out) const;
    // Every world with all waiting events applied, ready for the next answer; outputLost: what
    // the unit printed meanwhile was not read.
    std::vector<World> EveryEventApplied(const std::vector<World> &worlds, bool outputLost) const;
    void ClearEvents();
    static void Restart(World &world);
    static void LoseHeld(World &world);
    static void MayBeLost(World &world);
    // Every way the world can take the report now.
    void Consume(const World &world, const Report &report, bool firstOfRun, std::vector<World> &out) const;
    // The number send holds in the world is number, its count's base set by it when unknown.
    static bool NumberFits(World &world, qint16 send, int number);
    // A stretch that follows another holds higher numbers than it.
    static bool InOrder(const World &world, qsizetype stretch);
    // Whether the unit holds a message in the world that a restart would lose.
    static bool Holds(const World &world);
    static void Stretch(World &world, qint32 base, bool follows);
    // A message of this run taken under number: a report on that number made after its take
    // is no earlier run's.
    static bool ThisRunHolds(const World &world, int number);
    bool DeliveryFits(const World &world, qint16 send, const Report &report) const;
    // Duplicates go, and so do the histories that need more reports about nothing than others.
    static std::vector<World> Distinct(std::vector<World> worlds);
    static QByteArray Key(const World &world);
    // The oldest undecided report leaves every world; gives it.
    Report GiveUpOldest(std::vector<World> &worlds);

    std::vector<qint64> m_les;
    QHash<qint16, QString> m_references;
    QHash<qint32, QString> m_reportReferences;   // of INFO 81 reports, by id
    std::vector<Event> m_events;
    qsizetype m_eventsBeforeRun = 0;   // the first of m_events, of what happened before this run
    QList<Report> m_undecided;
    QList<Settled> m_settled;
    bool m_overwhelmed = false;
    std::vector<World> m_worlds{World{{}, {-1}, {0}, {0}, 0, {}, -1, 0}};
};
