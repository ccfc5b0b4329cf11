/*
 * Takes a snapshot of the link status, the ocean region and the settings, then decides from that
 * snapshot alone. Read does the looking up and CheckSendCommand needs nothing but the state, so
 * the rules can be tried with any values.
 */
#include "SendCommandCheck.h"

#include "les_isp/DefaultLesChoice.h"

#include "status/MobileStatusField.h"

#include "settings/CConfiguration.h"
#include "settings/SettingsTable.h"

namespace
{
// Status numbers as MobileStatusField::Status gives them; a number not named here does not stop
// the send.
enum LinkStatus
{
    NotConnected = 0,
    SendingDistress = 1,
    LinkTest = 2,
    SendingDistressTest = 6
};

constexpr quint8 DistressPriority = 1;
const QString NoLes = QStringLiteral("000");
}

SendCommandState SendCommandState::Read(const MobileStatusField &mobileStatus, const CConfiguration &configuration,
                                        SettingsTable &settings, quint8 priority, bool transmitPasswordSet)
{
    SendCommandState state;
    state.statusText = mobileStatus.Text();
    state.linkStatus = mobileStatus.Status();
    state.lastOcean = configuration.LastOcean();
    // Without a region both LES texts stay empty, which does no harm: the check refuses on
    // lastOcean before it looks at them.
    if (state.lastOcean < CConfiguration::NoOcean) {
        state.defaultLes = settings.GetIniValue(DefaultLesChoice::EntryName(state.lastOcean));
        state.defaultIspLes = configuration.DefaultISPLes(state.lastOcean);
    }
    state.priority = priority;
    state.transmitPasswordSet = transmitPasswordSet;
    return state;
}

SendCommandVerdict CheckSendCommand(const SendCommandState &state)
{
    using V = SendCommandVerdict;
    if (state.statusText.isEmpty() || state.lastOcean >= CConfiguration::NoOcean)
        return V::NoOceanRegion;
    if (state.linkStatus == NotConnected)
        return V::NotConnected;
    if (state.linkStatus == SendingDistress || state.linkStatus == SendingDistressTest)
        return V::DistressInProgress;
    if (state.linkStatus == LinkTest)
        return V::LinkTestInProgress;
    const bool distress = state.priority == DistressPriority;
    const QString les = state.defaultLes.trimmed();
    // "000" counts as no LES. With "021" and no provider LES, priority 0 is refused here while
    // priority 1 goes on.
    if (les.isEmpty() || les == NoLes || (!distress && state.defaultIspLes.trimmed().isEmpty()))
        return V::NoDefaultLesOrIsp;
    // Asked last, so the password is wanted only for a message that nothing else holds back.
    if (state.transmitPasswordSet && !distress)
        return V::AskTransmitPassword;
    return V::Send;
}
