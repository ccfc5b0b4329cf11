/*
 * Holds shared settings in memory, with the per-region ones in arrays of four. The arrays do not
 * check their index, so each access by region passes IsOcean first; what a bad region gives
 * differs by method: an error, nothing, an empty text, false or no change.
 */
#include "CConfiguration.h"

std::optional<RuntimeError> CConfiguration::SetDefaultLes(quint8 ocean, const QString &les)
{
    if (!IsOcean(ocean))
        return RuntimeError::FromNumber(RuntimeError::SubscriptOutOfRange);
    m_defaultLes[ocean] = les;
    return std::nullopt;
}

std::optional<QString> CConfiguration::DefaultLes(quint8 ocean) const
{
    if (!IsOcean(ocean))
        return std::nullopt;
    return m_defaultLes[ocean];
}

std::optional<RuntimeError> CConfiguration::SetDefaultISPLes(quint8 ocean, const QString &les)
{
    if (!IsOcean(ocean))
        return RuntimeError::FromNumber(RuntimeError::SubscriptOutOfRange);
    m_defaultIspLes[ocean] = les;
    return std::nullopt;
}

QString CConfiguration::DefaultISPLes(quint8 ocean) const
{
    return IsOcean(ocean) ? m_defaultIspLes[ocean] : QString();
}

qint16 CConfiguration::GetDistressGenLes(quint8 ocean) const
{
    // With region 4 asked for and 2 logged into last, the value of region 2 is returned; before
    // any login m_lastOcean is NoOcean and the result is 0.
    if (IsOcean(ocean))
        return m_distressGenLes[ocean];
    return IsOcean(m_lastOcean) ? m_distressGenLes[m_lastOcean] : 0;
}

void CConfiguration::SetDistressGenLes(quint8 ocean, qint16 les)
{
    if (IsOcean(ocean))
        m_distressGenLes[ocean] = les;
}

QString CConfiguration::AvailableLESs(quint8 ocean) const
{
    return IsOcean(ocean) ? m_availableLes[ocean] : QString();
}

bool CConfiguration::SetavailableLESs(quint8 ocean, const QString &list)
{
    if (!IsOcean(ocean))
        return false;
    m_availableLes[ocean] = list;
    return true;
}

void CConfiguration::SetLastOcean(quint8 ocean)
{
    // Once a region is set, NoOcean cannot be restored through here.
    if (IsOcean(ocean))
        m_lastOcean = ocean;
}

void CConfiguration::SetMinicSwVersion(qint16 major, qint16 minor)
{
    m_minicSwMajor = major;
    m_minicSwMinor = minor;
}

void CConfiguration::SetTcuSwVersion(qint16 major, qint16 minor)
{
    m_tcuSwMajor = major;
    m_tcuSwMinor = minor;
}

void CConfiguration::SetSlpTcuAddresses(const QStringList &addresses)
{
    // The list is never left empty, so its first element can always be read. An empty list becomes
    // one empty address with count 0, while two addresses count as 2 even if one is empty.
    m_slpTcuAddresses = addresses.isEmpty() ? QStringList{QString()} : addresses;
    const bool onlyEmpty = m_slpTcuAddresses.size() == 1 && m_slpTcuAddresses.first().isEmpty();
    m_slpTcuAddressCount = onlyEmpty ? 0 : static_cast<qint16>(m_slpTcuAddresses.size());
}
