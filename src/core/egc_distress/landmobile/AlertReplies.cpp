/*
 * Cuts station ids and the nature of an alert out of the transceiver's reply texts.
 * ReadAlertLesReply recognises the layout by its heading and hands the reply to the reader for it,
 * which fills the result region by region, 0 to 3. A missing end marker sets the error and stops
 * the reader, while the ids found before it stay in the result. ReadAlertNatureReply stands apart
 * from this and sets no error itself.
 */
#include "AlertReplies.h"

#include "LandMobileNatureCodes.h"

namespace AlertReplies
{
namespace
{
constexpr QChar Stx = QChar(2);
constexpr QChar Etx = QChar(3);
const QString LandStationKey = QStringLiteral("Land Station number      : ");
const QString ListKey = QStringLiteral("LES IDs           : ");

QString OceanKey(int region)
{
    return QStringLiteral("ocean %1").arg(region);
}

qsizetype Find(const QString &reply, const QString &text, qsizetype from = 0)
{
    return reply.indexOf(text, from, Qt::CaseInsensitive);
}

// A marker the layout promises is missing: the id cannot be cut out.
RuntimeError BrokenOff()
{
    return RuntimeError::FromNumber(RuntimeError::InvalidProcedureCall);
}

void ReadLandMobile(const QString &reply, LesReply &result)
{
    for (int region = 0; region < 4; ++region) {
        const qsizetype key = Find(reply, OceanKey(region));
        // A region that is not listed is skipped here, whereas ReadMaritime treats it as an error.
        if (key < 0)
            continue;
        // The id stands after the key and eight more characters.
        const qsizetype start = key + 15;
        const qsizetype end = reply.indexOf(Etx, start);
        if (end < 0) {
            result.error = BrokenOff();
            return;
        }
        result.alertLes[region] = reply.mid(start, end - start);
    }
}

void ReadMaritime(const QString &reply, LesReply &result)
{
    for (int region = 0; region < 4; ++region) {
        const qsizetype key = Find(reply, OceanKey(region));
        if (key < 0) {
            result.error = BrokenOff();
            return;
        }
        // An STX within the echo and its line end belongs to no region.
        const qsizetype stx = reply.indexOf(Stx, key);
        // This also catches -1, when no STX follows the key; the region is then passed over
        // without an error.
        if (stx < 15)
            continue;
        const qsizetype etx = reply.indexOf(Etx, stx + 1);
        if (etx < 0) {
            result.error = BrokenOff();
            return;
        }
        bool numeric = false;
        // Blanks around the id are dropped, so " 144 " gives 144. Text that is no number, or one
        // too large for 16 bits, leaves the region as it was.
        const qint16 id = reply.mid(stx + 1, etx - stx - 1).trimmed().toShort(&numeric);
        if (numeric)
            result.distressGeneratorLes[region] = id;
    }
}

void ReadList(const QString &reply, LesReply &result)
{
    const qsizetype key = Find(reply, ListKey);
    // The heading alone is not enough: without the exact key the result keeps the List layout,
    // with no ids and no error.
    if (key < 0)
        return;
    qsizetype start = key + ListKey.size();
    qsizetype end = start;
    for (int region = 0; region < 4; ++region) {
        if (region > 0) {
            // An empty id ends the list.
            if (end <= start)
                return;
            // Steps over the comma and the one character after it: in "144, 244" the first id ends
            // at 3 and the next starts at 5.
            start = end + 2;
        }
        // The first three ids end at a comma, the fourth at the carriage return.
        end = reply.indexOf(region < 3 ? QChar(u',') : QChar(u'\r'), start);
        if (end < 0) {
            result.error = BrokenOff();
            return;
        }
        result.alertLes[region] = reply.mid(start, end - start);
    }
}
}

NatureReply ReadAlertNatureReply(const QString &reply)
{
    NatureReply result;
    // One character stands between the key and the id.
    const qsizetype station = Find(reply, LandStationKey);
    // The id is taken as exactly three characters, or fewer if the reply ends sooner.
    if (station >= 0)
        result.lesId = reply.mid(station + LandStationKey.size() + 1, 3);
    const qsizetype maritime = Find(reply, QStringLiteral("Maritime "));
    // "Maritime" has eight letters, so the text handed on starts at the blank after it; without
    // that word it starts at index 7 of the reply.
    result.natureRow = LandMobileNatureCodes::RowOfReportedNature(reply.mid(maritime >= 0 ? maritime + 8 : 7));
    return result;
}

LesReply ReadAlertLesReply(const QString &reply)
{
    LesReply result;
    // The first heading found decides. A reply with none of the three returns the result as
    // constructed.
    if (Find(reply, QStringLiteral("Land Mobile\r\n")) >= 0) {
        result.layout = Layout::LandMobile;
        ReadLandMobile(reply, result);
    } else if (Find(reply, QStringLiteral("Alert LES\r\n")) >= 0) {
        result.layout = Layout::Maritime;
        ReadMaritime(reply, result);
    } else if (Find(reply, QStringLiteral("LES IDs")) >= 0) {
        result.layout = Layout::List;
        ReadList(reply, result);
    }
    return result;
}
}
