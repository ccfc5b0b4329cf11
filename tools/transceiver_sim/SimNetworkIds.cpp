/*
 * Answers the commands that list and switch the unit's network ids, working on the two public
 * lists the owner fills. Answer picks a listing or a switch by the exact text or prefix of the
 * command and returns nothing for other commands, so the caller can try its next handler. A switch
 * changes the enabled flag in place, which the next listing then shows.
 */
#include "SimNetworkIds.h"

#include "SimText.h"

namespace {
using SimText::Digits;
using SimText::Etx;
using SimText::Stx;
}

std::optional<QList<QByteArray>> SimNetworkIds::Answer(const QByteArray &command)
{
    if (command == "st -d")
        return DnidListing();
    // The letter at position 6 chooses on or off and the values start at position 7: "st -d
    // E1,2,3,4" enables with "1,2,3,4". DNIDs take capital letters, ENIDs small ones.
    if (command.startsWith("st -d E") || command.startsWith("st -d D"))
        return SwitchDnid(command.at(6) == 'E', command.mid(7));
    if (command == "st -g")
        return EnidListing();
    if (command.startsWith("st -g e") || command.startsWith("st -g d"))
        return SwitchEnid(command.at(6) == 'e', command.mid(7));
    return std::nullopt;
}

QByteArray SimNetworkIds::DnidLine(const Dnid &d)
{
    // The provider is cut as well as padded to 27 characters, because a longer name would push the
    // later columns out of place.
    return d.provider.leftJustified(27, ' ', true) + Digits(d.enabled ? 1 : 0, 2, ' ') + ' ' + Digits(d.les, 3, '0') +
           ' ' + Digits(d.dnid, 5, ' ') + "   " + Digits(d.member, 3, '0') + "   " + Digits(d.subAddress, 1, ' ') +
           "     " + Digits(d.channel, 1, ' ') + "  " + Digits(d.random, 1, ' ');
}

QList<QByteArray> SimNetworkIds::DnidListing() const
{
    QList<QByteArray> lines{DnidHeader};
    for (const Dnid &dnid : dnids)
        lines.append(DnidLine(dnid));
    lines.append(QByteArray::number(dnids.size()) + " DNID(s) stored");
    return lines;
}

QList<QByteArray> SimNetworkIds::EnidListing() const
{
    QList<QByteArray> lines{"EGC Network ID list"};
    for (const Enid &e : enids)
        lines.append(Stx + e.provider.leftJustified(20) + Etx + "  " + Stx + Digits(e.enid, 6, ' ') + Etx +
                     (e.enabled ? QByteArray() : QByteArray("  disabled")));
    lines.append(QByteArray::number(enids.size()) + " ENID(s) stored");
    return lines;
}

QList<QByteArray> SimNetworkIds::SwitchDnid(bool enable, const QByteArray &values)
{
    const QList<QByteArray> v = values.split(',');
    if (v.size() != 4)
        return SimText::Refused();
    for (Dnid &d : dnids)
        if (d.les == v[0].toInt() && d.dnid == v[1].toInt() && d.member == v[2].toInt() && d.subAddress == v[3].toInt()) {
            d.enabled = enable;
            // An accepted switch prints no lines, and the search ends at the first entry where the
            // four numbers match.
            return {};
        }
    return SimText::Refused();
}

QList<QByteArray> SimNetworkIds::SwitchEnid(bool enable, const QByteArray &value)
{
    bool numeric = false;
    const int number = value.toInt(&numeric);
    // Without this check, text that is no number would be read as 0 and could match an entry.
    if (!numeric)
        return SimText::Refused();
    for (Enid &e : enids)
        if (e.enid == number) {
            e.enabled = enable;
            return {};
        }
    return SimText::Refused();
}
