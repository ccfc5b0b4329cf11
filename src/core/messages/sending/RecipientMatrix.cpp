/*
 * Stores the cells in one flat row per network type and checks the three indexes before each
 * access.
 */
#include "RecipientMatrix.h"

QString RecipientMatrix::Cell(int network, int presentation, int kind) const
{
    return IsCell(network, presentation, kind) ? m_cells[network][presentation * Kinds + kind] : QString();
}

bool RecipientMatrix::SetCell(int network, int presentation, int kind, const QString &text)
{
    if (!IsCell(network, presentation, kind))
        return false;
    // Presentation 2 with kind 1 is cell 2 * 3 + 1 = 7 of its network.
    m_cells[network][presentation * Kinds + kind] = text;
    return true;
}

bool RecipientMatrix::Append(int network, int presentation, int kind, const QString &entry)
{
    if (!IsCell(network, presentation, kind))
        return false;
    QString &cell = m_cells[network][presentation * Kinds + kind];
    // "A" and then "B" gives "A;B"; an entry added twice stands there twice.
    if (!entry.isEmpty())
        cell = cell.isEmpty() ? entry : cell + u';' + entry;
    return true;
}
