#include "HistorySteps.h"

#include <algorithm>

namespace
{
using Take = UnitHabits::Take;
using Kind = HistorySteps::Report::Kind;

MessageState GoneState(bool accepted, bool maySent)
{
    MessageState gone;
    gone.stage = MessageState::Gone;
    gone.flags = (accepted ? MessageState::WasAccepted : 0) | (maySent ? MessageState::MaySent : 0);
    return gone;
}

template<typename Each>
void HearAll(std::vector<UnitWorld> &worlds, Each hear)
{
    while (!worlds.empty() && !worlds.front().hears.empty()) {
        std::vector<UnitWorld> heard;
        for (UnitWorld &world : worlds)
            hear(std::move(world), [&heard](UnitWorld &&next) { heard.push_back(std::move(next)); });
        worlds = std::move(heard);
    }
}
}

void HistorySteps::UnseenRestarts(const UnitWorld &world, const Out &out) const
{
    out(UnitWorld(world));
    // A line whose answer was read was heard before the time nobody watched began.
    size_t first = 0;
    for (size_t i = 0; i < world.hears.size(); ++i)
        if (world.hears[i].answer != UnitWorld::Hear::Unknown)
            first = i + 1;
    for (size_t cut = first; cut <= world.hears.size(); ++cut)
        for (const bool from001 : {true, false})
            Restart(world, cut, from001, out);
}

void HistorySteps::Restart(UnitWorld world, size_t cut, bool from001, const Out &out) const
{
    // What the unit held before the restart, in the order heard: the messages queued, then the
    // lines heard before it that it may have accepted. All are lost; those it took first may have
    // been sent just before. Which ones it accepted and took matters afterwards only through
    // the count, so the ways that leave the count alike are joined: a message certainly
    // accepted only if so in every one, possibly sent if so in any.
    struct Held
    {
        qint32 id;
        bool accepted;   // certainly
        bool possible;   // possibly
    };
    std::vector<Held> held;
    for (const auto &[id, state] : world.own)
        if (state.Waits() || state.stage == MessageState::MaybeTaken)
            held.push_back({id, state.stage == MessageState::Queued || state.Has(MessageState::WasAccepted), true});
    for (size_t i = 0; i < cut; ++i) {
        const UnitWorld::Hear &hear = world.hears[i];
        held.push_back({hear.id, hear.answer == UnitWorld::Hear::Accepted, hear.answer != UnitWorld::Hear::Refused});
    }
    world.hears.erase(world.hears.begin(), world.hears.begin() + qsizetype(cut));
    int surely = 0;
    int maybe = 0;
    for (const Held &message : held) {
        surely += message.accepted ? 1 : 0;
        maybe += message.possible ? 1 : 0;
    }
    // The takes before the restart among them: at the tx under AtTx (one for each accepted),
    // all at once when ready or none under a late start, any first ones otherwise.
    std::vector<int> takes;
    if (from001) {
        takes.push_back(maybe);
    } else if (m_take == Take::AtTx || (m_take == Take::LateStart && world.ready)) {
        for (int k = surely; k <= maybe; ++k)
            takes.push_back(k);
    } else if (m_take == Take::LateStart) {
        for (int k = surely; k <= maybe; ++k)
            takes.push_back(k);
        if (surely > 0)
            takes.push_back(0);
    } else {
        for (int k = 0; k <= maybe; ++k)
            takes.push_back(k);
    }
    // Taken in order of acceptance: all the accepted ones, or the first k of them.
    const bool allTaken = m_take == Take::AtTx || m_take == Take::LateStart;
    for (const int k : takes) {
        UnitWorld after = world;
        int before = 0;   // certainly accepted ones before this one
        for (const Held &message : held) {
            const bool maySent = from001 ? message.possible
                : allTaken               ? k > 0 && (message.accepted || (message.possible && k > surely))
                                         : message.possible && before < k;
            after.Change(message.id, m_shared) = GoneState(message.accepted, maySent);
            before += message.accepted ? 1 : 0;
        }
        for (auto &[id, state] : after.own)
            if (state.stage == MessageState::Taken)
                state = GoneState(true, true);
        after.lostBefore = m_now;
        if (from001) {
            after.next = 1;
            after.rank = 0;
            after.needs |= UnitHabits::CountedFrom001;
        } else {
            if (after.next > 0)
                after.next = qint16(Wrapped(after.next + k));
            else
                after.rank += k;
            after.needs |= UnitHabits::CountedOn;
        }
        after.ready = false;
        after.restartUnshown = true;
        after.referenceMark = m_referencesRead;
        after.takenNow.clear();
        out(std::move(after));
    }
}

void HistorySteps::DarkPrint(const UnitWorld &world, const Out &out) const
{
    std::vector<UnitWorld> heard{world};
    HearAll(heard, [this](UnitWorld &&w, const Out &next) { Hear(std::move(w), Light::Dark, next); });
    for (UnitWorld &w : heard) {
        if (m_take == Take::LateStart && !w.ready) {
            // Ready before the poll: it took all it held, and the reports went unread.
            UnitWorld ready = w;
            ready.ready = true;
            for (auto &[id, state] : ready.own)
                if (state.Waits()) {
                    state.flags = state.stage == MessageState::Queued ? MessageState::WasAccepted : 0;
                    state.stage = MessageState::MaybeTaken;
                    state.since = m_now;
                }
            ResolveCertain(ready);
            ready.lastDark = m_now;
            out(std::move(ready));
        }
        w.lastDark = m_now;
        out(std::move(w));
    }
}

bool HistorySteps::TakesAtHear(const UnitWorld &world) const
{
    switch (m_take) {
    case Take::AtTx:
        return true;
    case Take::LateStart:
        return world.ready;
    case Take::OneAtATime:
        return Working(world) < 0 && world.Queue().empty();
    case Take::Later:
        break;
    }
    return false;
}

UnitWorld::Ids HistorySteps::MaybeTaken(const UnitWorld &world) const
{
    UnitWorld::Ids maybe;
    for (const auto &[id, state] : world.own)
        if (state.stage == MessageState::MaybeTaken)
            maybe.push_back(id);
    return maybe;
}

void HistorySteps::Resolve(const UnitWorld &world, const Out &out) const
{
    const UnitWorld::Ids maybe = MaybeTaken(world);
    if (maybe.empty()) {
        out(UnitWorld(world));
        return;
    }
    const qint32 id = maybe.front();
    const MessageState state = *world.Find(id, m_shared);
    if (!state.Has(MessageState::WasAccepted)) {
        UnitWorld never = world;
        never.Change(id, m_shared) = GoneState(false, false);
        out(std::move(never));
    }
    UnitWorld taken = world;
    taken.Change(id, m_shared).stage = MessageState::Queued;
    TakeNumbered(taken, id, state.since);
    if (state.Has(MessageState::Quiet))
        taken.needs |= UnitHabits::TakeUnreported;
    out(std::move(taken));
}

void HistorySteps::ResolveCertain(UnitWorld &world) const
{
    for (const qint32 id : MaybeTaken(world)) {
        const MessageState state = *world.Find(id, m_shared);
        if (!state.Has(MessageState::WasAccepted))
            return;
        world.Change(id, m_shared).stage = MessageState::Queued;
        TakeNumbered(world, id, state.since);
        if (state.Has(MessageState::Quiet))
            world.needs |= UnitHabits::TakeUnreported;
    }
}

void HistorySteps::Hear(UnitWorld world, Light light, const Out &out) const
{
    const UnitWorld::Hear hear = world.hears.front();
    world.hears.erase(world.hears.begin());
    if (!TakesAtHear(world)) {
        // Queued: whether the unit accepted it is looked at when the next take needs it.
        MessageState &state = world.Change(hear.id, m_shared);
        state = MessageState{};
        state.since = m_now;
        if (hear.answer == UnitWorld::Hear::Refused)
            state = GoneState(false, false);
        else
            state.stage = hear.answer == UnitWorld::Hear::Accepted ? MessageState::Queued : MessageState::MaybeQueued;
        out(std::move(world));
        return;
    }
    if (m_take != Take::OneAtATime && light != Light::Whole) {
        // Taken at once if accepted; which of such lines the unit accepted, and so their
        // numbers, nothing read tells yet.
        // Taken with its report left out only where the unit leaves reports out: without that
        // habit it was never accepted.
        const bool leftOut = light == Light::Quiet;
        if (hear.answer == UnitWorld::Hear::Refused || (hear.answer == UnitWorld::Hear::Unknown && leftOut && !(world.needs & UnitHabits::TakeUnreported))) {
            UnitWorld never = world;
            never.Change(hear.id, m_shared) = GoneState(false, false);
            out(std::move(never));
            if (hear.answer == UnitWorld::Hear::Refused)
                return;
        }
        MessageState &state = world.Change(hear.id, m_shared);
        state = MessageState{};
        state.stage = MessageState::MaybeTaken;
        state.since = m_now;
        state.flags = quint8((hear.answer == UnitWorld::Hear::Accepted ? MessageState::WasAccepted : 0) | (leftOut ? MessageState::Quiet : 0));
        if (leftOut)
            world.needs |= UnitHabits::TakeUnreported;
        ResolveCertain(world);
        out(std::move(world));
        return;
    }
    // Taken now, after every earlier one the unit may have taken.
    std::vector<UnitWorld> resolved{std::move(world)};
    while (!MaybeTaken(resolved.front()).empty()) {
        std::vector<UnitWorld> next;
        for (const UnitWorld &w : resolved)
            Resolve(w, [&next](UnitWorld &&r) { next.push_back(std::move(r)); });
        resolved = std::move(next);
    }
    for (UnitWorld &w : resolved) {
        if (hear.answer != UnitWorld::Hear::Accepted) {
            UnitWorld never = w;
            never.Change(hear.id, m_shared) = GoneState(false, false);
            out(std::move(never));
        }
        if (hear.answer == UnitWorld::Hear::Refused)
            continue;
        MessageState &state = w.Change(hear.id, m_shared);
        state = MessageState{};
        state.stage = MessageState::Queued;
        state.since = m_now;
        TakeNumbered(w, hear.id, m_now);
        if (light == Light::Whole)
            w.takenNow.push_back(hear.id);
        else if (light == Light::Quiet)
            w.needs |= UnitHabits::TakeUnreported;
        out(std::move(w));
    }
}

void HistorySteps::TakeNumbered(UnitWorld &world, qint32 id, qint32 at) const
{
    MessageState &state = world.Change(id, m_shared);
    state.stage = MessageState::Taken;
    state.since = at;
    if (world.next > 0) {
        state.number = world.next;
        state.rank = 0;
        world.next = qint16(Wrapped(world.next + 1));
    } else {
        state.number = 0;
        state.rank = world.rank++;
    }
    // The one queued behind it may be taken from now on.
    for (auto &[other, queued] : world.own)
        if (queued.Waits()) {
            queued.since = std::max(queued.since, at);
            break;
        }
}

bool HistorySteps::Numbered(UnitWorld &world, qint32 id, int number) const
{
    if (number < 0)
        return true;
    const std::optional<MessageState> state = world.Find(id, m_shared);
    if (state->number > 0)
        return state->number == number;
    // The count becomes known: every take since it was last known gets its number.
    const qint32 rank = state->rank;
    for (auto &[other, taken] : world.own)
        if (taken.stage == MessageState::Taken && taken.number == 0) {
            taken.number = qint16(Wrapped(number + taken.rank - rank));
            taken.rank = 0;
        }
    world.next = qint16(Wrapped(number + world.rank - rank));
    world.rank = 0;
    return true;
}

void HistorySteps::Outcome(UnitWorld &world, qint32 id, bool sent, qint32 reference, qint32 at, Light light) const
{
    MessageState &state = world.Change(id, m_shared);
    state.stage = sent ? MessageState::Sent : MessageState::Failed;
    state.number = 0;
    state.rank = 0;
    state.since = at;
    state.flags = 0;
    state.reference = -1;
    state.referenceAt = -1;
    if (sent && reference >= 0) {
        state.flags = MessageState::ReferenceKnown;
        state.reference = reference;
        state.referenceAt = m_referencesRead;
    }
    if (m_take != Take::OneAtATime)
        return;
    const UnitWorld::Ids queue = world.Queue();
    if (queue.empty())
        return;
    TakeNumbered(world, queue.front(), at);
    if (light == Light::Whole)
        world.takenNow.push_back(queue.front());
}

bool HistorySteps::MayGive(UnitWorld &world, qint32 id, qint32 reference) const
{
    const qint64 les = m_les[id];
    // A message a restart lost was given its reference before that restart: every reference given
    // since the last restart came after it, with a restart between.
    const bool givenBeforeRestart = LostEarlier(world, id);
    bool again = false;
    // Whether another message's reference leaves this one free to have it.
    const auto free = [&](qint32 other, const MessageState &state) {
        if (other == id || !state.Has(MessageState::ReferenceKnown) || state.reference != reference || m_les[other] != les)
            return true;
        if (givenBeforeRestart || world.referenceMark > state.referenceAt) {
            again = true;
            return true;
        }
        return false;
    };
    if (const std::set<qint32> *shared = m_shared.SentWith(les, reference))
        for (const qint32 other : *shared)
            if (!world.Owns(other) && !free(other, *m_shared.Find(other)))
                return false;
    for (const auto &[other, state] : world.own)
        if (!free(other, state))
            return false;
    if (again)
        world.needs |= UnitHabits::ReferenceAgain;
    return true;
}

bool HistorySteps::LostEarlier(const UnitWorld &world, qint32 id) const
{
    const std::optional<MessageState> state = world.Find(id, m_shared);
    return state && state->stage == MessageState::Gone && state->Has(MessageState::MaySent);
}

void HistorySteps::Deliver(UnitWorld &world, qint32 id, qint32 reference) const
{
    const bool givenBeforeRestart = LostEarlier(world, id);
    MessageState &state = world.Change(id, m_shared);
    if (!state.Has(MessageState::ReferenceKnown)) {
        state.reference = reference;
        state.referenceAt = givenBeforeRestart ? world.referenceMark - 1 : m_referencesRead;
    }
    state.stage = MessageState::Delivered;
    state.flags = MessageState::ReferenceKnown;
    state.number = 0;
    state.rank = 0;
}

qint32 HistorySteps::Working(const UnitWorld &world) const
{
    for (const auto &[id, state] : world.own)
        if (state.stage == MessageState::Taken)
            return id;
    for (auto at = m_shared.TakenSince().upper_bound(world.lostBefore); at != m_shared.TakenSince().end(); ++at)
        if (!world.Owns(at->second))
            return at->second;
    return -1;
}

UnitWorld::Ids HistorySteps::TakenAs(const UnitWorld &world, int number) const
{
    UnitWorld::Ids taken;
    for (const auto &[id, state] : world.own)
        if (state.stage == MessageState::Taken && (number < 0 || state.number == number || state.number == 0))
            taken.push_back(id);
    if (number >= 0) {
        if (const std::set<qint32> *shared = m_shared.TakenAs(number))
            for (const qint32 id : *shared)
                if (!world.Owns(id) && !world.LostHere(*m_shared.Find(id)))
                    taken.push_back(id);
    } else {
        for (auto at = m_shared.TakenSince().upper_bound(world.lostBefore); at != m_shared.TakenSince().end(); ++at)
            if (!world.Owns(at->second))
                taken.push_back(at->second);
    }
    return taken;
}

void HistorySteps::Explain(const UnitWorld &world, const Report &report, const Out &out, const bool &stop, qsizetype takesAfter) const
{
    if (world.TakesLeft() < takesAfter)
        return;
    // The history itself is met only once; what it may become, by several ways.
    Search search{report, out, stop, takesAfter, {}};
    Step(world, search);
}

bool HistorySteps::MayTake(const UnitWorld &world, const Report &report) const
{
    // Those taken this moment go first with the numbers they have; the rest take the count on by
    // one each: those maybe taken, those waiting, then the lines still to be heard.
    for (const qint32 id : world.takenNow) {
        const MessageState state = *world.Find(id, m_shared);
        if (state.stage != MessageState::MaybeTaken && (report.named < 0 || report.named == id)
            && (report.number < 0 || state.number == 0 || state.number == report.number))
            return true;
    }
    int takes = int(world.hears.size());
    bool named = report.named < 0;
    for (const UnitWorld::Hear &hear : world.hears)
        named = named || hear.id == report.named;
    for (const auto &[id, state] : world.own)
        if (state.Waits() || state.stage == MessageState::MaybeTaken) {
            ++takes;
            named = named || id == report.named;
        }
    if (!named)
        return false;
    if (report.number < 0 || world.next == 0)
        return true;
    for (int k = 0; k < takes; ++k)
        if (Wrapped(world.next + k) == report.number)
            return true;
    return false;
}

void HistorySteps::Explore(UnitWorld &&world, Search &search) const
{
    // A history that can no longer make the report leads nowhere, nor does any it may become.
    if (search.stop || world.TakesLeft() < search.takesAfter || (search.report.kind == Kind::Taken && !MayTake(world, search.report)))
        return;
    if (const UnitWorld *met = search.seen.Add(std::move(world)))
        Step(*met, search);
}

void HistorySteps::Step(const UnitWorld &world, Search &search) const
{
    const Report &report = search.report;
    // Messages taken this moment: their reports come before anything made after.
    if (!world.takenNow.empty()) {
        const qint32 id = world.takenNow.front();
        UnitWorld rest = world;
        rest.takenNow.erase(rest.takenNow.begin());
        if (rest.Find(id, m_shared)->stage == MessageState::MaybeTaken) {
            // The unit took it only if it had accepted it.
            Resolve(rest, [&](UnitWorld &&resolved) {
                if (resolved.Find(id, m_shared)->stage == MessageState::Gone)
                    Explore(std::move(resolved), search);
                else
                    Made(resolved, id, search);
            });
            return;
        }
        Made(rest, id, search);
        return;
    }
    Direct(world, search);
    Silent(world, search);
}

void HistorySteps::Made(const UnitWorld &world, qint32 id, Search &search) const
{
    const Report &report = search.report;
    if (report.kind == Kind::Taken && (report.named < 0 || report.named == id)) {
        UnitWorld made = world;
        if (Numbered(made, id, report.number)) {
            made.SetOwner(report.id, id);
            search.out(std::move(made));
        }
    }
    UnitWorld leftOut = world;
    leftOut.needs |= UnitHabits::TakeUnreported;
    Explore(std::move(leftOut), search);
}

void HistorySteps::Direct(const UnitWorld &world, Search &search) const
{
    const Report &report = search.report;
    if (report.kind == Kind::Taken) {
        // The other habits take only at the tx, when ready, or as the one before has its outcome.
        if (m_take != Take::Later)
            return;
        const UnitWorld::Ids queue = world.Queue();
        if (queue.empty() || (report.named >= 0 && report.named != queue.front()))
            return;
        UnitWorld made = world;
        TakeNumbered(made, queue.front(), m_now);
        if (Numbered(made, queue.front(), report.number)) {
            made.SetOwner(report.id, queue.front());
            search.out(std::move(made));
        }
        return;
    }
    if (!report.IsDelivery()) {
        const bool sent = report.kind == Kind::Sent;
        for (const qint32 id : TakenAs(world, report.number)) {
            if (search.stop)
                return;
            UnitWorld made = world;
            if (!Numbered(made, id, report.number) || (sent && !MayGive(made, id, report.reference)))
                continue;
            Outcome(made, id, sent, report.reference, m_now, Light::Whole);
            made.SetOwner(report.id, id);
            search.out(std::move(made));
        }
        return;
    }
    // A delivery report: a message sent with its reference; one sent whose reference nobody
    // read, or that a restart may have lost just after it was sent; one taken before a print
    // nobody read, sent then.
    const auto deliver = [&](qint32 id, bool sentUnseen) {
        if (search.stop || !LesFits(id, report))
            return;
        UnitWorld made = world;
        const std::optional<MessageState> state = made.Find(id, m_shared);
        if (!state->Has(MessageState::ReferenceKnown) && !MayGive(made, id, report.reference))
            return;
        if (sentUnseen)
            Outcome(made, id, true, report.reference, made.lastDark, Light::Dark);
        Deliver(made, id, report.reference);
        made.SetOwner(report.id, id);
        search.out(std::move(made));
    };
    const std::set<qint32> *withReference = report.les ? m_shared.SentWith(*report.les, report.reference) : m_shared.SentWith(report.reference);
    if (withReference)
        for (const qint32 id : *withReference)
            if (!world.Owns(id) && m_shared.Find(id)->stage == MessageState::Sent)
                deliver(id, false);
    for (const qint32 id : m_shared.SentUnread())
        if (!world.Owns(id))
            deliver(id, false);
    for (auto at = m_shared.TakenSince().begin(); at != m_shared.TakenSince().end() && !search.stop; ++at) {
        if (world.Owns(at->second))
            continue;
        if (at->first <= world.lostBefore)
            deliver(at->second, false);
        else if (at->first <= world.lastDark)
            deliver(at->second, true);
        else
            break;
    }
    for (const auto &[id, state] : world.own) {
        if (state.stage == MessageState::Sent
            && (!state.Has(MessageState::ReferenceKnown) || state.reference == report.reference))
            deliver(id, false);
        else if (state.stage == MessageState::Gone && state.Has(MessageState::MaySent))
            deliver(id, false);
        else if (state.stage == MessageState::Taken && Credit(world, state))
            deliver(id, true);
    }
}

void HistorySteps::Silent(const UnitWorld &world, Search &search) const
{
    const Report &report = search.report;
    const UnitWorld::Ids queue = world.Queue();
    const UnitWorld::Ids maybe = MaybeTaken(world);
    const qint32 working = m_take == Take::OneAtATime ? Working(world) : -1;
    // Whether a take k takes from now (0: the next) may be the report's, as numbers tell.
    const auto reached = [&](size_t from, size_t reach) {
        if (report.number < 0 || world.next == 0)
            return true;
        for (size_t k = from; k < reach; ++k)
            if (Wrapped(world.next + int(k)) == report.number)
                return true;
        return false;
    };
    // The unit hears the next line first; looked at only where it matters for this report.
    if (!world.hears.empty() && !report.IsDelivery()) {
        const bool takenAtHear = TakesAtHear(world);
        const bool pass = takenAtHear ? report.kind == Kind::Taken || reached(0, maybe.size() + world.hears.size()) : queue.empty();
        if (pass)
            Hear(world, Light::Whole, [&](UnitWorld &&heard) { Explore(std::move(heard), search); });
    }
    // Whether the first of those maybe taken was taken, for a report that may be about it or
    // one after it.
    if (!maybe.empty() && report.kind != Kind::Taken) {
        bool useful = false;
        if (report.IsDelivery()) {
            for (const qint32 id : maybe)
                useful = useful || Credit(world, *world.Find(id, m_shared));
        } else {
            useful = reached(0, maybe.size());
        }
        if (useful)
            Resolve(world, [&](UnitWorld &&resolved) { Explore(std::move(resolved), search); });
    }
    // The first of the queue never accepted: the next is the first.
    if (!queue.empty() && world.Find(queue.front(), m_shared)->stage == MessageState::MaybeQueued) {
        UnitWorld never = world;
        never.Change(queue.front(), m_shared) = GoneState(false, false);
        Explore(std::move(never), search);
    }
    switch (m_take) {
    case Take::Later: {
        if (queue.empty())
            break;
        // The first of the queue taken with no report read: before a print nobody read, or now
        // with its report left out.
        const bool backdated = Credit(world, *world.Find(queue.front(), m_shared));
        if (report.IsDelivery() && !backdated)
            break;
        if (!report.IsDelivery() && !reached(report.kind == Kind::Taken ? 1 : 0, queue.size() + world.hears.size()))
            break;
        UnitWorld taken = world;
        TakeNumbered(taken, queue.front(), backdated ? world.lastDark : m_now);
        if (!backdated)
            taken.needs |= UnitHabits::TakeUnreported;
        Explore(std::move(taken), search);
        break;
    }
    case Take::OneAtATime: {
        // The one worked on got its outcome before a print nobody read, and the next was taken then
        // (its INFO 82 unread), or, with none waiting, the next line heard is taken at its hear.
        if (working < 0 || (report.kind == Kind::Taken && !queue.empty()) || !Credit(world, *world.Find(working, m_shared)))
            break;
        if (queue.empty() ? world.hears.empty() : !Credit(world, *world.Find(queue.front(), m_shared)))
            break;
        UnitWorld done = world;
        Outcome(done, working, true, -1, world.lastDark, Light::Dark);
        Explore(std::move(done), search);
        break;
    }
    case Take::LateStart: {
        if (world.ready || queue.empty() || report.IsDelivery())
            break;
        // Ready now: it takes all it holds at once, each INFO 82 next unless left out.
        UnitWorld ready = world;
        ready.ready = true;
        for (const qint32 id : queue) {
            MessageState &state = ready.Change(id, m_shared);
            state.flags = state.stage == MessageState::Queued ? MessageState::WasAccepted : 0;
            state.stage = MessageState::MaybeTaken;
            state.since = m_now;
            ready.takenNow.push_back(id);
        }
        Explore(std::move(ready), search);
        break;
    }
    case Take::AtTx:
        break;
    }
}

void HistorySteps::Finish(const UnitWorld &world, const Out &out) const
{
    // What was taken this moment had its INFO 82 printed in this answer, unless the unit left
    // it out (or, not certainly accepted, was never taken); so had what was taken at a tx heard
    // since the last print, looked at when needed.
    UnitWorld start = world;
    if (!start.takenNow.empty()) {
        std::vector<UnitWorld> resolved{start};
        for (const qint32 id : start.takenNow) {
            std::vector<UnitWorld> next;
            for (UnitWorld &w : resolved) {
                if (w.Find(id, m_shared)->stage != MessageState::MaybeTaken) {
                    next.push_back(std::move(w));
                    continue;
                }
                Resolve(w, [&next](UnitWorld &&r) { next.push_back(std::move(r)); });
            }
            for (UnitWorld &w : next)
                if (w.Find(id, m_shared)->stage != MessageState::Gone)
                    w.needs |= UnitHabits::TakeUnreported;
            resolved = std::move(next);
        }
        for (UnitWorld &w : resolved) {
            w.takenNow.clear();
            FinishHeard(w, out);
        }
        return;
    }
    FinishHeard(start, out);
}

void HistorySteps::FinishHeard(const UnitWorld &world, const Out &out) const
{
    std::vector<UnitWorld> heard{world};
    HearAll(heard, [this](UnitWorld &&w, const Out &next) { Hear(std::move(w), Light::Quiet, next); });
    for (UnitWorld &w : heard) {
        // Ready before the poll at the latest: what it held it took then, each report left
        // out; without that habit, it held only what it certainly accepted.
        if (m_take == Take::LateStart && !w.ready && !w.Queue().empty()) {
            if (!(w.needs & UnitHabits::TakeUnreported)) {
                UnitWorld none = w;
                bool certain = false;
                for (auto &[id, state] : none.own)
                    if (state.stage == MessageState::MaybeQueued)
                        state = GoneState(false, false);
                    else if (state.stage == MessageState::Queued)
                        certain = true;
                if (!certain) {
                    none.ready = true;
                    out(std::move(none));
                }
            }
            for (auto &[id, state] : w.own)
                if (state.Waits()) {
                    state.flags = quint8((state.stage == MessageState::Queued ? MessageState::WasAccepted : 0) | MessageState::Quiet);
                    state.stage = MessageState::MaybeTaken;
                    state.since = m_now;
                }
            w.needs |= UnitHabits::TakeUnreported;
            ResolveCertain(w);
        }
        w.ready = true;
        out(std::move(w));
    }
}
