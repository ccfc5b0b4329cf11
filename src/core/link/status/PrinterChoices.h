#pragma once

// The local-printer choices the routing window offers: whether each may be chosen and
// whether it is chosen. The PC's printer, the transceiver's own printer, or none.
struct PrinterChoices
{
    bool PcAvailable = false;
    bool ModemAvailable = false;
    bool OffAvailable = false;
    bool PcChosen = false;
    bool ModemChosen = false;
    bool OffChosen = false;

    bool operator==(const PrinterChoices &) const = default;
};
