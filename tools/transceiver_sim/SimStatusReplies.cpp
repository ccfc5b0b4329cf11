/*
 * Turns the unit's identity, status and a given time into the text lines of the query commands.
 * The methods only read, so their replies depend on the state the caller holds at the moment of
 * the call. Small helpers keep the layout uniform: Row pads a label and its value to fixed widths,
 * and Marked frames a value with the control characters that parsers look for.
 */
#include "SimStatusReplies.h"

#include "SimText.h"

namespace {
using SimText::Etx;
using SimText::Stx;

QByteArray Marked(const QByteArray &value)
{
    return Stx + value + Etx;
}

QByteArray YesNo(bool value)
{
    return value ? "yes" : "no";
}

// The status report is a fixed-width table: the program reads some values as a fixed
// number of characters after the colon, so each value is padded with blanks.
QByteArray Row(const char *label, const QByteArray &value)
{
    // The label fills 17 characters, the separator 2 and the value 24, so a row is 43 characters
    // long. Longer text is not cut and makes the row longer.
    return QByteArray(label).leftJustified(17) + ": " + value.leftJustified(24);
}
}

// Identity and status are kept as references and must outlive this object; the time is copied.
SimStatusReplies::SimStatusReplies(const TransceiverIdentity &identity, const TransceiverStatus &status, const QDateTime &now)
    : m_identity(identity), m_status(status), m_now(now)
{
}

QList<QByteArray> SimStatusReplies::SoftwareVersion() const
{
    return {m_identity.softwareTitle + " version " + m_identity.softwareVersion};
}

QList<QByteArray> SimStatusReplies::Identity() const
{
    return {"Terminal type    : " + m_identity.model, "Terminal class   : " + m_identity.terminalClass,
            "Mobile number    : " + m_identity.mobileNumber};
}

QList<QByteArray> SimStatusReplies::Status() const
{
    return {Row("Software version", m_identity.softwareVersion),
            Row("Synchronization", YesNo(m_status.synchronized)),
            Row("TDM origin", QByteArray::number(m_status.tdmOrigin)),
            Row("Logged in", YesNo(m_status.loggedIn)),
            Row("Current protocol", m_status.protocol),
            Row("Current channel", m_status.channel),
            Row("Preferred ocean", m_status.preferredOcean),
            Row("Serial no", m_identity.serialNumber),
            Row("Mobile no", m_identity.mobileNumber)};
}

QList<QByteArray> SimStatusReplies::SignalStrength() const
{
    return {"Signal strength  : " + Marked(QByteArray::number(m_status.signalStrength))};
}

QList<QByteArray> SimStatusReplies::LesList() const
{
    QList<QByteArray> lines;
    // The ids are printed here as they are stored, leading zeros included, unlike in LesServices.
    for (const QByteArray &id : m_status.lesIds)
        lines.append("LES id " + Marked(id));
    return lines;
}

// One block per station, headed by its id without leading zeros right-aligned in three
// characters, each block closed by an empty line.
QList<QByteArray> SimStatusReplies::LesServices() const
{
    QList<QByteArray> lines;
    for (const QByteArray &id : m_status.lesIds) {
        // The number conversion drops the zeros: "001" becomes 1 and is printed as two blanks and
        // "1".
        lines.append("LES id " + Marked(QByteArray::number(id.toInt()).rightJustified(3, ' ')));
        lines.append("  Status   : " + Marked("Operational"));
        // The lookup uses the id as stored, zeros included, not the shortened form of the heading.
        // A station without an entry gets the default list.
        lines.append("  Services : " + Marked(m_status.lesServices.value(id, "Telex Fax E-mail")));
        lines.append(QByteArray());
    }
    return lines;
}

QList<QByteArray> SimStatusReplies::UtcTime() const
{
    // No time zone conversion happens here, so the caller has to pass a time that is already UTC.
    return {m_now.toString(QStringLiteral("yy-MM-dd  hh:mm:ss")).toLatin1()};
}

QList<QByteArray> SimStatusReplies::Position() const
{
    const auto three = [](int n) { return QByteArray::number(n).rightJustified(3, '0'); };
    QList<QByteArray> lines{
        "Position : " + Marked(m_status.position) + " at " + m_now.toString(QStringLiteral("hh:mm:ss")).toLatin1() + " UTC",
        "Course   : " + Marked(three(m_status.course)) + " degrees",
        "Speed    : " + Marked(three(m_status.speed)) + " knots"};
    // An invalid position is still printed above with its course and speed; this extra line is
    // what tells it apart.
    if (!m_status.positionValid)
        lines.append("Position status : Not Valid");
    return lines;
}

QList<QByteArray> SimStatusReplies::GpsTest() const
{
    return {"GPS receiver self test", "Test Summary: " + m_status.gpsStatus, "Satellites in use : 7",
            "Speed over ground : " + QByteArray::number(m_status.speed) + " mph"};
}

QList<QByteArray> SimStatusReplies::ControlUnitVersion() const
{
    return {"Control unit CPU software " + m_identity.controlUnitVersion};
}

QList<QByteArray> SimStatusReplies::DistressQuery() const
{
    // The test mode being on is what makes the reply say "disabled".
    return {m_status.distressTestMode ? "Distress functionality disabled" : "Distress functionality enabled"};
}

// The results of the last link test, with the time it ran and a line after it.
QList<QByteArray> SimStatusReplies::LinkTestResults() const
{
    // The time of the last test doubles as the sign that one has run; until it is set there is
    // nothing to show.
    if (!m_status.linkTestAt.isValid())
        return {"No test results available"};
    // The frame characters count towards the padding: "Passed" with its two marks is 8 characters
    // and gets 16 blanks.
    return {"Latest Link Test results",
            Row("Test result", Marked("Passed")),
            Row("Signal strength", Marked(QByteArray::number(m_status.signalStrength))),
            Row("Test at UTC", Marked(m_status.linkTestAt.toString(QStringLiteral("yy-MM-dd hh:mm")).toLatin1())),
            Row("LES", Marked(QByteArray::number(m_status.tdmOrigin)))};
}
