#pragma once

#include <QString>
#include <array>

// The recipients of one message sorted by network type (0..8), presentation (0..2) and kind
// (To, Cc, Bcc). Each cell is one text of entries separated by ";": address-book names, or
// the addresses they were converted to. A value: copies are independent.
class RecipientMatrix
{
public:
    static constexpr int NetworkTypes = 9;
    static constexpr int Presentations = 3;
    static constexpr int Kinds = 3;

    static bool IsCell(int network, int presentation, int kind)
    {
        return network >= 0 && network < NetworkTypes && presentation >= 0 && presentation < Presentations && kind >= 0
            && kind < Kinds;
    }

    // Empty for a cell outside the matrix.
    QString Cell(int network, int presentation, int kind) const;
    // False, and nothing changed, for a cell outside the matrix.
    bool SetCell(int network, int presentation, int kind, const QString &text);
    // Adds an entry at the end of a cell, ";" between entries and none after the last; an
    // empty entry changes nothing. False, and nothing changed, for a cell outside the matrix.
    bool Append(int network, int presentation, int kind, const QString &entry);

    bool operator==(const RecipientMatrix &) const = default;

private:
    // Within one network type the cell of (presentation, kind) is number presentation * 3 + kind.
    std::array<std::array<QString, Presentations * Kinds>, NetworkTypes> m_cells;
};
