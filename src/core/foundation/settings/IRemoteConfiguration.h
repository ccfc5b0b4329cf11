#pragma once

#include <QDateTime>
#include <QString>

class ILog;

// Remote configuration as a received text may carry it: a packet between a start and an end
// marker, protected by a password digest that depends on the transceiver's UTC time.
class IRemoteConfiguration
{
public:
    struct Outcome
    {
        bool passwordOk = false;
        bool processed = false;   // every command of the packet was carried out
    };

    virtual ~IRemoteConfiguration() = default;
    // Whether text holds a complete packet.
    virtual bool ExistConfig(const QString &text) const = 0;
    // Decodes the packet, tests its digest against password at transceiverUtc and, when it
    // matches, carries out its commands. Every step is written to log.
    virtual Outcome DecodeAndProcess(const QString &text, const QString &password, const QDateTime &transceiverUtc, ILog &log) = 0;
};

// As long as remote configuration is not part of the program no text counts as a packet, so
// every received message is stored and shown.
class StandInRemoteConfiguration final : public IRemoteConfiguration
{
public:
    bool ExistConfig(const QString &) const override { return false; }
    Outcome DecodeAndProcess(const QString &, const QString &, const QDateTime &, ILog &) override { return {}; }
};
