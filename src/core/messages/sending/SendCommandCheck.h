#pragma once

#include <QString>

class CConfiguration;
class MobileStatusField;
class SettingsTable;

// What the send command finds before the editor's message may go on to the send dialog.
struct SendCommandState
{
    QString statusText;         // the link status label as shown
    int linkStatus = 0;         // its status number
    quint8 lastOcean = 4;       // 0..3, 4 none
    QString defaultLes;         // the ocean region's "[Default LES ...]" entry
    QString defaultIspLes;      // the default provider's LES in that region
    quint8 priority = 0;        // 1 in the distress editor
    bool transmitPasswordSet = false;

    static SendCommandState Read(const MobileStatusField &mobileStatus, const CConfiguration &configuration,
                                 SettingsTable &settings, quint8 priority, bool transmitPasswordSet);
};

// The send command's checks in their order; the first that refuses decides.
enum class SendCommandVerdict
{
    NoOceanRegion,          // no status shown yet, or no ocean region
    NotConnected,           // the transceiver does not answer
    DistressInProgress,     // a distress alert, or its test, is being sent
    LinkTestInProgress,
    NoDefaultLesOrIsp,      // the region has no default LES, or (not at distress) no provider
    AskTransmitPassword,
    Send
};

// A distress-priority message is one telex through the region's default LES: it needs no
// provider and never asks for the transmit password.
SendCommandVerdict CheckSendCommand(const SendCommandState &state);
