#pragma once

#include <QList>
#include <QString>
#include <array>

// One command of a remote-configuration packet: a name and up to six parameters.
struct RemoteConfigCommand
{
    static constexpr int MaxParams = 6;

    QString Name;                             // as it stands in the packet
    std::array<QString, MaxParams> Params;    // unescaped; unused slots empty
    quint8 ParamCount = 0;
    bool Valid = false;                       // one of the seven names; set after the password check
};

// A decoded remote-configuration packet, handed from the decoder to the command processor.
struct RemoteConfigPacket
{
    static constexpr int MaxCommands = 255;

    QString StartMarker;
    QString Password;                         // the digest field as it stands
    bool PasswordOK = false;
    // The sender wrote something the format does not allow (a seventh parameter, a 256th
    // command, a command without its end): none of its commands is kept.
    bool Malformed = false;
    QList<RemoteConfigCommand> Commands;
    QString EndMarker;
    QString Body;                             // everything after the CR LF that ends the end marker
};
