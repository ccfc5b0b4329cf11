#pragma once

#include <QString>

class CSession;

// Which transceiver answers, learnt from its "st -v" and "st -i" replies. Only fixed texts
// anywhere in a reply count, never their line or column, since the models lay their
// replies out differently.
namespace TransceiverIdentification
{
// "st -v": a 6410 A/B unit calls its software "Inmarsat-C Software". The status burst asks
// "st -v" before "st -i", so DecodeIdentity sees this answer.
void ParseSoftwareVersion(const QString &reply, CSession &session);

// "st -i": mobile class, product family, model code and distress class. Each rule that
// matches overwrites what an earlier one set, so the most specific text wins ("6450SD"
// after "6450S"); a reply that matches nothing leaves the identity as it was.
void DecodeIdentity(const QString &reply, CSession &session);
}
