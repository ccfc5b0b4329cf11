#pragma once

#include "SharedMessages.h"
#include "UnitHabits.h"
#include "UnitWorld.h"
#include "VisitedWorlds.h"

#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

// How one history of the unit goes on at each thing the program reads, under one take habit:
// every way it may, each a history of its own. The unit takes the messages it accepted in the
// order it heard their "tx" lines and numbers its takes, makes one report of a take (or none,
// where the habit leaves it out), one outcome, one delivery report after an INFO 81; a status
// poll prints every report made since the one before; a restart loses what the unit holds and
// every report it has not printed. What nobody read is decided only as far as a later read
// needs it: a message stays queued until a report needs it taken, an outcome printed where
// nobody read it is looked for only when a report needs it.
class HistorySteps
{
public:
    struct Report
    {
        enum class Kind : quint8
        {
            Taken,
            Failed,
            Sent,
            DeliveryFailed,
            Delivered
        };
        qint32 id = 0;
        Kind kind = Kind::Taken;
        int number = -1;                // of "OUT.nnn"; -1 none
        qint32 named = -1;              // the message whose file the record names; -1 none
        qint32 reference = -1;          // an index into the references read; -1 none
        std::optional<qint64> les;      // a delivery report's LES

        bool IsDelivery() const { return kind == Kind::DeliveryFailed || kind == Kind::Delivered; }
    };

    // now: the read being taken; referencesRead: the references read before it, which a
    // reference given now follows.
    HistorySteps(const SharedMessages &shared, const std::vector<qint64> &les, UnitHabits::Take take, qint32 now,
                 qint32 referencesRead)
        : m_shared(shared), m_les(les), m_take(take), m_now(now), m_referencesRead(referencesRead)
    {
    }

    using Out = std::function<void(UnitWorld &&)>;

    // The lines whose answer was not read become heard (or not) in time for the next print.
    // A restart nobody saw may have come in the time that just ended, among the "tx" lines heard
    // since the last print before any whose answer was not read: every such way, and none.
    void UnseenRestarts(const UnitWorld &world, const Out &out) const;
    // The unit restarted; the lines heard before it are the first cut of those waiting.
    void Restart(UnitWorld world, size_t cut, bool from001, const Out &out) const;
    // A status poll the unit carried out, whose answer nobody read.
    void DarkPrint(const UnitWorld &world, const Out &out) const;
    // Every way the report is the next one the unit printed; stop says that enough ways were
    // found to give the report up. takesAfter: the takes the rest of the answer reports, where
    // a way that cannot make them all is of no use.
    void Explain(const UnitWorld &world, const Report &report, const Out &out, const bool &stop, qsizetype takesAfter = 0) const;
    // The answer ended after its last report.
    void Finish(const UnitWorld &world, const Out &out) const;
    void FinishHeard(const UnitWorld &world, const Out &out) const;

    static int Wrapped(int number) { return ((number - 1) % 999 + 999) % 999 + 1; }

private:
    enum class Light
    {
        Whole,   // what the unit makes now is printed in the answer being read
        Dark,    // it is lost unread
        Quiet    // it would have been printed in the answer just read, which did not hold it
    };

    struct Search
    {
        const Report &report;
        const Out &out;
        const bool &stop;
        qsizetype takesAfter;
        VisitedWorlds seen;
    };
    void Explore(UnitWorld &&world, Search &search) const;
    void Step(const UnitWorld &world, Search &search) const;
    // Whether the history, or one it may become, may make the report of a take: some message it
    // may take (or took this moment) may be the one the report names, under its number.
    bool MayTake(const UnitWorld &world, const Report &report) const;
    // The ways r is made now, with nothing else happening before it.
    void Direct(const UnitWorld &world, Search &search) const;
    // The message was taken this moment: r is its INFO 82, or that was left out.
    void Made(const UnitWorld &world, qint32 id, Search &search) const;
    // The ways something nobody saw happens first, each explored further.
    void Silent(const UnitWorld &world, Search &search) const;

    // The unit hears the first line of world.hears.
    void Hear(UnitWorld world, Light light, const Out &out) const;
    // Whether the first maybe taken message was accepted and taken, in both ways it may have been.
    void Resolve(const UnitWorld &world, const Out &out) const;
    // The first maybe taken ones that were certainly accepted are taken, as nothing can differ.
    void ResolveCertain(UnitWorld &world) const;
    // The messages maybe taken, in the order heard.
    UnitWorld::Ids MaybeTaken(const UnitWorld &world) const;
    // Whether the unit takes a line at once as it hears it.
    bool TakesAtHear(const UnitWorld &world) const;
    void TakeNumbered(UnitWorld &world, qint32 id, qint32 at) const;
    // Whether the message taken may be the one numbered number; fixes an unknown count.
    bool Numbered(UnitWorld &world, qint32 id, int number) const;
    void Outcome(UnitWorld &world, qint32 id, bool sent, qint32 reference, qint32 at, Light light) const;
    // Whether the reference may be given to the message now (or, to one a restart lost, before
    // that restart): to a second message of its LES only with a restart between, and then the
    // habit is needed.
    bool MayGive(UnitWorld &world, qint32 id, qint32 reference) const;
    // The message was lost in a restart after it may have been sent.
    bool LostEarlier(const UnitWorld &world, qint32 id) const;
    void Deliver(UnitWorld &world, qint32 id, qint32 reference) const;
    bool Credit(const UnitWorld &world, const MessageState &state) const { return world.lastDark >= 0 && state.since <= world.lastDark; }
    bool LesFits(qint32 id, const Report &report) const { return !report.les || m_les[id] == *report.les; }
    // The message taken and without its outcome; -1 none.
    qint32 Working(const UnitWorld &world) const;
    // Every message taken and waiting for its outcome that may be numbered number (-1: any).
    UnitWorld::Ids TakenAs(const UnitWorld &world, int number) const;

    const SharedMessages &m_shared;
    const std::vector<qint64> &m_les;
    UnitHabits::Take m_take;
    qint32 m_now;
    qint32 m_referencesRead;
};
