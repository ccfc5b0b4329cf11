/*
 * Adds an In Log line builder to the namespace of the engine's listing helpers.
 */
#pragma once

#include "core/link/engine/ListingLines.h"

namespace ListingLines
{
// An In Log line: LES 1-3, priority 8, presentation 10, size 28-32, reference 34-41,
// routing 45-52, file 54-59.
inline QString InLog(const QString &les, int priority, int presentation, const QString &size, const QString &reference,
                     const QString &routing, const QString &fileName)
{
    // Priority and presentation must be one digit, and size, reference and routing no wider than
    // their fields: justifying pads but never cuts, so the columns after would shift.
    return les + QStringLiteral("    ") + QString::number(priority) + u' ' + QString::number(presentation)
           + QStringLiteral(" 26-12-13 09:41  ") + size.rightJustified(5) + u' ' + reference.rightJustified(8) + QStringLiteral("   ")
           + routing.leftJustified(8) + u' ' + fileName;
}
}
