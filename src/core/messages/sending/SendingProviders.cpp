/*
 * Answers routing questions from a provider's list entry, whose elements are read by position, and
 * carries the default provider's values into the configuration and the Cc/Bcc fields. The default
 * provider's name is asked of the settings at each call, so a new default counts from the next
 * LoadDefaultIsp or ReadDefaultIsp. The list, configuration and settings are held by reference and
 * must outlive the object.
 */
#include "SendingProviders.h"

#include "settings/CConfiguration.h"
#include "les_isp/IspList.h"
#include "settings/SettingsTable.h"

namespace
{
enum Element
{
    LesWestElement = 2,
    CcPrefixElement = 7,
    BccPrefixElement = 8,
    AddressTypeElement = 11,
    AddressElement = 12,
    SmsSacElement = 16
};
}

SendingProviders::SendingProviders(const IspList &isps, CConfiguration &configuration, SettingsTable &settings)
    : m_isps(isps), m_configuration(configuration), m_settings(settings)
{
}

quint8 SendingProviders::GetIspNetworkCode(const QString &ispName) const
{
    const QString addressType = m_isps.GetISPElement(ispName, AddressTypeElement);
    if (addressType == QStringLiteral("SAC"))
        return SacNetworkCode;
    if (addressType == QStringLiteral("X.25"))
        return X25NetworkCode;
    return UnknownNetworkCode;
}

QString SendingProviders::GetIspAddress(const QString &ispName) const
{
    return m_isps.GetISPElement(ispName, AddressElement);
}

QString SendingProviders::GetIspSmsSac(const QString &ispName) const
{
    return m_isps.GetISPElement(ispName, SmsSacElement);
}

// The LES elements follow one another in the order of the regions: West Atlantic, East
// Atlantic, Pacific, Indian.
void SendingProviders::ApplyDefaultIsp(const QString &ispName)
{
    // Ocean 2 reads element 2 + 2 = 4, so the ocean numbers must run in the order of the list's
    // elements.
    for (quint8 ocean = 0; ocean < CConfiguration::NoOcean; ++ocean)
        m_configuration.SetDefaultISPLes(ocean, m_isps.GetISPElement(ispName, LesWestElement + ocean));
}

void SendingProviders::LoadDefaultIsp()
{
    // There is no early return for an empty name here, unlike in ReadDefaultIsp: each ocean's LES
    // is then overwritten with the list's answer.
    ApplyDefaultIsp(DefaultIspName());
}

void SendingProviders::ReadDefaultIsp(CcBccFields &fields)
{
    const QString name = DefaultIspName();
    if (name.isEmpty()) {
        fields.CcFieldVisible = false;
        fields.BCcFieldVisible = false;
        return;
    }
    fields.BCcFieldVisible = !m_isps.GetISPElement(name, BccPrefixElement).isEmpty();
    // Copies the row's flag, so it must follow the line that sets it.
    fields.AddressBookBccEnabled = fields.BCcFieldVisible;
    fields.CcFieldVisible = !m_isps.GetISPElement(name, CcPrefixElement).isEmpty();
    fields.AddressBookCcEnabled = fields.CcFieldVisible;
}

QString SendingProviders::DefaultIspName()
{
    return m_settings.GetIniValue(IspList::DefaultIspEntry);
}
