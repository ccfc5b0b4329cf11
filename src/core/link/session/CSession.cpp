/*
 * Turns the texts of transceiver replies into stored numbers and hands them back as position text
 * or as an identity snapshot. The two helpers convert one part each and report failure by an empty
 * result or false; SetSwVersion and SetPos gather those failures into one return value and still
 * store the parts that did convert. Reset, which the constructor runs too, puts the fields back to
 * their start values and leaves the position to ResetPos.
 */
#include "CSession.h"

#include "text/Conversions.h"

#include <optional>

namespace
{
const QDateTime Epoch(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC);

// A numeric text as a 16-bit value; nothing when it is not numeric or too large.
std::optional<qint16> SmallNumber(const QString &text)
{
    if (!Conversions::IsNumeric(text))
        return std::nullopt;
    return Conversions::ToInteger(Conversions::LeadingNumber(text));
}

// Stores a numeric part into target; false (target unchanged) when it is no byte.
bool TakeByte(const QString &text, quint8 &target)
{
    const auto value = Conversions::IsNumeric(text) ? Conversions::ToByte(Conversions::LeadingNumber(text)) : std::nullopt;
    if (value)
        target = *value;
    return value.has_value();
}
}

void CSession::Reset()
{
    m_mesConnected = false;
    m_currentOcean = 4;
    m_currentChannel.clear();
    m_currentProtocol.clear();
    m_syncronization = false;
    m_signalStrength = 0;
    m_tdmOrigin = 0;   // not through its setter: the ocean stays "none"
    m_systemTime = Epoch;
    m_systemTimeSet = false;
    ResetPos();
    m_mobileNumber = 0;
    m_productType = 0;
    m_productModel = 0;
    m_mobileType = 0;
    m_solasType = 0;
    m_atcType = 1;
    m_swVerStr.clear();
    m_swVerInt = 0;
    m_swVerMajor = 0;
    m_swVerMinor = 0;
    m_serialNumber.clear();
    m_pcbNumber.clear();
    m_addDistressAlertToOutbox = false;
    m_distressAlertStatus = 0;
    m_processingEgcs = false;
    m_processingMsgs = false;
    m_mobileType6410AB = false;
    m_messagePriority = 0;
}

void CSession::SetTDMOrigin(int lesId)
{
    // The hundreds digit of the id gives the ocean: 144 gives 1, 321 gives 3, and an id from 1 to
    // 99 gives 0. Id 0 and ids from 400 up give 4, none.
    m_tdmOrigin = lesId;
    if (lesId == 0 || lesId >= 400)
        m_currentOcean = 4;
    else
        m_currentOcean = static_cast<quint8>(lesId < 100 ? 0 : lesId / 100);
}

bool CSession::SetSwVersion(const QString &text)
{
    // The text is stored before any part is converted, so it is the new one even when this returns
    // false. "2.05" gives 205 as the whole number, 2 as major and 5 as minor.
    m_swVerStr = text;
    bool converted = true;
    const auto take = [&converted](const QString &part, int &target) {
        // A part that is not numeric keeps its old number without counting as a failure; only a
        // numeric part that does not fit does.
        if (!Conversions::IsNumeric(part))
            return;
        if (const auto value = SmallNumber(part))
            target = *value;
        else
            converted = false;
    };
    take(QString(text).remove(u'.'), m_swVerInt);
    take(text.left(1), m_swVerMajor);
    take(text.mid(2), m_swVerMinor);
    return converted;
}

void CSession::ResetPos()
{
    // Saved first because the fresh record below sets both to 0.
    const qint16 course = m_position.Course;
    const qint16 speed = m_position.Speed;
    m_position = PositionRecord();
    m_position.Course = course;
    m_position.Speed = speed;
    // GpsStatus() is true for "OK" alone, so this text reads as no fix.
    m_gpsStatus = QStringLiteral("False");
}

bool CSession::SetPos(const QString &position, const QString &course, const QString &fixTime, const QString &speed, bool valid)
{
    bool converted = true;
    const QStringList parts = position.split(u' ');
    // The split keeps empty parts, so a doubled blank makes nine of them and clears the position.
    if (parts.size() == 8) {
        // The single & is deliberate: && would stop at the first part that fails and leave the
        // later ones unread.
        converted = TakeByte(parts[0], m_position.LatDeg) & TakeByte(parts[1], m_position.LatMin)
            & TakeByte(parts[2], m_position.LatMinFrac) & TakeByte(parts[4], m_position.LonDeg)
            & TakeByte(parts[5], m_position.LonMin) & TakeByte(parts[6], m_position.LonMinFrac);
        m_position.South = parts[3] == QStringLiteral("S");
        m_position.West = parts[7].startsWith(u'W');
    } else {
        // A wrong count is not reported as a failed conversion: the result stays true unless
        // course or speed fails below.
        ResetPos();
    }
    for (const auto &[text, target] : {std::pair{course, &m_position.Course}, std::pair{speed, &m_position.Speed}}) {
        if (!Conversions::IsNumeric(text))
            continue;
        if (const auto value = SmallNumber(text))
            *target = *value;
        else
            converted = false;
    }
    // Set after a possible ResetPos, which would otherwise wipe the fix time and the valid flag.
    m_position.FixTime = fixTime;
    m_position.Valid = valid;
    return converted;
}

QString CSession::PositionText() const
{
    const PositionRecord &p = m_position;
    // Hundredths of a minute take two digits: 41.05 written 41.5 would put the ship miles off.
    return QStringLiteral("%1,%2.%3%4 , %5,%6.%7%8")
        .arg(p.LatDeg).arg(p.LatMin).arg(p.LatMinFrac, 2, 10, QLatin1Char('0')).arg(QChar(p.South ? u'S' : u'N'))
        .arg(p.LonDeg).arg(p.LonMin).arg(p.LonMinFrac, 2, 10, QLatin1Char('0')).arg(QChar(p.West ? u'W' : u'E'));
}

bool CSession::IsOtherMobile(const IdentitySnapshot &snapshot) const
{
    // One difference is enough. The mobile number and the two types are in the snapshot but not
    // compared.
    return m_pcbNumber != snapshot.PCBNumber || m_swVerStr != snapshot.SwVerStr || m_productModel != snapshot.ProductModel;
}

IdentitySnapshot CSession::Identity() const
{
    // The values are matched by place, so their order must follow the fields of IdentitySnapshot.
    return {m_mobileNumber, m_mobileType, m_productType, m_productModel, m_swVerStr, m_pcbNumber};
}
