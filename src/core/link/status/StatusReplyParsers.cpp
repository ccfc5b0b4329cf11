/*
 * Reads single values out of reply text and keeps no state, so a result depends on the arguments
 * alone, and on the locale where a month is named. Values mostly stand between STX and ETX: a
 * function finds its marker, cuts at the ETX and checks for digits before it converts. Cut or
 * garbled text gives an empty optional or string, so that a caller can tell it from a real 0.
 * PrinterSetting and GpsStatus return a result for any reply.
 */
#include "StatusReplyParsers.h"

#include "text/Conversions.h"
#include "text/TextHelpers.h"

#include <QLocale>
#include <algorithm>

namespace
{
const QChar Stx(2);
const QChar Etx(3);
using TextHelpers::CrLf;

// The characters that follow marker, up to length and never past an ETX; empty when the
// marker is absent.
QString MarkedAfter(const QString &reply, const QString &marker, int length)
{
    const qsizetype at = reply.indexOf(marker);
    if (at < 0)
        return {};
    // The length limits the text first and the ETX may shorten it further: with length 3, "45",
    // ETX and more gives "45". Without an ETX all three characters stay.
    return reply.mid(at + marker.size(), length).section(Etx, 0, 0);
}

bool AllDigits(const QString &text)
{
    // ASCII digits only, where QChar::isDigit would also pass the digits of other scripts. Empty
    // text fails.
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::optional<int> TwoDigits(const QString &text)
{
    return AllDigits(text) && text.size() == 2 ? std::optional<int>(Conversions::LeadingInteger(text)) : std::nullopt;
}
}

namespace StatusReplyParsers
{
std::optional<double> SignalStrength(const QString &reply)
{
    const qsizetype stx = reply.indexOf(Stx);
    if (stx < 0)
        return std::nullopt;
    // A mark with no digit after it is a cut reply, not a strength of 0.
    const QString value = TextHelpers::TrimBlanks(reply.mid(stx + 1).section(Etx, 0, 0));
    if (!AllDigits(value.left(1)))
        return std::nullopt;
    // Not limited here: 300 comes back as 300, and HandleSignalStrength does the range check and
    // the logging.
    return Conversions::LeadingNumber(value);
}

PrinterChoices PrinterSetting(const QString &reply, int productType, PrinterChoices current)
{
    PrinterChoices c = current;
    if (productType == 4 || productType == 5) {
        c.PcAvailable = false;
        c.ModemAvailable = false;
        c.OffAvailable = true;
        // The choices are option buttons: choosing one clears the others.
        c.PcChosen = false;
        c.ModemChosen = false;
        c.OffChosen = true;
        return c;
    }
    // The reply picks one of three: the modem, unless PRINTER=NO moves the choice to the PC or
    // PRINTER=OFF to off. OFF is tested last and so wins if both occur. OffAvailable keeps its
    // value from current.
    c.PcAvailable = true;
    c.ModemAvailable = true;
    c.ModemChosen = true;
    c.OffChosen = false;
    c.PcChosen = false;
    if (reply.contains(QStringLiteral("PRINTER=NO"), Qt::CaseInsensitive)) {
        c.ModemChosen = false;
        c.PcChosen = true;
    }
    if (reply.contains(QStringLiteral("PRINTER=OFF"), Qt::CaseInsensitive)) {
        c.ModemChosen = false;
        c.OffChosen = true;
        c.PcChosen = false;
    }
    return c;
}

QString LesIds(const QString &reply)
{
    const QString marker = QStringLiteral("LES id ") + Stx;
    QStringList ids;
    for (qsizetype at = reply.indexOf(marker); at >= 0; at = reply.indexOf(marker, at + marker.size())) {
        // At most three characters, so a short id may bring its ETX along: "2", ETX and a blank is
        // cut to "2" and padded to "002" below, while "102" stays whole.
        QString id = reply.mid(at + marker.size(), 3);
        const qsizetype etx = id.indexOf(Etx);
        // A short id without its ETX is a cut reply: "1" may have been "102".
        if (etx < 0 && id.size() < 3)
            continue;
        id.truncate(etx < 0 ? id.size() : etx);
        // Only digits: a sign, point or exponent would make an id of no LES.
        if (AllDigits(id))
            ids.append(id.rightJustified(3, u'0'));
    }
    return ids.join(u',');
}

std::optional<QString> LinkTestResult(const QString &reply, const QString &lineEnd, const QString &noResultsText)
{
    std::optional<QString> result;
    const qsizetype p1 = reply.indexOf(QStringLiteral("Latest Link Test results"), 0, Qt::CaseInsensitive);
    const qsizetype p2 = p1 < 0 ? -1 : reply.indexOf(QStringLiteral("Test at UTC"), p1, Qt::CaseInsensitive);
    // The learnt line ending, so that a unit ending its lines in LF alone shows its results too.
    const qsizetype p3 = p2 < 0 || lineEnd.isEmpty() ? -1 : reply.indexOf(lineEnd, p2);
    if (p3 >= 0) {
        // Through the line end of the test time: what follows is the next line's.
        const QString block = TextHelpers::RemoveStxEtx(reply.mid(p1, p3 + lineEnd.size() - p1));
        QString caption;
        // Parts of one character or none get no line break, so blank lines vanish: "AB", "" and
        // "CD" come out as two successive lines.
        for (const QString &part : block.split(lineEnd)) {
            caption += part;
            if (part.size() > 1)
                caption += CrLf;
        }
        result = caption;
    }
    if (reply.contains(QStringLiteral("No test results available"), Qt::CaseInsensitive))
        result = noResultsText;
    return result;
}

QString UtcTimeText(const QString &reply, const QString &lineEnd)
{
    const QString echo = QStringLiteral("ti u") + lineEnd;
    const qsizetype at = lineEnd.isEmpty() ? -1 : reply.indexOf(echo);
    if (at < 0)
        return {};
    // The offsets fit a text like "24-03-05", two blanks and "14:27:00": year at 0, month at 3,
    // day at 6, hour at 10, minute at 13. Year and month are checked; the rest is copied as
    // received.
    const QString time = reply.mid(at + echo.size(), 18).remove(u'\r').remove(u'\n');
    const auto year = TwoDigits(time.mid(0, 2));
    const auto month = TwoDigits(time.mid(3, 2));
    if (!year || !month || *month < 1 || *month > 12)
        return {};
    return time.mid(6, 2) + QStringLiteral(". ") + QLocale().monthName(*month, QLocale::LongFormat) + u' '
        + QString::number(Conversions::FullYear(*year, 80)) + u' ' + time.mid(10, 2) + u':' + time.mid(13, 2);
}

std::optional<QDateTime> TransceiverTime(const QString &reply, const QString &lineEnd)
{
    // Positions below count from 0; the transceiver's date is yy-mm-dd, its time hh:mm:ss.
    const qsizetype lineEndAt = lineEnd.isEmpty() ? -1 : reply.indexOf(lineEnd);
    if (reply.size() <= 20 || lineEndAt < 0)
        return std::nullopt;
    // Searching from the line end passes over a dash in an echoed command such as "ti -u", which
    // would otherwise be taken for the date's.
    const qsizetype dash = reply.indexOf(u'-', lineEndAt);
    if (dash < 8)
        return std::nullopt;
    const QString dateText = reply.mid(dash - 2, 8);
    const auto year = TwoDigits(dateText.left(2));
    if (!year)
        return std::nullopt;
    // The four-digit year goes in front of the rest, such as "-03-05", to fit the pattern. A day
    // like 02-30 gives an invalid date and no result.
    const QDate date = QDate::fromString(QString::number(Conversions::FullYear(*year, 70)) + dateText.mid(2), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return std::nullopt;
    QDateTime when(date, QTime(0, 0), Qt::UTC);
    const qsizetype colon = reply.indexOf(u':', dash);
    if (colon >= 18) {
        const QString timeText = reply.mid(colon - 2, 8);
        // 14:27:30 adds 14 * 3600 + 27 * 60 = 52020 seconds and gives 14:27:00: the seconds are
        // checked but not added. A time that fails leaves the date at midnight.
        if (QTime::fromString(timeText, QStringLiteral("hh:mm:ss")).isValid())
            when = when.addSecs(Conversions::LeadingInteger(timeText.left(2)) * 3600 + Conversions::LeadingInteger(timeText.mid(3, 2)) * 60);
    }
    return when;
}

std::optional<Version> ControlUnitVersion(const QString &reply)
{
    const qsizetype cpu = reply.indexOf(QStringLiteral("CPU"));
    const qsizetype point = cpu < 0 ? -1 : reply.indexOf(u'.', cpu);
    // Digits on both sides, or it is no version: a garbled reply must not read as 0.0.
    if (point < 0 || !AllDigits(reply.mid(point - 1, 1)) || !AllDigits(reply.mid(point + 1, 1)))
        return std::nullopt;
    // One digit before the point and up to two after it: "CPU 3.05" gives 3 and 5.
    return Version{Conversions::LeadingNumber(reply.mid(point - 1, 1)), Conversions::LeadingNumber(reply.mid(point + 1, 2))};
}

GpsReport GpsStatus(const QString &reply)
{
    QString text = reply;
    const qsizetype summary = reply.indexOf(QStringLiteral("Test Summary"), 0, Qt::CaseInsensitive);
    if (summary >= 0) {
        // The text ends after the first " mph" past the summary, 4 being the length of that mark.
        // Without it the whole reply is kept.
        const qsizetype mph = reply.indexOf(QStringLiteral(" mph"), summary, Qt::CaseInsensitive);
        if (mph >= 0)
            text = reply.mid(summary, mph + 4 - summary);
    }
    const QString label = QStringLiteral("Test Summary: ");
    const qsizetype status = text.indexOf(label, 0, Qt::CaseInsensitive);
    return {TextHelpers::LfToCrLf(TextHelpers::RemoveStxEtx(text)),
            status >= 0 ? std::optional<QString>(text.mid(status + label.size(), 2)) : std::nullopt};
}

std::optional<Position> PositionReply(const QString &reply)
{
    const QString marker = QStringLiteral("Position : ") + Stx;
    const qsizetype start = reply.indexOf(marker);
    const qsizetype end = start < 0 ? -1 : reply.indexOf(Etx, start);
    if (end < 0)
        return std::nullopt;
    const QString fixMarker = Etx + QStringLiteral(" at ");
    const qsizetype fix = reply.indexOf(fixMarker);
    // Just the position is required; a missing course, speed or fix time comes back empty. Course
    // and speed take at most three characters and stop at an earlier ETX.
    return Position{reply.mid(start + marker.size(), end - start - marker.size()),
                    MarkedAfter(reply, QStringLiteral("Course   : ") + Stx, 3),
                    fix < 0 ? QString() : reply.mid(fix + fixMarker.size(), 12),
                    MarkedAfter(reply, QStringLiteral("Speed    : ") + Stx, 3),
                    !reply.contains(QStringLiteral("Not Valid"), Qt::CaseInsensitive)};
}
}
