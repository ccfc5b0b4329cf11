#pragma once

#include <functional>

// A part of the program that closing asks: whether work of its own must finish before the
// link closes (a fetch whose file would otherwise be lost half way), and how many of its
// messages were never sent.
struct ShutDownParticipant
{
    std::function<bool()> busy = {};
    int busyTextId = 0;                     // what the wait window adds while it is busy
    std::function<int()> countUnsent = {};
    std::function<void()> markUnsentPcCleared = {};
};
