#pragma once

#include <QString>

// Where a received text came from: the transceiver's file and, when its log names them, the
// LES that delivered it and the LES's reference (for an EGC its sequence number).
struct PacketOrigin
{
    QString file;        // "IN.001", "EGC.001"
    QString les;         // three digits; empty when unknown
    QString reference;   // empty when unknown
};

// What the message and EGC fetches ask of remote configuration. A fetched text that holds a
// configuration packet is never stored, and its file is deleted on the transceiver whatever
// becomes of the packet, so it is not fetched again at every status poll.
class IRemoteConfigHandOff
{
public:
    virtual ~IRemoteConfigHandOff() = default;
    // Whether the text holds a packet: the start marker and, after it, the end marker followed
    // by CR LF.
    virtual bool ExistConfig(const QString &text) const = 0;
    // Checks the packet and, when its password holds, carries out its commands; the steps go
    // to "RemoteLog.txt" and the outcome to the user. Nothing happens while the user does not
    // allow remote configuration. True when the packet was decoded: the electronic forms may
    // then have changed.
    virtual bool HandOff(const QString &text, const PacketOrigin &origin) = 0;
};
