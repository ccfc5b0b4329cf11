#pragma once

#include "SimReply.h"

#include <QByteArray>
#include <QList>

#include <array>
#include <optional>

// Where the unit routes the five streams it receives, as "ro" shows and sets them. "ro"
// prints the routing listing, a line per stream with its description and its mask (1 disk,
// 2 local printer, 4 remote printer), and then asks "Enter filenumber >" in place of its
// prompt: the next line is taken as the file number. "ro <stream> <mask>" sets a stream.
class SimRouting
{
public:
    static constexpr std::array<int, 5> Streams{10, 30, 31, 32, 33};
    static inline const QByteArray FileNumberPrompt = "Enter filenumber >";

    QByteArray heading = "Routing Configuration";
    std::array<int, 5> masks{1, 1, 1, 1, 1};
    std::array<QByteArray, 5> descriptions{"Mail", "EGC System Messages", "EGC FleetNET Messages", "EGC SafetyNET Safety",
                                           "EGC SafetyNET Urgent+Distress"};

    // The answer to a routing command, or to the file number asked for; nothing otherwise.
    std::optional<SimReply> Answer(const QByteArray &command, const QList<QByteArray> &words);
    bool WaitsForFileNumber() const { return m_waitingForFileNumber; }
    // The file numbers given at the prompt, oldest first.
    const QList<QByteArray> &FileNumbers() const { return m_fileNumbers; }
    // The mask of a stream; nothing for a stream the unit does not route.
    std::optional<int> Mask(int stream) const;

private:
    QList<QByteArray> Listing() const;

    bool m_waitingForFileNumber = false;
    QList<QByteArray> m_fileNumbers;
};
