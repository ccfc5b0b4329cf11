/*
 * Keeps the default provider in step between the settings, the sending side and, on request, the
 * default stations of the ocean regions. Fill reads the provider file again and returns what can
 * be offered; Store takes the chosen name and reads the file only when the stations are to change
 * too.
 */
#include "DefaultIspChoice.h"

#include "DefaultLesChoice.h"

#include "sending/SendingProviders.h"

#include "session/CSession.h"

#include "settings/CConfiguration.h"
#include "les_isp/IspList.h"
#include "settings/SettingsTable.h"

namespace
{
// The station elements of a provider follow one another by region: West, East, Pacific, Indian.
constexpr int LesWestElement = 2;
}

DefaultIspChoice::DefaultIspChoice(IspList &isps, SendingProviders &providers, SettingsTable &settings,
                                   CConfiguration &configuration, const CSession &session, CcBccFields &recipientFields)
    : m_isps(isps), m_providers(providers), m_settings(settings), m_configuration(configuration), m_session(session),
      m_recipientFields(recipientFields)
{
}

DefaultIspChoice::Offer DefaultIspChoice::Fill()
{
    m_isps.ReadIspFileShowingError();
    Offer offer{{}, m_settings.GetIniValue(IspList::DefaultIspEntry)};
    const quint8 ocean = m_session.CurrentOcean();
    bool defaultFound = false;
    for (const IspRecord &record : m_isps.Records()) {
        // Region 1 looks at element 3, the East station. The test for no region comes first, so no
        // element past the stations is asked for.
        if (ocean >= CConfiguration::NoOcean || !record.Element(LesWestElement + ocean).isEmpty())
            offer.names.append(record.Name);
        // Looked for among all providers, so a default without a station in this region stays
        // stored although it is not offered.
        defaultFound = defaultFound || record.Name == offer.defaultName;
    }
    if (!defaultFound)
        offer.defaultName.clear();
    m_settings.SetIniValue(IspList::DefaultIspEntry, offer.defaultName, true);
    return offer;
}

void DefaultIspChoice::Store(const QString &name, bool setDefaultLes)
{
    m_settings.SetIniValue(IspList::DefaultIspEntry, name, true);
    m_providers.ApplyDefaultIsp(name);
    if (setDefaultLes) {
        m_isps.ReadIspFileShowingError();
        const int index = m_isps.GetISPData(name);
        if (index >= 0) {
            const IspRecord &record = m_isps.Records().at(index);
            // The last argument is true for the final region alone, so the file is written once,
            // with all entries in the table.
            for (quint8 ocean = 0; ocean < CConfiguration::NoOcean; ++ocean)
                m_settings.SetIniValue(DefaultLesChoice::EntryName(ocean), record.Element(LesWestElement + ocean),
                                       ocean + 1 == CConfiguration::NoOcean);
            for (quint8 ocean = 0; ocean < CConfiguration::NoOcean; ++ocean)
                m_configuration.SetDefaultLes(ocean, record.Element(LesWestElement + ocean).left(3));
        }
    }
    // Comes last, so that the recipient fields are set from the provider that is now the default.
    m_providers.ReadDefaultIsp(m_recipientFields);
}
