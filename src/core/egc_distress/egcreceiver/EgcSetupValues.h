#pragma once

#include <QString>

#include <array>

// One fixed position of interest: whole degrees with their hemisphere letters. A letter is
// "" (the blank item), "N" or "S", and "E" or "W".
struct FixedPosition
{
    QString latitude;
    QString northSouth;
    QString longitude;
    QString eastWest;

    bool operator==(const FixedPosition &) const = default;
};

// What the EGC set-up window shows and the OK button sends back: the receiver's options, the
// additional NAVAREAs, the coastal warning areas, the service types and the fixed positions.
// The reply handlers fill it; the window edits it.
struct EgcSetupValues
{
    // The three states of a check box that a reply may leave undecided.
    enum Check
    {
        Clear = 0,
        Ticked = 1,
        Grey = 2
    };

    static constexpr int NavareaLists = 4;
    static constexpr int FixedPositionRows = 5;
    // A NAVAREA list without a selected item; 0 is "None", 1 to 99 the NAVAREA numbers.
    static constexpr int NoSelection = -1;
    static constexpr int HighestNavarea = 99;
    static constexpr int CoastalAreaLetters = 26;

    int egcOnly = Clear;
    int systemMessages = Clear;
    int safetyNet = Clear;
    bool addNavarea = false;
    std::array<int, NavareaLists> navareas{NoSelection, NoSelection, NoSelection, NoSelection};
    QString coastalAreas = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // The letters of the ticked service boxes, each at most once.
    QString services;
    std::array<FixedPosition, FixedPositionRows> fixedPositions;
    bool fixedPositionsEnabled = true;
    // The options were read from the transceiver while the window was open: until then the
    // boxes say nothing about the transceiver and must not be sent to it.
    bool readFromTransceiver = false;

    bool operator==(const EgcSetupValues &) const = default;
};

// The letters of the service boxes, in the order the window lists them and OK sends them:
// the subject indicators of the NAVTEX/SafetyNET message types (G and I have no box).
inline const QString ServiceLetters = QStringLiteral("ABCDEFHJKL");
