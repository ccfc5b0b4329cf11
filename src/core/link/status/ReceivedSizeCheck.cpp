/*
 * Decides by size whether a received file is stored or fetched again, with a count per file kind
 * and number.
 */
#include "ReceivedSizeCheck.h"

#include "RxErrorCounters.h"

#include "text/Conversions.h"

namespace
{
constexpr int MaxShortArrivals = 10;
}

ReceivedSizeCheck::Outcome ReceivedSizeCheck::Check(RxErrorCounters &counters, quint8 kind, const QString &fileNumber, qint64 received,
                                                    qint64 expected)
{
    const auto number = Conversions::IsNumeric(fileNumber) ? Conversions::ToInteger(Conversions::LeadingNumber(fileNumber))
                                                           : std::nullopt;
    if (received >= expected) {
        // Only a count that is there is cleared, so the settings are not rewritten for every file.
        if (number && counters.GetRxErrorCount(kind, *number) > 0)
            counters.ClearRxErrorCount(kind, *number);
        return {};
    }
    // Without a usable number there is nothing to count by, so the file is stored at once.
    if (!number)
        return {};
    const int count = counters.GetRxErrorCount(kind, *number);
    // Counts 0 to 9 ask again and become 1 to 10; at 10 the file is stored and its count starts
    // afresh.
    if (count < MaxShortArrivals) {
        counters.IncRxErrorCount(kind, *number);
        return {Verdict::AskAgain, count + 1};
    }
    counters.ClearRxErrorCount(kind, *number);
    return {Verdict::StoreShort, count};
}
