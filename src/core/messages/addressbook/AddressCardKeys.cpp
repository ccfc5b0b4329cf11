/*
 * Judges one key at a time from the state of the field passed in, and keeps nothing between calls.
 * AddressKey settles the free-text types at once; for the others it sets a general digit rule,
 * which the DNID and Inmarsat-C steps then narrow or refuse with a message.
 */
#include "AddressCardKeys.h"

#include "sending/RecipientTypes.h"

#include "text/Conversions.h"

namespace AddressCardKeys
{
namespace
{
constexpr int MaxMemberNo = 255;
constexpr int DnidLength = 5;
constexpr int InmcLength = 12;

constexpr Verdict Taken{true, 0};
constexpr Verdict Refused{false, 0};

bool IsDigit(QChar key)
{
    return key >= u'0' && key <= u'9';
}

// A character that would end a field of "address.dat" or a name of a recipient field.
bool EndsAField(QChar key)
{
    return key == u':' || key == u';' || (key != Backspace && (key.unicode() < 0x20 || key.unicode() == 0x7f));
}
}

Verdict NameKey(QChar key)
{
    return key == u'/' || EndsAField(key) ? Refused : Taken;
}

Verdict PrefixKey(QChar key)
{
    return IsDigit(key) || key == Backspace ? Taken : Refused;
}

Verdict MemberNoKey(const QString &text, QChar key)
{
    if (key == Backspace)
        return Taken;
    // The key is judged as if typed at the end: "25" takes a "5" but refuses a "6", which would
    // make 256.
    if (!IsDigit(key) || Conversions::LeadingNumber(text + key) > MaxMemberNo)
        return {false, MemberNoRange};
    return Taken;
}

bool AddressDeleteAllowed(int networkType, int caret)
{
    return networkType != Network::InmarsatC || caret > 1;
}

Verdict AddressKey(int networkType, const QString &text, int caret, bool hasSelection, QChar key)
{
    switch (networkType) {
    case Network::Email:
    case Network::SpecialAccessCode:
    case Network::Telex:
        return EndsAField(key) ? Refused : Taken;
    default:
        break;
    }

    bool accepted = true;
    if ((networkType == Network::Fax || networkType == Network::Pstn) && caret == 0)
        accepted = IsDigit(key) || key == u'+';
    else
        accepted = IsDigit(key) || key == Backspace;

    if (networkType == Network::Dnid && text.size() == DnidLength && key != Backspace)
        return {false, DnidTooLong};

    if (networkType == Network::InmarsatC) {
        // Carets 0 and 1 lie within the "58". At 2 Backspace is refused too, as it would remove
        // the "8"; from 4 on the general digit rule stands.
        if (caret <= 1)
            accepted = false;
        else if (caret == 2)
            accepted = key >= u'0' && key <= u'4';
        else if (caret == 3)
            accepted = key == u'4' || key == Backspace;
        // A selection is exempt because the key replaces it, so the number does not grow.
        if (text.size() >= InmcLength && !hasSelection && key != Backspace)
            return {false, InmcTooLong};
    }
    return accepted ? Taken : Refused;
}
}
