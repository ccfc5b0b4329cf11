#pragma once

#include <QChar>
#include <QString>

// The keys the address card's fields take, by network type and caret position. A refused
// key is not typed; some refusals tell the user why, by the string id of their message.
// Backspace is passed as the character 8; the Delete key has a rule of its own.
namespace AddressCardKeys
{
inline constexpr QChar Backspace{8};

enum TextId
{
    MemberNoRange = 2586,
    DnidTooLong = 2587,
    InmcTooLong = 2588
};

struct Verdict
{
    bool accepted = true;
    int messageId = 0;   // 0: refused, or taken, without a word

    bool operator==(const Verdict &) const = default;
};

// The name takes any key but ";" (it ends a name in a recipient field), "/", ":" (it ends a
// field of "address.dat") and other control characters than Backspace.
Verdict NameKey(QChar key);
// Digits and Backspace.
Verdict PrefixKey(QChar key);
// Backspace, and digits while the number stays within 255; text is what the field holds.
Verdict MemberNoKey(const QString &text, QChar key);
// Whether the Delete key may delete at the caret: never within the first two digits of an
// Inmarsat-C number, which every mobile number begins with.
bool AddressDeleteAllowed(int networkType, int caret);
// The address field, holding text, with the caret (the start of a selection, when there is
// one). E-mail, special access codes and telex take any key but ":", ";" and control
// characters other than Backspace; fax and PSTN numbers begin with a digit or "+"; the
// others are digits. A DNID has at most 5 digits; an Inmarsat-C number keeps its "58",
// then has an ocean digit 0..4, a "4" and more digits, 12 in all.
Verdict AddressKey(int networkType, const QString &text, int caret, bool hasSelection, QChar key);
}
