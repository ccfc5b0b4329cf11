#pragma once

#include "IRemoteConfiguration.h"

#include <QDateTime>
#include <QString>

class CConfiguration;
class IClock;
class UserSettings;
class cErrorQueue;

// A received text, a message or an EGC, that holds a remote-configuration packet goes to
// remote configuration instead of into a store, as long as the user allows remote
// configuration. Every step is written to "RemoteLog.txt" and the outcome is told to the user.
class RemoteConfigurationHandOff
{
public:
    struct Services
    {
        UserSettings &user;
        const CConfiguration &configuration;   // the data folder, which holds the log
        cErrorQueue &messages;
        const IClock &clock;
    };

    explicit RemoteConfigurationHandOff(Services services) : m_services(services), m_remote(&m_standIn) {}

    // Null puts the stand-in back.
    void SetRemoteConfiguration(IRemoteConfiguration *remote) { m_remote = remote ? remote : &m_standIn; }

    // Whether the text goes to remote configuration: it holds a packet and remote
    // configuration is allowed. Otherwise it is an ordinary text and is stored like one, so
    // nothing received is deleted unseen.
    bool Takes(const QString &text) const;
    // Checks the packet against the remote password at the transceiver's UTC time and, when
    // it matches, carries it out.
    void HandOff(const QString &text, const QDateTime &transceiverUtc);

private:
    Services m_services;
    StandInRemoteConfiguration m_standIn;
    IRemoteConfiguration *m_remote;
};
