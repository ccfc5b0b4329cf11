#pragma once

#include <QtGlobal>

// How a recipient is reached: the network the LES passes the message to, the character
// width the transceiver sends it in, and the header field the recipient stands in. Plain
// numbers, as the address book and the recipient matrix count them.
namespace Network
{
enum Type : quint8
{
    Email = 0,
    Telex = 1,
    Fax = 2,
    InmarsatC = 3,
    Pstn = 4,
    SpecialAccessCode = 5,
    Dnid = 6,
    X25 = 7,
    Sms = 8
};
}

namespace Presentation
{
enum Type : quint8
{
    FiveBit = 0,
    SevenBit = 1,
    EightBit = 2
};
}

namespace RecipientKind
{
enum Type : quint8
{
    To = 0,
    Cc = 1,
    Bcc = 2
};
}
