#pragma once

#include "CcBccFields.h"

#include <QString>

class CConfiguration;
class IspList;
class SettingsTable;

// The sending side of the service providers: how an e-mail or SMS reaches the provider it is
// sent through, and what the default provider (the settings entry "[Default ISP]") decides
// for every send: its LES per ocean region and whether Cc and Bcc recipients can be given.
// A provider name that is not in the list gives empty answers.
class SendingProviders
{
public:
    // The network code of a provider reached by special access code, and by X.25 address.
    static constexpr quint8 SacNetworkCode = 6;
    static constexpr quint8 X25NetworkCode = 3;
    static constexpr quint8 UnknownNetworkCode = 255;

    SendingProviders(const IspList &isps, CConfiguration &configuration, SettingsTable &settings);

    // By the provider's address type, compared exactly: "SAC" 6, "X.25" 3, anything else 255.
    quint8 GetIspNetworkCode(const QString &ispName) const;
    // The special access code or X.25 address the provider is reached by.
    QString GetIspAddress(const QString &ispName) const;
    // The special access code for SMS; empty when the provider offers none.
    QString GetIspSmsSac(const QString &ispName) const;

    // The provider's LES of each ocean region becomes the default provider's LES there.
    void ApplyDefaultIsp(const QString &ispName);
    // ApplyDefaultIsp with the provider named in the settings.
    void LoadDefaultIsp();
    // Cc and Bcc can be given when the default provider has a prefix for them. Without a
    // default provider both rows are hidden and the address-book window's controls stay as
    // they are.
    void ReadDefaultIsp(CcBccFields &fields);

private:
    QString DefaultIspName();

    const IspList &m_isps;
    CConfiguration &m_configuration;
    SettingsTable &m_settings;
};
