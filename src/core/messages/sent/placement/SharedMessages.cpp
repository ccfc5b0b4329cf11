/*
 * Keeps one state per message id and, beside it, lookup tables derived from that state, so that a
 * number or a reference leads straight to the messages a report may be about. Set and Erase take
 * the old entry out of the tables before they change or drop the state. Index and Unindex mirror
 * each other stage by stage: whatever key one adds, the other must find again from the same state
 * and LES.
 */
#include "SharedMessages.h"

void SharedMessages::Set(qint32 id, const MessageState &state, qint64 les)
{
    if (const auto found = m_states.find(id); found != m_states.end()) {
        // Must come before the state and LES are overwritten, as the old values are the keys to
        // remove.
        Unindex(id, found->second, m_les[id]);
        found->second = state;
    } else {
        m_states.emplace(id, state);
    }
    m_les[id] = les;
    Index(id, state, les);
}

void SharedMessages::Erase(qint32 id)
{
    const auto found = m_states.find(id);
    if (found == m_states.end())
        return;
    Unindex(id, found->second, m_les[id]);
    m_states.erase(found);
    m_les.erase(id);
}

const std::set<qint32> *SharedMessages::TakenAs(int number) const
{
    const auto found = m_takenAs.find(number);
    // A set found is never empty, since Unindex drops emptied ones; a later Set or Erase may end
    // the pointer's life.
    return found == m_takenAs.end() ? nullptr : &found->second;
}

const std::set<qint32> *SharedMessages::SentWith(qint64 les, qint32 reference) const
{
    const auto found = m_sentWith.find({les, reference});
    return found == m_sentWith.end() ? nullptr : &found->second;
}

const std::set<qint32> *SharedMessages::SentWith(qint32 reference) const
{
    const auto found = m_sentWithAnyLes.find(reference);
    return found == m_sentWithAnyLes.end() ? nullptr : &found->second;
}

void SharedMessages::Index(qint32 id, const MessageState &state, qint64 les)
{
    switch (state.stage) {
    case MessageState::Taken:
        // Takes whose count is not known yet all gather under number 0.
        m_takenAs[state.number].insert(id);
        m_takenSince.emplace(state.since, id);
        break;
    case MessageState::Sent:
    case MessageState::Delivered:
        if (state.Has(MessageState::ReferenceKnown)) {
            m_sentWith[{les, state.reference}].insert(id);
            m_sentWithAnyLes[state.reference].insert(id);
            m_referencesGivenAt.insert(state.referenceAt);
        } else if (state.stage == MessageState::Sent) {
            // A Delivered message with no reference known enters no table.
            m_sentUnread.insert(id);
        }
        break;
    case MessageState::Gone:
        if (state.Has(MessageState::MaySent))
            m_sentUnread.insert(id);
        break;
    default:
        break;
    }
}

void SharedMessages::Unindex(qint32 id, const MessageState &state, qint64 les)
{
    switch (state.stage) {
    case MessageState::Taken: {
        if (auto found = m_takenAs.find(state.number); found != m_takenAs.end()) {
            found->second.erase(id);
            if (found->second.empty())
                m_takenAs.erase(found);
        }
        // Several messages may share one since: with 7 and 9 both taken since 4, erasing by key 4
        // would lose both.
        for (auto [at, end] = m_takenSince.equal_range(state.since); at != end; ++at)
            if (at->second == id) {
                m_takenSince.erase(at);
                break;
            }
        break;
    }
    case MessageState::Sent:
    case MessageState::Delivered:
        if (state.Has(MessageState::ReferenceKnown)) {
            if (auto found = m_sentWith.find({les, state.reference}); found != m_sentWith.end()) {
                found->second.erase(id);
                if (found->second.empty())
                    m_sentWith.erase(found);
            }
            if (auto found = m_sentWithAnyLes.find(state.reference); found != m_sentWithAnyLes.end()) {
                found->second.erase(id);
                if (found->second.empty())
                    m_sentWithAnyLes.erase(found);
            }
            // Erasing by iterator removes one entry; of two equal counts, the other message's
            // stays.
            if (auto found = m_referencesGivenAt.find(state.referenceAt); found != m_referencesGivenAt.end())
                m_referencesGivenAt.erase(found);
        } else {
            // Does nothing for a Delivered message, which Index never put here.
            m_sentUnread.erase(id);
        }
        break;
    case MessageState::Gone:
        m_sentUnread.erase(id);
        break;
    default:
        break;
    }
}
