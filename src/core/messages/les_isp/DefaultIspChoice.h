#pragma once

#include <QString>
#include <QStringList>

struct CcBccFields;
class CConfiguration;
class CSession;
class IspList;
class SendingProviders;
class SettingsTable;

// The default e-mail service provider ("[Default ISP]"), through which e-mail and SMS go,
// chosen among the providers that have a station in the region the transceiver is in.
class DefaultIspChoice
{
public:
    struct Offer
    {
        QStringList names;     // the providers to choose from, in file order
        QString defaultName;   // the stored default, empty when it names no provider
    };

    // recipientFields: the Cc and Bcc rows, which follow the default provider.
    DefaultIspChoice(IspList &isps, SendingProviders &providers, SettingsTable &settings, CConfiguration &configuration,
                     const CSession &session, CcBccFields &recipientFields);


    // Reads "isp.dat" again and offers the providers with a station in the transceiver's
    // region, every provider while it is in none. A stored default that names no provider
    // is cleared in the settings file.
    Offer Fill();

    // Makes name the default provider and its stations the default provider's stations;
    // with setDefaultLes its stations also become the default LES of each region (the entries
    // take the whole fields, the configuration their first three characters). A name that is
    // not a provider changes no default LES.
    void Store(const QString &name, bool setDefaultLes);

private:
    IspList &m_isps;
    SendingProviders &m_providers;
    SettingsTable &m_settings;
    CConfiguration &m_configuration;
    const CSession &m_session;
    CcBccFields &m_recipientFields;
};
