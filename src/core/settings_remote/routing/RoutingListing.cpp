/*
 * Cuts the part between "Configuration" and the file-number prompt out of a reply and looks up
 * each stream's label there, so that text outside it is not taken for a mask. The test for a
 * waiting prompt looks only at the reply's end and needs no parse.
 */
#include "RoutingListing.h"

#include "text/Conversions.h"

#include <limits>

namespace
{
constexpr qsizetype ValueColonDistance = 34;
constexpr qsizetype ValueWidth = 3;

// The three characters after the colon read as a number; no digit gives 0.
int MaskAfter(const QString &section, qsizetype colon)
{
    const double number = Conversions::RoundHalfEven(Conversions::LeadingNumber(section.mid(colon + 1, ValueWidth).trimmed()));
    return int(std::clamp(number, double(std::numeric_limits<qint16>::min()), double(std::numeric_limits<qint16>::max())));
}
}

std::optional<RoutingListing> RoutingListing::Parse(const QString &reply)
{
    const qsizetype start = reply.indexOf(QStringLiteral("Configuration"));
    if (start < 0)
        return std::nullopt;
    const QString cut = reply.mid(start);
    const qsizetype prompt = cut.indexOf(FileNumberPrompt, 0, Qt::CaseInsensitive);
    if (prompt < 0)
        return std::nullopt;
    const QString section = cut.left(prompt);
    RoutingListing listing;
    for (int i = 0; i < StreamCount; ++i) {
        const qsizetype label = section.indexOf(QString::number(Streams[i]) + QStringLiteral(" :"), 0, Qt::CaseInsensitive);
        // A stream without a line keeps an empty mask, which differs from a mask of 0.
        if (label < 0)
            continue;
        // With "10 :" at position 0 the search starts at 34, past the label's own colon; a colon
        // found at 34 has its value in 35 to 37.
        const qsizetype colon = section.indexOf(u':', label + ValueColonDistance);
        listing.masks[i] = colon < 0 ? 0 : MaskAfter(section, colon);
    }
    return listing;
}

bool RoutingListing::WaitsForFileNumber(const QString &reply)
{
    QStringView text(reply);
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text.endsWith(FileNumberPrompt, Qt::CaseInsensitive);
}
