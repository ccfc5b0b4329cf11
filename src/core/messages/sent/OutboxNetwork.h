#pragma once

#include <QString>

class Localisation;

// The network and presentation a sent-items line names ("E-Mail 7 Bit", "Telex 5 Bit",
// "Distress message", "Distress Alert"). The index keeps them in English, as every language
// reads and compares them; only where they are shown are they put in the current language.
namespace OutboxNetwork
{
// The stored text in the current language, the network's name kept as it stands; any other
// text as it is.
QString Shown(const QString &stored, const Localisation &texts);
}
