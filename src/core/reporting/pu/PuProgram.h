#pragma once

#include <QString>

#include <array>

// What one ocean row of a position-report program names: empty when it names nothing there.
struct PuOceanEntry
{
    QString les;
    QString dnid;
    QString member;

    bool operator==(const PuOceanEntry &) const = default;
};

// One of the transceiver's four position-report programs as its listing shows it, with the
// buttons the reporting window offers for it. The codes are text: empty while nothing is
// known, type "1" closed, "2" local, "3" remote; status "1" none, "2" started, "3" stopped.
struct PuProgram
{
    QString typeCode;
    QString statusCode;
    QString prefix;   // "PU-", "ADS-" or empty
    std::array<PuOceanEntry, 4> oceans;   // West, East, Pacific, Indian
    bool startVisible = true;
    bool stopVisible = true;
    bool deleteVisible = true;
    bool newVisible = true;
    bool statusEnabled = true;
};

using PuPrograms = std::array<PuProgram, 4>;
