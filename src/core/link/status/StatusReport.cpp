/*
 * Turns the text of a status report into optional values, and translates ocean numbers and
 * protocol names into link status numbers. Parse makes a separate search from the start of the
 * reply for each label, so the order of the rows does not matter to it. It lowers the protocol
 * text because ProtocolStatus and IsDistress compare with lower-case names letter for letter. No
 * state passes between calls; the one static object is a constant lookup table.
 */
#include "StatusReport.h"

#include "text/Conversions.h"
#include "text/TextHelpers.h"

#include <QHash>

namespace
{
// Where the value of a label begins: after the first ":" at or after the label.
std::optional<qsizetype> ValueStart(const QString &reply, const QString &label)
{
    const qsizetype at = reply.indexOf(label, 0, Qt::CaseInsensitive);
    const qsizetype colon = at < 0 ? -1 : reply.indexOf(u':', at);
    return colon < 0 ? std::nullopt : std::optional<qsizetype>(colon + 1);
}

// length characters of the value, blanks trimmed.
std::optional<QString> Value(const QString &reply, const QString &label, int length)
{
    const auto start = ValueStart(reply, label);
    return start ? std::optional<QString>(TextHelpers::TrimBlanks(reply.mid(*start, length))) : std::nullopt;
}

// The rest of the value's line. The last line may lack its LF when the prompt was cut off.
std::optional<QString> LineValue(const QString &reply, const QString &label)
{
    const auto start = ValueStart(reply, label);
    if (!start)
        return std::nullopt;
    // The LF itself is left out of the value. Without one the length is -1, which makes mid take
    // everything to the end of the reply.
    const qsizetype lf = reply.indexOf(u'\n', *start);
    return TextHelpers::TrimBlanks(reply.mid(*start, lf < 0 ? -1 : lf - *start).remove(u'\r'));
}

// The version starts two characters before its point: a blank and "2.05" give "2.05".
std::optional<QString> VersionValue(const QString &reply)
{
    const qsizetype at = reply.indexOf(QStringLiteral("version"), 0, Qt::CaseInsensitive);
    const qsizetype point = at < 0 ? -1 : reply.indexOf(u'.', at);
    if (point < 0)
        return std::nullopt;
    // Five characters from two before the point: " 2.05" is trimmed to "2.05", while "12.05" fills
    // all five. The point lies behind the word "version", so point - 2 cannot fall before the
    // start of the reply.
    return TextHelpers::TrimBlanks(reply.mid(point - 2, 5));
}
}

StatusReport StatusReport::Parse(const QString &reply)
{
    StatusReport r;
    r.version = VersionValue(reply);
    // Four characters hold a blank and "yes". Any other value gives false, which differs from the
    // unset field of a missing row.
    if (const auto v = Value(reply, QStringLiteral("Synchronization"), 4))
        r.synchronised = v->toLower() == QStringLiteral("yes");
    if (const auto v = Value(reply, QStringLiteral("TDM origin"), 4))
        r.tdmOrigin = Conversions::LeadingNumber(*v);
    if (const auto v = Value(reply, QStringLiteral("Logged in"), 4))
        r.loggedIn = v->toLower() == QStringLiteral("yes");
    // The longest name in ProtocolStatus, "sending distress test", has 21 characters, so 25 leave
    // room for it and the blank after the colon.
    if (const auto v = Value(reply, QStringLiteral("Current protocol"), 25))
        r.protocol = v->toLower();
    if (const auto v = Value(reply, QStringLiteral("Current channel"), 4))
        r.ncsChannel = v->toLower() == QStringLiteral("ncs");
    r.serialNumber = LineValue(reply, QStringLiteral("Serial no"));
    r.mobileNumber = LineValue(reply, QStringLiteral("Mobile no"));
    if (const auto v = Value(reply, QStringLiteral("Preferred ocean"), 3))
        r.preferredOcean = v->isEmpty() ? QChar() : v->at(0);
    return r;
}

StatusReport::LinkStatus StatusReport::OceanStatus(int ocean)
{
    // Not a plain offset from WestAtlantic: region 2 is the Pacific with status 24 and region 3
    // the Indian Ocean with status 23.
    switch (ocean) {
    case 0:
        return WestAtlantic;
    case 1:
        return EastAtlantic;
    case 2:
        return PacificOcean;
    case 3:
        return IndianOcean;
    default:
        return NoOcean;
    }
}

StatusReport::LinkStatus StatusReport::ProtocolStatus(const QString &protocol, bool synchronised)
{
    static const QHash<QString, LinkStatus> statuses{
        {QStringLiteral("pending"), Pending},
        {QStringLiteral("sending distress"), SendingDistress},
        {QStringLiteral("sending distress test"), SendingDistressTest},
        {QStringLiteral("confirmation request"), ConfirmationRequest},
        {QStringLiteral("login"), LoggingIn},
        {QStringLiteral("logout"), LoggingOut},
        {QStringLiteral("changing ncs"), ChangingNcs},
        {QStringLiteral("scanning"), Scanning},
        {QStringLiteral("link test"), LinkTest},
        {QStringLiteral("transmission"), Transmission},
        {QStringLiteral("receiving"), Receiving},
        {QStringLiteral("receiving egc"), ReceivingEgc},
        {QStringLiteral("position report"), PositionReport},
        {QStringLiteral("data report"), DataReport},
        {QStringLiteral("enhanced data report"), EnhancedDataReport},
        {QStringLiteral("programmed report"), ProgrammedReport},
        {QStringLiteral("init track"), Searching},
    };
    // "free" is missing from the table because its status depends on synchronisation: Tuning
    // without it, NoChange with it.
    if (protocol == QStringLiteral("free"))
        return synchronised ? NoChange : Tuning;
    return statuses.value(protocol, NoChange);
}

bool StatusReport::IsDistress(const QString &protocol)
{
    return protocol == QStringLiteral("sending distress") || protocol == QStringLiteral("sending distress test");
}
