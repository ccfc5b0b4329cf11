#pragma once

#include "transceiver_sim/TransceiverSim.h"

#include <QList>
#include <algorithm>

// The simulator has received these command lines one after the other.
inline bool ReceivedInOrder(const TransceiverSim &sim, const QList<QByteArray> &lines)
{
    QList<QByteArray> received;
    for (const ReceivedLine &line : sim.CommandLog())
        received.append(line.text);
    return std::search(received.cbegin(), received.cend(), lines.cbegin(), lines.cend()) != received.cend();
}
