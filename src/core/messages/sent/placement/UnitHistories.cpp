/*
 * Keeps the histories of the unit that agree with what was read, one pool for each take level, and
 * answers questions about messages from them. An event makes each history branch, through
 * HistorySteps, into those that could follow, and the ones that cannot explain it drop out. Settle
 * then shortens and joins the rest, moves what they agree on into m_shared and works out the
 * admitted combinations. Histories that Counts refuses are still kept, in case later reads rule
 * the narrower ones out. Message ids index m_les, and m_now orders the events.
 */
#include "UnitHistories.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <unordered_map>

namespace
{
using Take = UnitHabits::Take;

// The ways of losing a message one history leaves open cover those another does: it may have
// been sent where the other says not, and need not have been accepted where the other says so.
bool CoversLosses(const UnitWorld &cover, const UnitWorld &covered)
{
    // Walks both lists by the same index, so it may be called only for histories that SameWay has
    // matched. A cover with MaySent and without WasAccepted covers any way of losing the message,
    // while one with WasAccepted covers only losses after acceptance.
    for (size_t i = 0; i < cover.own.size(); ++i) {
        const MessageState &a = cover.own[i].second;
        const MessageState &b = covered.own[i].second;
        if (a.stage != MessageState::Gone)
            continue;
        if ((b.Has(MessageState::MaySent) && !a.Has(MessageState::MaySent)) || (a.Has(MessageState::WasAccepted) && !b.Has(MessageState::WasAccepted)))
            return false;
    }
    return true;
}

// A state is shared only once it is settled: a message that waits, may have been taken, or was
// taken under an unknown number (0) can still turn out differently in each history.
bool Shareable(const MessageState &state)
{
    return !state.Waits() && state.stage != MessageState::MaybeTaken && !(state.stage == MessageState::Taken && state.number == 0);
}
}

UnitHistories::UnitHistories()
{
    // Nothing known of the unit's past: its count, and whether it has just started.
    for (int pool = 0; pool < UnitHabits::TakeLevels; ++pool)
        m_pools[size_t(pool)].push_back(UnitWorld{});
    // A unit with the late start habit may not be ready yet when the program first meets it, so
    // that pool begins with both cases.
    UnitWorld starting;
    starting.ready = false;
    m_pools[size_t(Take::LateStart)].push_back(starting);
    Settle();
}

HistorySteps UnitHistories::Steps(int pool) const
{
    return HistorySteps(m_shared, m_les, Take(pool), m_now, m_referencesRead);
}

// Replaces every history by the ones step passes to out: none if the event cannot have happened in
// it, several if it can go on in different ways. The clock moves first, so that all pools see the
// event at the same new time.
template<typename Step>
void UnitHistories::EachWorld(Step step)
{
    ++m_now;
    for (int pool = 0; pool < UnitHabits::TakeLevels; ++pool) {
        const HistorySteps steps = Steps(pool);
        std::vector<UnitWorld> next;
        const HistorySteps::Out out = [&next](UnitWorld &&world) { next.push_back(std::move(world)); };
        for (const UnitWorld &world : m_pools[size_t(pool)])
            step(steps, world, out);
        m_pools[size_t(pool)] = std::move(next);
    }
    Settle();
}

qint32 UnitHistories::AddMessage(qint64 les)
{
    m_les.push_back(les);
    return qint32(m_les.size() - 1);
}

void UnitHistories::TxAnswer(qint32 id, UnitWorld::Hear::Answer answer)
{
    EachWorld([&](const HistorySteps &steps, const UnitWorld &world, const HistorySteps::Out &out) {
        UnitWorld heard = world;
        // The line joins those still to be heard. An answer that was not read also means output
        // was missed, in which the unit may have restarted unseen.
        heard.hears.push_back({id, answer});
        if (answer == UnitWorld::Hear::Unknown)
            steps.UnseenRestarts(heard, out);
        else
            out(std::move(heard));
    });
}

void UnitHistories::Adopt(qint32 id, int number)
{
    ++m_now;
    MessageState taken;
    taken.stage = MessageState::Taken;
    taken.number = qint16(HistorySteps::Wrapped(number));
    taken.since = m_now;
    // Nothing taken after it is known: the count goes on from it.
    for (std::vector<UnitWorld> &pool : m_pools)
        for (UnitWorld &world : pool) {
            world.Change(id, m_shared) = taken;
            world.next = qint16(HistorySteps::Wrapped(number + 1));
            world.rank = 0;
        }
    Settle();
}

void UnitHistories::Dark()
{
    EachWorld([](const HistorySteps &steps, const UnitWorld &world, const HistorySteps::Out &out) { steps.UnseenRestarts(world, out); });
}

void UnitHistories::AnswerLost(bool certain)
{
    // A restart nobody saw before the poll, the poll printing or (not certain) not, a restart
    // after it: the histories alike are joined after each, before the next multiplies them.
    ++m_now;
    for (int pool = 0; pool < UnitHabits::TakeLevels; ++pool) {
        const HistorySteps steps = Steps(pool);
        std::vector<UnitWorld> &worlds = m_pools[size_t(pool)];
        const auto each = [&worlds](const auto &step) {
            std::vector<UnitWorld> next;
            const HistorySteps::Out out = [&next](UnitWorld &&world) { next.push_back(std::move(world)); };
            for (const UnitWorld &world : worlds)
                step(world, out);
            worlds = Joined(std::move(next));
        };
        each([&steps](const UnitWorld &world, const HistorySteps::Out &out) { steps.UnseenRestarts(world, out); });
        // Where the poll may not have been carried out, the histories before the print are kept as
        // a second branch. They have their unseen restarts already, so they are put back only
        // after the later steps.
        std::vector<UnitWorld> unprinted = certain ? std::vector<UnitWorld>() : worlds;
        each([&steps](const UnitWorld &world, const HistorySteps::Out &out) { steps.DarkPrint(world, out); });
        each([&steps](const UnitWorld &world, const HistorySteps::Out &out) { steps.UnseenRestarts(world, out); });
        for (UnitWorld &world : unprinted)
            worlds.push_back(std::move(world));
    }
    Settle();
}

void UnitHistories::Restarted(std::optional<qint32> takenAfter)
{
    EachWorld([&](const HistorySteps &steps, const UnitWorld &world, const HistorySteps::Out &out) {
        // Lines from cut on are those heard after the start words: with 5, 6 and 7 still to be
        // heard and takenAfter 6, cut is 1; without takenAfter it is 3, so that none is. Each
        // history then goes on both with the count beginning at OUT.001 and with it going on.
        size_t cut = world.hears.size();
        for (size_t i = 0; i < world.hears.size(); ++i)
            if (takenAfter && world.hears[i].id == *takenAfter)
                cut = i;
        for (const bool from001 : {true, false})
            steps.Restart(world, cut, from001, out);
    });
}

// Reads the answer first with pruning, which keeps the histories few, and again in full when that
// reading finds no explanation or grows too large.
std::vector<UnitHistories::Read> UnitHistories::Answer(const std::vector<HistorySteps::Report> &reports)
{
    ++m_now;
    // The reading changes just the pools and the count of references, so these two are enough to
    // begin again from the same point. m_now stays, as both readings are of one answer.
    const Pools before = m_pools;
    const qint32 referencesBefore = m_referencesRead;
    std::optional<std::vector<Read>> fates = ReadReports(reports, true);
    if (!fates) {
        m_pools = before;
        m_referencesRead = referencesBefore;
        fates = ReadReports(reports, false);
    }
    for (int pool = 0; pool < UnitHabits::TakeLevels; ++pool) {
        const HistorySteps steps = Steps(pool);
        std::vector<UnitWorld> finished;
        for (const UnitWorld &world : m_pools[size_t(pool)])
            steps.Finish(world, [&finished](UnitWorld &&done) { finished.push_back(std::move(done)); });
        m_pools[size_t(pool)] = std::move(finished);
    }
    Settle();
    return *fates;
}

std::optional<std::vector<UnitHistories::Read>> UnitHistories::ReadReports(const std::vector<HistorySteps::Report> &reports, bool prune)
{
    // What the rest of the answer asks of a history: takes reported, and outcomes.
    std::vector<qsizetype> takesAfter(reports.size() + 1, 0);
    std::vector<qsizetype> outcomesAfter(reports.size() + 1, 0);
    // Counts from the end, so entry i covers report i and all after it: for Taken, Failed, Taken
    // the takes are 2, 1, 1, 0 and the outcomes 1, 1, 0, 0. Entry r + 1 is thus what remains after
    // report r.
    for (size_t i = reports.size(); i-- > 0;) {
        takesAfter[i] = takesAfter[i + 1] + (reports[i].kind == HistorySteps::Report::Kind::Taken ? 1 : 0);
        const bool outcome = reports[i].kind == HistorySteps::Report::Kind::Failed || reports[i].kind == HistorySteps::Report::Kind::Sent;
        outcomesAfter[i] = outcomesAfter[i + 1] + (outcome ? 1 : 0);
    }
    // A generous bound: each message held, each line still to be heard and each shared take might
    // give one outcome. A history below it cannot explain the rest, while one above it may still
    // fail later.
    const auto mayAccount = [this](const UnitWorld &world, qsizetype takes, qsizetype outcomes) {
        qsizetype held = 0;
        for (const auto &[id, state] : world.own)
            held += state.Holds() ? 1 : 0;
        return world.TakesLeft() >= takes && held + qsizetype(world.hears.size()) + qsizetype(m_shared.TakenSince().size()) >= outcomes;
    };
    std::vector<Read> fates;
    for (size_t r = 0; r < reports.size(); ++r) {
        const HistorySteps::Report &report = reports[r];
        Pools next;
        QSet<qint32> owners;
        qsizetype histories = 0;
        bool stop = false;
        for (int pool = 0; pool < UnitHabits::TakeLevels && !stop; ++pool) {
            const HistorySteps steps = Steps(pool);
            const HistorySteps::Out out = [&](UnitWorld &&world) {
                if (prune && !mayAccount(world, takesAfter[r + 1], outcomesAfter[r + 1]))
                    return;
                owners.insert(world.OwnerOf(report.id));
                // The limits count over all pools together, and stop ends the loops over histories
                // and pools.
                stop = stop || owners.size() > MostOwners || ++histories > MostHistories;
                next[size_t(pool)].push_back(std::move(world));
            };
            for (const UnitWorld &world : m_pools[size_t(pool)]) {
                if (stop)
                    break;
                steps.Explain(world, report, out, stop, prune ? takesAfter[r + 1] : 0);
            }
        }
        // Counted even if the report is given up below; the Steps made for the next report get the
        // new count.
        if (report.reference >= 0)
            ++m_referencesRead;
        // An earlier prune may be what left no history here, so the whole reading is dropped and
        // Answer restores the pools.
        if (prune && (stop || owners.isEmpty()))
            return std::nullopt;
        // Here next is thrown away: the histories stay as they were before this report, and the
        // reading goes on with the following one. The same holds below when no history explains
        // it.
        if (stop) {
            fates.push_back({Fate::TooMany, owners});
            continue;
        }
        if (owners.isEmpty()) {
            fates.push_back({Fate::AboutNoMessage, {}});
            continue;
        }
        fates.push_back({Fate::Accounted, {}});
        for (size_t pool = 0; pool < m_pools.size(); ++pool)
            m_pools[pool] = Joined(std::move(next[pool]));
    }
    return fates;
}

qint32 UnitHistories::Reference(const QString &digits)
{
    const auto found = m_referenceIds.constFind(digits);
    if (found != m_referenceIds.cend())
        return *found;
    // Both maps grow together and lose nothing, so the size is a free id: the first digits get 0,
    // the next new ones 1.
    const qint32 id = qint32(m_referenceIds.size());
    m_referenceIds.insert(digits, id);
    m_references.insert(id, digits);
    return id;
}

// The order matters: Canonical evens out marks that differ without effect, so that Joined can see
// the histories as alike, and Share then compares what remains.
void UnitHistories::Settle()
{
    for (std::vector<UnitWorld> &pool : m_pools) {
        for (UnitWorld &world : pool)
            Canonical(world);
        pool = Joined(std::move(pool));
    }
    Share();
    // The sets of all histories are united first and thinned once. With no history left the result
    // is 0 and Counts lets nothing through.
    UnitHabits::Combinations consistent = 0;
    for (int pool = 0; pool < UnitHabits::TakeLevels; ++pool)
        for (const UnitWorld &world : m_pools[size_t(pool)])
            consistent |= UnitHabits::AllowedBy(Take(pool), world.needs);
    m_admitted = UnitHabits::Narrowest(consistent);
}

void UnitHistories::Canonical(UnitWorld &world) const
{
    // The marks matter only against what the messages held tell: the latest of those at or
    // before a mark stands for it.
    qint32 dark = -1;
    // With messages held since 3, 7 and 12 and no shared ones, a lastDark of 8 and one of 9 both
    // become 7, so two histories that differ only in this can be joined. If nothing lies at or
    // before the mark it becomes -1.
    for (const auto &[id, state] : world.own)
        if (state.Holds() && state.since <= world.lastDark)
            dark = std::max(dark, state.since);
    qint32 lost = -1;
    const std::multimap<qint32, qint32> &taken = m_shared.TakenSince();
    // Walks back to the latest shared take this history has no own state for, since an own state
    // overrides the shared one.
    for (auto at = taken.upper_bound(world.lostBefore); at != taken.begin();) {
        --at;
        if (!world.Owns(at->second)) {
            lost = at->first;
            break;
        }
    }
    for (auto at = taken.upper_bound(world.lastDark); at != taken.begin();) {
        --at;
        if (at->first <= lost)
            break;
        if (!world.Owns(at->second)) {
            dark = std::max(dark, at->first);
            break;
        }
    }
    world.lastDark = dark;
    world.lostBefore = lost;
    qint32 given = -1;
    for (const auto &[id, state] : world.own)
        if (state.Has(MessageState::ReferenceKnown) && state.referenceAt < world.referenceMark)
            given = std::max(given, state.referenceAt);
    const std::multiset<qint32> &shared = m_shared.ReferencesGivenAt();
    if (auto at = shared.lower_bound(world.referenceMark); at != shared.begin())
        given = std::max(given, *std::prev(at));
    // One above the latest reference before the mark: with references given only at 2 and 5, marks
    // 6 to 9 all become 6, which still parts the same ones.
    world.referenceMark = given < 0 ? -1 : given + 1;
}

// The first pass merges histories with equal needs that go the same way, the second drops those
// another makes needless. Only histories with equal hashes are compared, so any two for which
// SameWay holds must have the same Hash.
std::vector<UnitWorld> UnitHistories::Joined(std::vector<UnitWorld> worlds)
{
    std::unordered_multimap<size_t, size_t> byHash;
    std::vector<UnitWorld> joined;
    std::vector<size_t> hashes;
    joined.reserve(worlds.size());
    hashes.reserve(worlds.size());
    for (UnitWorld &world : worlds) {
        const size_t hash = world.Hash();
        bool merged = false;
        for (auto [at, end] = byHash.equal_range(hash); at != end && !merged; ++at) {
            UnitWorld &kept = joined[at->second];
            if (kept.needs != world.needs || !kept.SameWay(world))
                continue;
            // Two ways of losing the same message: the history stands for both.
            for (size_t i = 0; i < kept.own.size(); ++i) {
                MessageState &a = kept.own[i].second;
                const MessageState &b = world.own[i].second;
                // The merged loss claims only what holds for both: WasAccepted stays if both have
                // it, MaySent if either has. An accepted loss without MaySent and an unaccepted
                // one with it become an unaccepted one with MaySent.
                if (a.stage == MessageState::Gone)
                    a.flags = quint8((a.flags & b.flags & MessageState::WasAccepted) | ((a.flags | b.flags) & MessageState::MaySent));
            }
            merged = true;
        }
        if (merged)
            continue;
        byHash.emplace(hash, joined.size());
        hashes.push_back(hash);
        joined.push_back(std::move(world));
    }
    // A history needing more of the unit than another that goes the same way adds nothing.
    std::vector<bool> dropped(joined.size(), false);
    for (size_t i = 0; i < joined.size(); ++i) {
        for (auto [at, end] = byHash.equal_range(hashes[i]); at != end; ++at) {
            const size_t j = at->second;
            if (j == i || dropped[j])
                continue;
            const UnitWorld &narrow = joined[j];
            const UnitWorld &wide = joined[i];
            // Needs are bits: 1 is contained in 3, so the history with 3 goes, while 1 and 2 leave
            // each other alone. Within a pool fewer needs allow at least the same combinations, so
            // the drop does not change what is admitted.
            if ((narrow.needs & wide.needs) == narrow.needs && narrow.SameWay(wide) && CoversLosses(narrow, wide)) {
                dropped[i] = true;
                break;
            }
        }
    }
    std::vector<UnitWorld> kept;
    kept.reserve(joined.size());
    for (size_t i = 0; i < joined.size(); ++i)
        if (!dropped[i])
            kept.push_back(std::move(joined[i]));
    return kept;
}

void UnitHistories::Share()
{
    size_t worlds = 0;
    qint32 lostEverywhere = std::numeric_limits<qint32>::max();
    for (const std::vector<UnitWorld> &pool : m_pools)
        for (const UnitWorld &world : pool) {
            ++worlds;
            lostEverywhere = std::min(lostEverywhere, world.lostBefore);
        }
    // Without histories lostEverywhere would still be the largest number, and every shared take
    // would be marked lost.
    if (worlds == 0)
        return;
    struct Seen
    {
        size_t count = 0;
        MessageState state;
        bool alike = true;
    };
    std::unordered_map<qint32, Seen> seen;
    for (const std::vector<UnitWorld> &pool : m_pools)
        for (const UnitWorld &world : pool)
            for (const auto &[id, state] : world.own) {
                Seen &entry = seen[id];
                // Counts the histories with an own state for the message; fewer than worlds means
                // the others do not hold it, so it cannot be shared.
                if (entry.count++ == 0)
                    entry.state = state;
                else if (!(entry.state == state))
                    entry.alike = false;
            }
    // What every history lost in its restarts is lost for all.
    std::vector<qint32> lost;
    // Gathered before anything is set, because Set may alter the very map walked here. A message
    // some history has an own state for is left out, as that state may say otherwise.
    for (auto at = m_shared.TakenSince().begin(); at != m_shared.TakenSince().end() && at->first <= lostEverywhere; ++at)
        if (!seen.count(at->second))
            lost.push_back(at->second);
    for (const qint32 id : lost) {
        m_shared.Set(id, UnitWorld::LostInRestart(), m_les[size_t(id)]);
        m_sharedChanged.insert(id);
    }
    std::vector<qint32> shared;
    for (const auto &[id, entry] : seen)
        if (entry.count == worlds && entry.alike && Shareable(entry.state)) {
            m_shared.Set(id, entry.state, m_les[size_t(id)]);
            // Unsettled finds own states in the histories; once these move out, this set is what
            // tells it of the change.
            m_sharedChanged.insert(id);
            shared.push_back(id);
        }
    if (shared.empty())
        return;
    for (std::vector<UnitWorld> &pool : m_pools)
        for (UnitWorld &world : pool)
            for (const qint32 id : shared)
                world.Forget(id);
}

// A history counts if one of its narrowest combinations is admitted. With no needs, AtTx gives
// bits 0 and 2 and Later gives 36 and 38; these lie above 0 and 2, so the Later history does not
// count while the AtTx one stands.
bool UnitHistories::Counts(int pool, const UnitWorld &world) const
{
    return UnitHabits::NarrowestFor(Take(pool), world.needs) & m_admitted;
}

QSet<qint32> UnitHistories::OwnersOf(qint32 report) const
{
    QSet<qint32> owners;
    for (int pool = 0; pool < UnitHabits::TakeLevels; ++pool)
        for (const UnitWorld &world : m_pools[size_t(pool)])
            if (Counts(pool, world))
                if (const qint32 owner = world.OwnerOf(report); owner >= 0)
                    owners.insert(owner);
    return owners;
}

void UnitHistories::Forget(qint32 report, bool outcomeGivenUp)
{
    for (std::vector<UnitWorld> &pool : m_pools) {
        for (UnitWorld &world : pool) {
            // The flag is set before DropOwner, after which the owner can no longer be looked up;
            // StandingOf then still takes the outcome as read.
            if (const qint32 id = world.OwnerOf(report); outcomeGivenUp && id >= 0)
                world.Change(id, m_shared).flags |= MessageState::OutcomeRead;
            world.DropOwner(report);
        }
        pool = Joined(std::move(pool));
    }
}

bool UnitHistories::RestartShown()
{
    // One counted history without a new restart is enough for false, and then nothing is changed.
    // On true the mark is cleared in the uncounted histories too, since they may come to count
    // later and the same restart must not be told twice.
    for (int pool = 0; pool < UnitHabits::TakeLevels; ++pool)
        for (const UnitWorld &world : m_pools[size_t(pool)])
            if (Counts(pool, world) && !world.restartUnshown)
                return false;
    for (std::vector<UnitWorld> &pool : m_pools) {
        for (UnitWorld &world : pool)
            world.restartUnshown = false;
        pool = Joined(std::move(pool));
    }
    return true;
}

UnitHistories::Standing UnitHistories::StandingOf(qint32 id) const
{
    Standing standing;
    // Starts true and is narrowed by each counted history; any takes it back at the end if none of
    // them knows the message.
    standing.lostEverywhere = true;
    bool any = false;
    for (int pool = 0; pool < UnitHabits::TakeLevels; ++pool)
        for (const UnitWorld &world : m_pools[size_t(pool)]) {
            if (!Counts(pool, world))
                continue;
            // A line still to be heard (after a restart the reads showed) may be accepted and held.
            if (const auto hear = std::find_if(world.hears.cbegin(), world.hears.cend(), [id](const UnitWorld::Hear &h) { return h.id == id; });
                hear != world.hears.cend()) {
                any = true;
                standing.held = standing.held || hear->answer != UnitWorld::Hear::Refused;
                standing.lostEverywhere = false;
                continue;
            }
            const std::optional<MessageState> state = world.Find(id, m_shared);
            if (!state)
                continue;
            any = true;
            const bool owns = state->Has(MessageState::OutcomeRead)
                || std::any_of(world.owners.cbegin(), world.owners.cend(), [id](const auto &owner) { return owner.second == id; });
            standing.held = standing.held || state->Holds();
            // A loss without WasAccepted keeps lostEverywhere from holding, as the unit may never
            // have accepted the message, but it still makes doneUnseen true.
            const bool lost = state->stage == MessageState::Gone;
            const bool outcomeMade = state->stage == MessageState::Failed || state->stage == MessageState::Sent || state->stage == MessageState::Delivered;
            // Lost, or done where nobody read it: no outcome read is its in this history.
            standing.lostEverywhere = standing.lostEverywhere && ((lost && state->Has(MessageState::WasAccepted)) || (outcomeMade && !owns));
            // A message still taken here may have had its outcome in the unread time if it was
            // taken at or before lastDark: since 5 with lastDark 7 counts, since 8 does not.
            const bool outcomeUnseen = (state->stage == MessageState::Taken && world.lastDark >= 0 && state->since <= world.lastDark)
                || (outcomeMade && !owns);
            standing.doneUnseen = standing.doneUnseen || lost || outcomeUnseen;
        }
    standing.lostEverywhere = standing.lostEverywhere && any;
    return standing;
}

QSet<qint32> UnitHistories::Unsettled(qint32 &mark)
{
    QSet<qint32> unsettled = std::exchange(m_sharedChanged, {});
    qint32 unseen = -1;
    for (const std::vector<UnitWorld> &pool : m_pools)
        for (const UnitWorld &world : pool) {
            unseen = std::max({unseen, world.lastDark, world.lostBefore});
            for (const auto &[id, state] : world.own)
                unsettled.insert(id);
        }
    const std::multimap<qint32, qint32> &taken = m_shared.TakenSince();
    // Takes just the span from mark to unseen: with mark 4, unseen 9 and shared takes at 3, 6, 9
    // and 12, it adds those at 6 and 9, and mark becomes 9. The mark does not move back, even if
    // the histories that reached furthest are gone.
    for (auto at = taken.upper_bound(mark); at != taken.end() && at->first <= unseen; ++at)
        unsettled.insert(at->second);
    mark = std::max(mark, unseen);
    return unsettled;
}

QSet<qint32> UnitHistories::TakeOpen() const
{
    QSet<qint32> open;
    std::unordered_map<qint32, QSet<int>> numbers;
    std::unordered_map<qint32, size_t> owning;
    size_t worlds = 0;
    for (const std::vector<UnitWorld> &pool : m_pools)
        for (const UnitWorld &world : pool) {
            ++worlds;
            for (const UnitWorld::Hear &hear : world.hears)
                open.insert(hear.id);
            for (const auto &[id, state] : world.own) {
                ++owning[id];
                if (state.Waits() || state.stage == MessageState::MaybeTaken || (state.stage == MessageState::Taken && state.number == 0))
                    open.insert(id);
                else if (state.stage == MessageState::Taken)
                    numbers[id].insert(state.number);
            }
        }
    // Where some histories keep the shared state, its number counts too.
    for (auto &[id, taken] : numbers) {
        if (owning[id] < worlds)
            if (const MessageState *state = m_shared.Find(id); state && state->stage == MessageState::Taken)
                taken.insert(state->number);
        // Two numbers for one message, such as 12 in one history and 13 in another, leave its take
        // open.
        if (taken.size() > 1)
            open.insert(id);
    }
    return open;
}

void UnitHistories::LetGo(qint32 id)
{
    // The shared state, own states, lines to be heard and takenNow can each hold the id, so it
    // leaves all four before Settle. Its entry in m_les stays, or later ids would shift.
    m_shared.Erase(id);
    for (std::vector<UnitWorld> &pool : m_pools) {
        for (UnitWorld &world : pool) {
            world.Forget(id);
            world.hears.erase(std::remove_if(world.hears.begin(), world.hears.end(), [id](const UnitWorld::Hear &hear) { return hear.id == id; }),
                              world.hears.end());
            world.takenNow.erase(std::remove(world.takenNow.begin(), world.takenNow.end(), id), world.takenNow.end());
            // The take it may have had moved the count on by one or not at all.
            if (world.next > 0) {
                // Here 0 stands for a count not known.
                world.next = 0;
                world.rank = 0;
            }
        }
    }
    Settle();
}

qsizetype UnitHistories::HistoryCount() const
{
    qsizetype count = 0;
    for (const std::vector<UnitWorld> &pool : m_pools)
        count += qsizetype(pool.size());
    return count;
}

namespace
{
// Has to change with any change to the fields or their order, as Restore reads by position alone
// and refuses other numbers.
constexpr quint32 SavedVersion = 1;

QDataStream &operator<<(QDataStream &stream, const MessageState &state)
{
    return stream << quint8(state.stage) << state.flags << state.number << state.rank << state.since << state.reference << state.referenceAt;
}

QDataStream &operator>>(QDataStream &stream, MessageState &state)
{
    quint8 stage = 0;
    stream >> stage >> state.flags >> state.number >> state.rank >> state.since >> state.reference >> state.referenceAt;
    // A larger byte from damaged data becomes Gone and not a value outside the enum.
    state.stage = MessageState::Stage(std::min<quint8>(stage, MessageState::Gone));
    return stream;
}

QDataStream &operator<<(QDataStream &stream, const UnitWorld &world)
{
    stream << quint32(world.own.size());
    for (const auto &[id, state] : world.own)
        stream << id << state;
    stream << quint32(world.hears.size());
    for (const UnitWorld::Hear &hear : world.hears)
        stream << hear.id << quint8(hear.answer);
    return stream << world.next << world.rank << world.lastDark << world.lostBefore << world.referenceMark << world.restartUnshown
                  << world.ready << world.needs;
}

QDataStream &operator>>(QDataStream &stream, UnitWorld &world)
{
    quint32 count = 0;
    stream >> count;
    // The status check ends the loop when the data run out, so a damaged count does not make it
    // run on; the caller has to look at the status afterwards.
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        qint32 id = 0;
        MessageState state;
        stream >> id >> state;
        world.own.emplace_back(id, state);
    }
    stream >> count;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        UnitWorld::Hear hear;
        quint8 answer = 0;
        stream >> hear.id >> answer;
        hear.answer = UnitWorld::Hear::Answer(std::min<quint8>(answer, UnitWorld::Hear::Unknown));
        world.hears.push_back(hear);
    }
    return stream >> world.next >> world.rank >> world.lastDark >> world.lostBefore >> world.referenceMark >> world.restartUnshown
        >> world.ready >> world.needs;
}
}

QByteArray UnitHistories::Saved() const
{
    QByteArray saved;
    QDataStream stream(&saved, QIODevice::WriteOnly);
    // The fixed stream version keeps the encoding the same under later Qt releases; Restore must
    // set the same one.
    stream.setVersion(QDataStream::Qt_6_0);
    stream << SavedVersion << m_now << m_referencesRead << m_nextReport << quint32(m_les.size());
    for (const qint64 les : m_les)
        stream << les;
    stream << quint32(m_references.size());
    for (auto it = m_references.cbegin(); it != m_references.cend(); ++it)
        stream << it.key() << it.value();
    stream << quint32(m_shared.All().size());
    for (const auto &[id, state] : m_shared.All())
        stream << id << state;
    // The number of pools is not written, so changing TakeLevels or the order of Take needs a new
    // SavedVersion.
    for (const std::vector<UnitWorld> &pool : m_pools) {
        stream << quint32(pool.size());
        for (const UnitWorld &world : pool)
            stream << world;
    }
    return saved;
}

bool UnitHistories::Restore(const QByteArray &saved)
{
    QDataStream stream(saved);
    stream.setVersion(QDataStream::Qt_6_0);
    quint32 version = 0;
    // Everything is read into a separate object, so a false return leaves the present histories
    // untouched.
    UnitHistories restored;
    quint32 count = 0;
    stream >> version >> restored.m_now >> restored.m_referencesRead >> restored.m_nextReport >> count;
    if (version != SavedVersion)
        return false;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        qint64 les = 0;
        stream >> les;
        restored.m_les.push_back(les);
    }
    stream >> count;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        qint32 id = 0;
        QString digits;
        stream >> id >> digits;
        restored.m_references.insert(id, digits);
        restored.m_referenceIds.insert(digits, id);
    }
    stream >> count;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        qint32 id = 0;
        MessageState state;
        stream >> id >> state;
        // The id is used as an index just below, so it is checked first.
        if (id < 0 || size_t(id) >= restored.m_les.size())
            return false;
        restored.m_shared.Set(id, state, restored.m_les[size_t(id)]);
    }
    for (std::vector<UnitWorld> &pool : restored.m_pools) {
        // The constructor has put its opening histories here, and the saved ones take their place.
        pool.clear();
        stream >> count;
        for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
            UnitWorld world;
            stream >> world;
            pool.push_back(std::move(world));
        }
    }
    // Bytes left over mean the layout did not match, even if each read succeeded.
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return false;
    // Share, called from Settle, indexes m_les by the ids of own states, so this check has to come
    // before Settle.
    for (const std::vector<UnitWorld> &pool : restored.m_pools)
        for (const UnitWorld &world : pool) {
            for (const auto &[id, state] : world.own)
                if (id < 0 || size_t(id) >= restored.m_les.size())
                    return false;
            for (const UnitWorld::Hear &hear : world.hears)
                if (hear.id < 0 || size_t(hear.id) >= restored.m_les.size())
                    return false;
        }
    // The admitted combinations are not saved and are worked out again here.
    restored.Settle();
    // New histories come only from old ones, so an empty set could never recover and is refused.
    if (restored.HistoryCount() == 0)
        return false;
    *this = std::move(restored);
    return true;
}
