#pragma once

#include <QByteArray>
#include <QList>

#include <array>
#include <optional>

// The unit's EGC receiver settings and fixed positions of interest, as "se" and "fx" show
// and change them. An option's value follows the words "value is "; the spare NAVAREAs are
// listed one a line from the rest of the "Spare Navareas:" line on.
class EgcReceiver
{
public:
    bool egcOnly = false;
    bool systemMessages = true;
    bool safetyNet = true;
    bool additionalNavareas = false;
    std::array<int, 4> spareNavareas{};
    QByteArray coastalAreas = "ABCDEFGHIJK";
    QByteArray serviceTypes = "ABDL";
    QList<QByteArray> fixedPositions;    // "12,N,5,E"
    // Older units know neither the four spare NAVAREAs nor the fixed positions.
    bool hasSpareNavareas = true;
    bool hasFixedPositions = true;

    // The reply lines to an EGC set-up command; nothing for any other command.
    std::optional<QList<QByteArray>> Answer(const QList<QByteArray> &words);

private:
    QList<QByteArray> Options() const;
    QList<QByteArray> SpareNavareaLines() const;
    QList<QByteArray> FixedPositionLines(const QList<QByteArray> &words);
    QList<QByteArray> Set(const QByteArray &option, const QByteArray &value);
};
