#pragma once

#include "MessageState.h"
#include "SharedMessages.h"

#include <QVarLengthArray>
#include <QtGlobal>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

// One way the unit may have gone, as far as it matters for what comes: the messages on which it
// differs from the shared ones, the "tx" lines the unit heard since its last print and has not
// been looked at yet, its count, what its habits needed so far, and which message each report
// not yet placed is about in it. A value: histories are copied as they branch.
struct UnitWorld
{
    // Lists of messages a step looks at, made and dropped at every step: on the stack.
    using Ids = QVarLengthArray<qint32, 16>;

    // A "tx" line of a message, heard (or not) before the next poll the unit carries out.
    struct Hear
    {
        enum Answer : quint8
        {
            Accepted,
            Refused,
            Unknown
        };
        qint32 id = 0;
        Answer answer = Accepted;
        friend bool operator==(const Hear &, const Hear &) = default;
    };

    // The messages on which this history differs from the shared ones, by id.
    std::vector<std::pair<qint32, MessageState>> own;
    std::vector<Hear> hears;
    // While an answer is read: messages taken at this very moment, whose INFO 82 come next.
    std::vector<qint32> takenNow;
    // The number the next take gets, 1 to 999; 0 while the count is not known, when rank counts
    // the takes since it was last known.
    qint16 next = 0;
    qint32 rank = 0;
    // The last read at which the unit printed reports nobody read, as far as a message taken or
    // queued since may tell; -1 none.
    qint32 lastDark = -1;
    // The shared messages taken at or before this read were lost in a restart in this history,
    // as far as those still shared tell; -1 none.
    qint32 lostBefore = -1;
    // The references read before the last restart, as far as the references held tell; -1: no
    // restart before any of them.
    qint32 referenceMark = -1;
    // A restart came after the last one the reads showed.
    bool restartUnshown = false;
    // Late start: the unit is ready to take what it holds.
    bool ready = true;
    quint8 needs = 0;
    // The report (by id) each report not yet decided is about in this history.
    std::vector<std::pair<qint32, qint32>> owners;

    // The message's state in this history; nothing for a message it does not know.
    std::optional<MessageState> Find(qint32 id, const SharedMessages &shared) const
    {
        const auto at = OwnAt(id);
        if (at != own.end() && at->first == id)
            return at->second;
        const MessageState *state = shared.Find(id);
        if (!state)
            return std::nullopt;
        return LostHere(*state) ? LostInRestart() : *state;
    }
    // A shared message this history lost in a restart.
    bool LostHere(const MessageState &shared) const { return shared.stage == MessageState::Taken && shared.since <= lostBefore; }
    static MessageState LostInRestart()
    {
        MessageState lost;
        lost.stage = MessageState::Gone;
        lost.flags = MessageState::WasAccepted | MessageState::MaySent;
        return lost;
    }
    bool Owns(qint32 id) const
    {
        const auto at = OwnAt(id);
        return at != own.end() && at->first == id;
    }
    // The state of the message in this history, to be changed here alone.
    MessageState &Change(qint32 id, const SharedMessages &shared)
    {
        auto at = std::lower_bound(own.begin(), own.end(), id, [](const auto &entry, qint32 key) { return entry.first < key; });
        if (at != own.end() && at->first == id)
            return at->second;
        const MessageState *state = shared.Find(id);
        const MessageState start = !state ? MessageState{} : LostHere(*state) ? LostInRestart() : *state;
        return own.insert(at, {id, start})->second;
    }
    void Forget(qint32 id)
    {
        const auto at = OwnAt(id);
        if (at != own.end() && at->first == id)
            own.erase(own.begin() + (at - own.cbegin()));
    }
    // The messages accepted and not taken, in the order heard: the first is taken next.
    Ids Queue() const
    {
        Ids queue;
        for (const auto &[id, state] : own)
            if (state.Waits())
                queue.push_back(id);
        return queue;
    }
    // The takes the history may still report: of the messages waiting, the lines still to be
    // heard and those taken this moment. No step of the unit makes it larger.
    qsizetype TakesLeft() const
    {
        qsizetype waiting = 0;
        for (const auto &[id, state] : own)
            waiting += state.Waits() ? 1 : 0;
        return waiting + qsizetype(hears.size()) + qsizetype(takenNow.size());
    }
    // A message taken and without its outcome: the one a unit that takes one at a time works on.
    bool Working(const SharedMessages &shared) const;
    void SetOwner(qint32 report, qint32 id)
    {
        const auto at = std::lower_bound(owners.begin(), owners.end(), report, [](const auto &entry, qint32 key) { return entry.first < key; });
        if (at != owners.end() && at->first == report)
            at->second = id;
        else
            owners.insert(at, {report, id});
    }
    qint32 OwnerOf(qint32 report) const
    {
        const auto at = std::lower_bound(owners.begin(), owners.end(), report, [](const auto &entry, qint32 key) { return entry.first < key; });
        return at != owners.end() && at->first == report ? at->second : -1;
    }
    void DropOwner(qint32 report)
    {
        const auto at = std::lower_bound(owners.begin(), owners.end(), report, [](const auto &entry, qint32 key) { return entry.first < key; });
        if (at != owners.end() && at->first == report)
            owners.erase(at);
    }

    // Equal in everything but needs and what two ways of losing a message leave open.
    bool SameWay(const UnitWorld &other) const;
    friend bool operator==(const UnitWorld &, const UnitWorld &) = default;
    size_t Hash() const;

private:
    std::vector<std::pair<qint32, MessageState>>::const_iterator OwnAt(qint32 id) const
    {
        return std::lower_bound(own.cbegin(), own.cend(), id, [](const auto &entry, qint32 key) { return entry.first < key; });
    }
};
