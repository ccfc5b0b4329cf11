#pragma once

#include "UnitWorld.h"

#include <deque>
#include <vector>

// The histories one search has met, each kept once: a search meets hundreds of thousands of
// them while an answer is read and finds one again rarely, so a history is moved in rather than
// copied, and looked up in an open table of indices by its hash.
class VisitedWorlds
{
public:
    // The history, kept here, if it was not met before; else nothing.
    const UnitWorld *Add(UnitWorld &&world);

private:
    static size_t KeyOf(const UnitWorld &world) { return world.Hash() ^ (size_t(world.needs) << 7); }
    void Grow();

    std::deque<UnitWorld> m_worlds;   // where they stay put while the search steps on from them
    std::vector<size_t> m_keys;
    std::vector<quint32> m_slots;     // index + 1 into m_worlds; 0 empty
};
