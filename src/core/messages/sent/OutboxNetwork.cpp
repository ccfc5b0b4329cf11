/*
 * Puts a stored network text into the current language: the two distress texts must match whole,
 * the others are known by their ending, and whatever matches neither comes back unchanged.
 */
#include "OutboxNetwork.h"

#include "l10n/Localisation.h"
#include "text/FormatMsg.h"

namespace
{
enum TextId
{
    DistressMessage = 5123,
    DistressAlert = 5124,
    FiveBits = 5125,
    SevenBits = 5126,
    EightBits = 5127
};
}

QString OutboxNetwork::Shown(const QString &stored, const Localisation &texts)
{
    if (stored == QLatin1String("Distress message"))
        return texts.LoadResString(DistressMessage);
    if (stored == QLatin1String("Distress Alert"))
        return texts.LoadResString(DistressAlert);
    static const struct
    {
        QLatin1String suffix;
        int id;
    } Presentations[] = {{QLatin1String(" 5 Bit"), FiveBits}, {QLatin1String(" 7 Bit"), SevenBits}, {QLatin1String(" 8 Bit"), EightBits}};
    // "E-Mail 7 Bit" ends in the six characters " 7 Bit", so "E-Mail" goes into the text
    // SevenBits.
    for (const auto &presentation : Presentations)
        if (stored.endsWith(presentation.suffix))
            return FormatMsg(texts.LoadResString(presentation.id), {stored.chopped(presentation.suffix.size())});
    return stored;
}
