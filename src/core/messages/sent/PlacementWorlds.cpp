/*
 * Works out which send each report of the unit is about by keeping every history that could have
 * happened, a World each. Sends and events are added first; AnswerRead then tries each report at
 * every point between the events, drops the histories that explain the reports worse, and applies
 * the events left over. AnswerLost does the same for an answer without reports. Two pairs of lists
 * must stay in step: m_les with each world's sends, and m_undecided with each world's meanings.
 * Meanings, FateOf and Closed compare the histories that remain, and Compact removes finished
 * sends.
 */
#include "PlacementWorlds.h"

#include <QSet>

#include <algorithm>

// The index returned is the send's place in m_les and in every history alike. Add the send before
// any event that names it, as ApplyNext looks it up by that index.
qint16 PlacementWorlds::AddSend(qint64 les)
{
    m_les.push_back(les);
    for (World &world : m_worlds)
        world.sends.emplace_back();
    return qint16(m_les.size() - 1);
}

void PlacementWorlds::Add(Event event)
{
    // Two chances to restart with nothing between are one.
    const bool mayRestart = event.kind == Event::Kind::MaybeRestarted;
    if (mayRestart && !m_events.empty() && m_events.back().kind == event.kind)
        return;
    m_events.push_back(event);
}

// Puts events ahead of those already waiting, keeping their own order. Their number is counted
// because Consume lets an earlier run's take report in the first answer stand only before this
// run's own events.
void PlacementWorlds::AddFirst(const QList<Event> &events)
{
    m_events.insert(m_events.begin(), events.cbegin(), events.cend());
    m_eventsBeforeRun += qsizetype(events.size());
}

void PlacementWorlds::LoseHeld(World &world)
{
    // What the unit held is gone; a message whose outcome was made is not.
    for (SendState &send : world.sends)
        if (send.fate == SendState::Taken && !(send.flags & OutcomeMade))
            send.fate = SendState::Gone;
    // The report of a take must follow it directly, and the restart now lies between.
    world.justTaken = -1;
}

// A stretch is a run of takes numbered without a gap: the number of a take is the stretch's base
// plus its rank. Base -1 means not known yet. The three lists grow together, one entry for each
// stretch.
void PlacementWorlds::Stretch(World &world, qint32 base, bool follows)
{
    world.bases.push_back(base);
    world.follows.push_back(follows ? 1 : 0);
    world.takes.push_back(0);
}

void PlacementWorlds::Restart(World &world)
{
    // Most units name from OUT.001 again; some go on counting.
    if (world.takes.back() > 0) {
        Stretch(world, -1, false);
    } else {
        // A stretch without takes is used again, not followed by another, so that histories that
        // are otherwise equal also stay equal for Distinct.
        world.bases.back() = -1;
        world.follows.back() = 0;
    }
    LoseHeld(world);
}

bool PlacementWorlds::Holds(const World &world)
{
    return std::any_of(world.sends.cbegin(), world.sends.cend(),
                       [](const SendState &send) { return send.fate == SendState::Taken && !(send.flags & OutcomeMade); });
}

// Marks held messages whose outcome may have been made but never read. DeliveryFits then accepts a
// delivery report for them although no outcome was seen.
void PlacementWorlds::MayBeLost(World &world)
{
    for (SendState &send : world.sends)
        if (send.fate == SendState::Taken && !(send.flags & OutcomeMade))
            send.flags |= OutcomeMayBeLost;
}

// Appends what world can become through its next event: two histories where the event leaves a
// choice open, otherwise one, or none when a take's known number contradicts the count. The world
// passed in stays as it is, so WithEvents can also use it without the event.
void PlacementWorlds::ApplyNext(const World &world, std::vector<World> &out) const
{
    const Event &event = m_events.at(world.applied);
    World next = world;
    ++next.applied;
    next.justTaken = -1;
    const auto take = [&event](World &taking) {
        SendState &state = taking.sends.at(event.send);
        state.fate = SendState::Taken;
        state.count = qint16(taking.bases.size() - 1);
        // Ranks start at 1 in each stretch: with base 4, the third take has rank 3 and number 7.
        state.rank = ++taking.takes.back();
        taking.justTaken = event.send;
        if (event.number < 0)
            return true;
        // Named before this run: its report of the take was read then.
        state.flags |= TakeReported;
        taking.justTaken = -1;
        return NumberFits(taking, event.send, event.number);
    };
    // A stretch of the count that no one watched begins: its first number is not known.
    const auto unwatched = [](World &stretching, bool follows) { Stretch(stretching, -1, follows); };
    switch (event.kind) {
    case Event::Kind::Taken:
        if (take(next))
            out.push_back(std::move(next));
        return;
    case Event::Kind::MaybeTaken: {
        // Both copies must be made from the state before the take, as take() changes the one it
        // gets.
        World refused = next;
        refused.sends.at(event.send).fate = SendState::NotTaken;
        out.push_back(std::move(refused));
        if (take(next))
            out.push_back(std::move(next));
        return;
    }
    case Event::Kind::Refused:
        next.sends.at(event.send).fate = SendState::NotTaken;
        out.push_back(std::move(next));
        return;
    case Event::Kind::Restarted:
        // An outcome made just before the restart may not be printed after it.
        MayBeLost(next);
        Restart(next);
        out.push_back(std::move(next));
        return;
    case Event::Kind::MaybeRestarted: {
        MayBeLost(next);
        // With nothing held, a restart would change only where the count goes on from, and a
        // count not known holds both.
        if (!Holds(next)) {
            if (next.takes.back() > 0) {
                unwatched(next, false);
            } else {
                next.bases.back() = -1;
                next.follows.back() = 0;
            }
            out.push_back(std::move(next));
            return;
        }
        World restarted = next;
        Restart(restarted);
        out.push_back(std::move(restarted));
        out.push_back(std::move(next));
        return;
    }
    case Event::Kind::Unwatched: {
        MayBeLost(next);
        if (!Holds(next)) {
            unwatched(next, false);
            out.push_back(std::move(next));
            return;
        }
        // Either the unit lost what it held and its count may start anywhere, or it kept it and
        // counted on. Only the second stretch follows the one before, which lets InOrder refuse
        // numbers that are too low.
        World restarted = next;
        LoseHeld(restarted);
        unwatched(restarted, false);
        out.push_back(std::move(restarted));
        unwatched(next, true);
        out.push_back(std::move(next));
        return;
    }
    }
}

// Gives world as it stands and after each further event, since a report may have been made at any
// of these points. A list cut off at the limit is not mistaken for a full one: Consume adds at
// least one history for each entry, so AnswerRead passes the same limit and gives up.
void PlacementWorlds::WithEvents(const World &world, std::vector<World> &out) const
{
    out.push_back(world);
    if (world.applied >= qsizetype(m_events.size()) || qsizetype(out.size()) > MostWorldsTried)
        return;
    std::vector<World> next;
    ApplyNext(world, next);
    for (const World &applied : next)
        WithEvents(applied, out);
}

// Gives only the histories at the end of the events, not the points on the way as WithEvents does.
void PlacementWorlds::WithAllEvents(const World &world, std::vector<World> &out) const
{
    if (world.applied >= qsizetype(m_events.size())) {
        out.push_back(world);
        return;
    }
    std::vector<World> next;
    ApplyNext(world, next);
    for (const World &applied : next)
        WithAllEvents(applied, out);
}

// Checks a stretch that counts on from the one before. With base 0 and three takes before it,
// numbers 1 to 3 are used, so its base must be 3 or more. While either base is unknown, or nothing
// was taken before, nothing can be refused.
bool PlacementWorlds::InOrder(const World &world, qsizetype stretch)
{
    if (stretch <= 0 || stretch >= qsizetype(world.bases.size()) || !world.follows.at(stretch))
        return true;
    const qint32 before = world.bases.at(stretch - 1);
    const qint32 base = world.bases.at(stretch);
    const qint32 highest = world.takes.at(stretch - 1);
    return before < 0 || base < 0 || highest == 0 || before + highest <= base;
}

// Checks a report's number against the send's place in the count, and learns the base from it when
// unknown: number 7 at rank 3 sets base 4, so the next take must be 8. It may change world even
// when it returns false, so pass a copy that is dropped on failure. The send must have been taken,
// and a negative number means none was given and fits.
bool PlacementWorlds::NumberFits(World &world, qint16 send, int number)
{
    if (number < 0)
        return true;
    const SendState &state = world.sends.at(send);
    qint32 &base = world.bases.at(state.count);
    if (base >= 0)
        return base + state.rank == number;
    if (number - state.rank < 0)
        return false;
    base = number - state.rank;
    // The new base can contradict the stretch on either side, so both borders are checked.
    return InOrder(world, state.count) && InOrder(world, state.count + 1);
}

// Tells whether a send of this run is known to have this number, which keeps Consume from giving
// the report to an earlier run. A stretch with an unknown base proves nothing and does not count.
bool PlacementWorlds::ThisRunHolds(const World &world, int number)
{
    if (number < 0)
        return false;
    return std::any_of(world.sends.cbegin(), world.sends.cend(), [&](const SendState &state) {
        const qint32 base = world.bases.at(state.count);
        return (state.fate == SendState::Taken || state.fate == SendState::Gone) && base >= 0 && base + state.rank == number;
    });
}

// A delivery report needs a send that was taken, has neither failed nor had such a report already,
// and whose outcome was made or may have been lost. The station is compared only if the report
// names one, and references only if both are known.
bool PlacementWorlds::DeliveryFits(const World &world, qint16 send, const Report &report) const
{
    const SendState &state = world.sends.at(send);
    if (state.fate != SendState::Taken && state.fate != SendState::Gone)
        return false;
    if ((state.flags & (FailedFlag | DeliveryMade)) || !(state.flags & (OutcomeMade | OutcomeMayBeLost)))
        return false;
    if (report.les && *report.les != m_les.at(send))
        return false;
    // The reference its INFO 81 gave, in this history or for certain.
    QString reference = m_references.value(send);
    if (reference.isEmpty() && state.outcome >= 0)
        reference = m_reportReferences.value(state.outcome);
    return reference.isEmpty() || report.reference.isEmpty() || reference == report.reference;
}

// Appends a copy of world for each message the report can be about, with that choice added to its
// meanings. At least one copy is always added: if nothing fits, the report is about no message and
// aboutNothing grows, which Distinct counts against the history.
void PlacementWorlds::Consume(const World &world, const Report &report, bool firstOfRun, std::vector<World> &out) const
{
    const auto with = [&](qint16 meaning) {
        World next = world;
        // Any report, whatever it is about, ends the moment right after a take.
        next.justTaken = -1;
        next.meanings.push_back(meaning);
        return next;
    };
    // A report with namedSend -1 names no message, so each send may be meant.
    const auto named = [&](qint16 send) { return report.namedSend == -1 || report.namedSend == send; };
    const qsizetype before = qsizetype(out.size());
    switch (report.kind) {
    case UnitReport::Kind::Taken:
        if (report.namedSend >= 0) {
            // A record that names its message's file is about that message, whenever it came.
            const SendState &state = world.sends.at(report.namedSend);
            if (state.fate == SendState::Taken && !(state.flags & (TakeReported | OutcomeMade))) {
                World next = with(report.namedSend);
                next.sends.at(report.namedSend).flags |= TakeReported;
                if (NumberFits(next, report.namedSend, report.number))
                    out.push_back(std::move(next));
            }
        } else if (report.namedSend == EarlierRun) {
            out.push_back(with(EarlierRun));
        } else {
            // Made at the take itself, so it comes right after it or never.
            if (world.justTaken >= 0) {
                World next = with(world.justTaken);
                next.sends.at(world.justTaken).flags |= TakeReported;
                if (NumberFits(next, world.justTaken, report.number))
                    out.push_back(std::move(next));
            }
            // A take no history here follows: its report was made before this run's events of
            // this answer in the run's first one; one the unit lost in a restart, at any time.
            if (report.earlierRunMayMean && (!firstOfRun || world.applied <= m_eventsBeforeRun) && !ThisRunHolds(world, report.number))
                out.push_back(with(EarlierRun));
        }
        break;
    case UnitReport::Kind::Failed:
    case UnitReport::Kind::Sent:
        for (qint16 send = 0; send < qint16(world.sends.size()); ++send) {
            const SendState &state = world.sends.at(send);
            if (state.fate != SendState::Taken || (state.flags & OutcomeMade) || !named(send))
                continue;
            World next = with(send);
            if (!NumberFits(next, send, report.number))
                continue;
            SendState &taken = next.sends.at(send);
            taken.flags |= OutcomeMade;
            if (report.kind == UnitReport::Kind::Failed)
                taken.flags |= FailedFlag;
            else
                taken.outcome = report.id;
            out.push_back(std::move(next));
        }
        if (report.earlierRunMayMean && !ThisRunHolds(world, report.number))
            out.push_back(with(EarlierRun));
        break;
    case UnitReport::Kind::DeliveryFailed:
    case UnitReport::Kind::Delivered:
        // It is about the message whose INFO 81 gave its reference, wherever that one went here.
        for (qsizetype i = 0; !report.reference.isEmpty() && i < m_undecided.size(); ++i) {
            if (m_undecided.at(i).kind != UnitReport::Kind::Sent || m_undecided.at(i).reference != report.reference)
                continue;
            // Below 0 the INFO 81 was not about a send of this run. The delivery report shares
            // that meaning, without adding to aboutNothing a second time.
            const qint16 meaning = world.meanings.at(i);
            World next = with(meaning);
            if (meaning >= 0) {
                if (!DeliveryFits(world, meaning, report) || !NumberFits(next, meaning, report.number))
                    break;
                next.sends.at(meaning).flags |= DeliveryMade;
            }
            out.push_back(std::move(next));
            return;
        }
        // Or the message an INFO 81 already placed gave it to.
        for (const Settled &settled : m_settled)
            if (settled.report.kind == UnitReport::Kind::Sent && !report.reference.isEmpty() && settled.report.reference == report.reference
                && settled.meaning < 0) {
                out.push_back(with(settled.meaning));
                return;
            }
        // An INFO 81 that was settled on a send is found through the send's outcome, which keeps
        // that report's id. The first send with this reference decides alone, so no other is
        // tried.
        for (qint16 send = 0; send < qint16(world.sends.size()); ++send) {
            const SendState &state = world.sends.at(send);
            if (report.reference.isEmpty() || state.outcome < 0 || m_reportReferences.value(state.outcome) != report.reference)
                continue;
            if (DeliveryFits(world, send, report)) {
                World next = with(send);
                if (NumberFits(next, send, report.number)) {
                    next.sends.at(send).flags |= DeliveryMade;
                    out.push_back(std::move(next));
                }
            }
            if (qsizetype(out.size()) == before) {
                World next = with(NoMessage);
                ++next.aboutNothing;
                out.push_back(std::move(next));
            }
            return;
        }
        for (qint16 send = 0; send < qint16(world.sends.size()); ++send) {
            if (!named(send) || !DeliveryFits(world, send, report))
                continue;
            World next = with(send);
            if (!NumberFits(next, send, report.number))
                continue;
            // Here the delivery report may be the first sign of an outcome that was lost. Marking
            // the outcome as made keeps a later Sent or Failed report from being given to this
            // send.
            next.sends.at(send).flags |= DeliveryMade | OutcomeMade;
            out.push_back(std::move(next));
        }
        if (report.earlierRunMayMean)
            out.push_back(with(EarlierRun));
        break;
    }
    if (qsizetype(out.size()) == before) {
        World next = with(NoMessage);
        ++next.aboutNothing;
        out.push_back(std::move(next));
    }
}

// Two histories with equal keys are the same in every respect. Fields are written one by one
// because padding inside the struct could differ between equal states. Histories compared together
// have equally many sends and meanings, so only the number of stretches changes a key's length. A
// new member of World or SendState must be added here, or Distinct would merge histories that
// differ in it.
QByteArray PlacementWorlds::Key(const World &world)
{
    QByteArray key;
    key.reserve(qsizetype(world.sends.size() * sizeof(SendState) + world.bases.size() * 4 + world.meanings.size() * 2 + 16));
    const auto put = [&key](const auto &value) { key.append(reinterpret_cast<const char *>(&value), sizeof(value)); };
    for (const SendState &send : world.sends) {
        put(send.fate);
        put(send.flags);
        put(send.count);
        put(send.rank);
        put(send.outcome);
    }
    for (const qint32 base : world.bases)
        put(base);
    for (const quint8 follows : world.follows)
        put(follows);
    for (const qint32 takes : world.takes)
        put(takes);
    put(world.aboutNothing);
    for (const qint16 meaning : world.meanings)
        put(meaning);
    put(world.justTaken);
    put(world.applied);
    return key;
}

// Keeps the histories that leave the fewest reports about nothing, each once. With counts 0, 0 and
// 2 the third goes, however well it explains the rest. The empty list returns early because there
// is no smallest element to read.
std::vector<PlacementWorlds::World> PlacementWorlds::Distinct(std::vector<World> worlds)
{
    if (worlds.empty())
        return worlds;
    const auto fewest = std::min_element(worlds.cbegin(), worlds.cend(),
                                         [](const World &a, const World &b) { return a.aboutNothing < b.aboutNothing; })
                            ->aboutNothing;
    std::vector<World> kept;
    QSet<QByteArray> seen;
    for (World &world : worlds) {
        if (world.aboutNothing != fewest)
            continue;
        const QByteArray key = Key(world);
        if (!seen.contains(key)) {
            seen.insert(key);
            kept.push_back(std::move(world));
        }
    }
    return kept;
}

// Takes the oldest undecided report out of m_undecided and out of every history, which merges
// those that differed only in its meaning. What the report did to the sends stays. The histories
// are passed in because AnswerRead works on a list of its own; at least one report must be
// undecided.
PlacementWorlds::Report PlacementWorlds::GiveUpOldest(std::vector<World> &worlds)
{
    const Report oldest = m_undecided.takeFirst();
    for (World &world : worlds)
        world.meanings.erase(world.meanings.begin());
    worlds = Distinct(std::move(worlds));
    return oldest;
}

// Places the reports of one answer in order and returns those given up undecided. Each report
// multiplies the histories by time and meaning, then Distinct thins them before the next one.
// Whenever the histories are too many and cannot be reduced, everything is reset and m_overwhelmed
// set, after which earlier send numbers no longer hold.
QList<PlacementWorlds::Report> PlacementWorlds::AnswerRead(const QList<Report> &reports, bool firstOfRun)
{
    QList<Report> givenUp;
    m_overwhelmed = false;
    std::vector<World> frontier = std::move(m_worlds);
    for (qsizetype i = 0; i < reports.size(); ++i) {
        const Report &report = reports.at(i);
        // Kept by report id before the histories are tried, as a delivery report later finds its
        // send through this reference.
        if (report.kind == UnitReport::Kind::Sent)
            m_reportReferences.insert(report.id, report.reference);
        std::vector<World> next;
        for (const World &world : frontier) {
            std::vector<World> timed;
            WithEvents(world, timed);
            for (const World &at : timed)
                Consume(at, report, firstOfRun, next);
            // Far too many to sort out in time: the histories are given up at once, so that an
            // answer never holds the program up for long.
            if (qsizetype(next.size()) > MostWorldsTried)
                break;
        }
        if (qsizetype(next.size()) > MostWorldsTried) {
            givenUp.append(m_undecided);
            // The current report is not in m_undecided yet, so it is returned with the rest from i
            // on.
            givenUp.append(reports.mid(i));
            Reset();
            m_overwhelmed = true;
            return givenUp;
        }
        frontier = Distinct(std::move(next));
        m_undecided.append(report);
        // The oldest reports every history gives the same message leave the histories at once,
        // so that the histories stay small through a flood of reports.
        while (!m_undecided.isEmpty() && !frontier.empty()
               && std::all_of(frontier.cbegin(), frontier.cend(),
                              [&frontier](const World &world) { return world.meanings.front() == frontier.front().meanings.front(); })) {
            m_settled.append({m_undecided.takeFirst(), frontier.front().meanings.front()});
            for (World &world : frontier)
                world.meanings.erase(world.meanings.begin());
        }
        while (qsizetype(frontier.size()) > MostWorlds && !m_undecided.isEmpty())
            givenUp.append(GiveUpOldest(frontier));
        if (qsizetype(frontier.size()) > MostWorlds) {
            // The rest of the answer is given up with the histories.
            givenUp.append(reports.mid(i + 1));
            Reset();
            m_overwhelmed = true;
            return givenUp;
        }
    }
    // Events after the last report still happened, so they are applied before the list is cleared.
    m_worlds = Distinct(EveryEventApplied(frontier, false));
    ClearEvents();
    while (qsizetype(m_worlds.size()) > MostWorlds && !m_undecided.isEmpty())
        givenUp.append(GiveUpOldest(m_worlds));
    if (qsizetype(m_worlds.size()) > MostWorlds) {
        Reset();
        m_overwhelmed = true;
    }
    return givenUp;
}

// Starts again from a single history with one empty stretch of unknown base. It must not be none,
// as sends and events only extend histories that exist.
void PlacementWorlds::Reset()
{
    m_les.clear();
    m_references.clear();
    ClearEvents();
    m_undecided.clear();
    m_worlds = {World{{}, {-1}, {0}, {0}, 0, {}, -1, 0}};
}

// A send is closed when no history expects another report about it and no undecided report may
// mean it. The second condition matters to Compact, which would otherwise leave a meaning without
// its send. An outcome made, or possibly lost, still allows a delivery report, so such a send
// closes only once its reference is known.
bool PlacementWorlds::Closed(qint16 send, bool referenceKnown) const
{
    return std::all_of(m_worlds.cbegin(), m_worlds.cend(), [&](const World &world) {
        const SendState &state = world.sends.at(send);
        if (state.fate == SendState::NotTaken)
            return true;
        if (state.fate == SendState::Untold)
            return false;
        if (state.flags & (FailedFlag | DeliveryMade))
            return true;
        if (state.fate == SendState::Gone)
            return !(state.flags & (OutcomeMade | OutcomeMayBeLost)) || referenceKnown;
        return (state.flags & OutcomeMade) && referenceKnown;
    }) && std::none_of(m_worlds.cbegin(), m_worlds.cend(), [&](const World &world) {
        return std::find(world.meanings.cbegin(), world.meanings.cend(), send) != world.meanings.cend();
    });
}

// Removes the closed sends and returns each old index's new one, -1 for those removed: closed
// false, true, false gives 0, -1, 1. The caller must renumber its own indices by it. Waiting
// events are not renumbered, so none may be waiting, and closed needs an entry for each send.
std::vector<qint16> PlacementWorlds::Compact(const std::vector<bool> &closed)
{
    std::vector<qint16> renumbered(m_les.size(), -1);
    qint16 next = 0;
    for (qsizetype i = 0; i < qsizetype(m_les.size()); ++i)
        if (!closed.at(i))
            renumbered[i] = next++;
    if (next == qint16(m_les.size()))
        return renumbered;
    const auto keep = [&](auto &list) {
        qsizetype to = 0;
        for (qsizetype i = 0; i < qsizetype(list.size()); ++i)
            if (!closed.at(i))
                list[to++] = list[i];
        list.resize(to);
    };
    keep(m_les);
    for (World &world : m_worlds) {
        keep(world.sends);
        for (qint16 &meaning : world.meanings)
            if (meaning >= 0)
                meaning = renumbered.at(meaning);
    }
    QHash<qint16, QString> references;
    for (auto it = m_references.cbegin(); it != m_references.cend(); ++it)
        if (renumbered.at(it.key()) >= 0)
            references.insert(renumbered.at(it.key()), it.value());
    m_references = references;
    // Histories that differed only in a removed send are now equal.
    m_worlds = Distinct(std::move(m_worlds));
    return renumbered;
}

// For an answer whose text never arrived: its events count, and each message still held may have
// had an outcome in the lost text.
void PlacementWorlds::AnswerLost()
{
    m_worlds = Distinct(EveryEventApplied(m_worlds, true));
    ClearEvents();
}

// Brings each history to the end of the events and sets applied back to 0. The caller must clear
// the events afterwards, or they would be applied a second time.
std::vector<PlacementWorlds::World> PlacementWorlds::EveryEventApplied(const std::vector<World> &worlds, bool outputLost) const
{
    std::vector<World> applied;
    for (const World &world : worlds)
        WithAllEvents(world, applied);
    for (World &world : applied) {
        world.justTaken = -1;
        world.applied = 0;
        if (outputLost)
            MayBeLost(world);
    }
    return applied;
}

void PlacementWorlds::ClearEvents()
{
    m_events.clear();
    m_eventsBeforeRun = 0;
}

// The different meanings the histories give undecided report i, in ascending order. A single entry
// means that all of them agree.
QList<qint16> PlacementWorlds::Meanings(qsizetype i) const
{
    QList<qint16> meanings;
    for (const World &world : m_worlds)
        if (!meanings.contains(world.meanings.at(i)))
            meanings.append(world.meanings.at(i));
    std::sort(meanings.begin(), meanings.end());
    return meanings;
}

// Takes report i out of both lists at the same place, then merges the histories that only its
// meaning kept apart.
void PlacementWorlds::Drop(qsizetype i)
{
    m_undecided.removeAt(i);
    for (World &world : m_worlds)
        world.meanings.erase(world.meanings.begin() + i);
    m_worlds = Distinct(std::move(m_worlds));
}

// Sums up the histories for one send. One that does not know its fate yet makes it Open at once.
// Taken in some and gone in others is Unsure, as is a held message whose outcome may have been
// lost. If none has it as taken, a single history that lost it is enough for Lost.
PlacementWorlds::Fate PlacementWorlds::FateOf(qint16 send) const
{
    bool taken = false;
    bool lost = false;
    bool unsure = false;
    for (const World &world : m_worlds) {
        const SendState &state = world.sends.at(send);
        if (state.fate == SendState::Untold)
            return Fate::Open;
        taken = taken || state.fate == SendState::Taken;
        lost = lost || state.fate == SendState::Gone;
        unsure = unsure || (state.fate == SendState::Taken && (state.flags & OutcomeMayBeLost) && !(state.flags & OutcomeMade));
    }
    if (!taken)
        return lost ? Fate::Lost : Fate::NotTaken;
    return lost || unsure ? Fate::Unsure : Fate::Open;
}
