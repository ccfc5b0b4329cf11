#pragma once

#include "RemoteConfigServices.h"

#include "remote_handoff/IRemoteConfigHandOff.h"

class CSession;
class IRemotePassword;
class UserSettings;
class cErrorQueue;

// A fetched message or EGC that holds a remote-configuration packet comes here instead of
// into a store. While the user allows remote configuration ("Settings", "AllowRemoteConfig"),
// the packet is checked against the remote password at the transceiver's UTC time and, when
// it holds, carried out. Every step is written to "RemoteLog.txt" in the data folder and the
// outcome is told to the user; while remote configuration is not allowed nothing is logged
// or told.
class RemoteConfigHandOff final : public IRemoteConfigHandOff
{
public:
    // What the hand-off itself reads: the user's choice, the remote password, the
    // transceiver's clock; and where it tells the user.
    struct Services
    {
        const UserSettings &user;
        const IRemotePassword &password;
        const CSession &session;
        cErrorQueue &messages;
    };

    RemoteConfigHandOff(Services services, RemoteConfigServices commands) : m_services(services), m_commands(commands) {}

    bool ExistConfig(const QString &text) const override;
    bool HandOff(const QString &text, const PacketOrigin &origin) override;

    static inline const QString LogFileName = QStringLiteral("RemoteLog.txt");

private:
    bool Allowed() const;

    Services m_services;
    RemoteConfigServices m_commands;
};
