/*
 * Runs the key filters of the address card over tables of field text, caret position and typed
 * key. Each filter returns a Verdict that says whether the key is taken and, if not, which message
 * to show. Functions are called directly with plain values, so no card or window is needed.
 */
#include "addressbook/AddressCardKeys.h"

#include "sending/RecipientTypes.h"

#include <gtest/gtest.h>

namespace
{
using AddressCardKeys::Backspace;
using AddressCardKeys::Verdict;

constexpr Verdict Taken{true, 0};
// A message id of 0 means the key is refused without telling the user. The three below are refused
// with a message.
constexpr Verdict Silent{false, 0};
constexpr Verdict MemberMessage{false, AddressCardKeys::MemberNoRange};
constexpr Verdict DnidMessage{false, AddressCardKeys::DnidTooLong};
constexpr Verdict InmcMessage{false, AddressCardKeys::InmcTooLong};
}

namespace AddressCardKeys
{
// GoogleTest looks for PrintTo in the namespace of the printed type, so it stands in
// AddressCardKeys and not in the unnamed namespace above.
void PrintTo(const Verdict &verdict, std::ostream *os)
{
    *os << (verdict.accepted ? "taken" : "refused") << " " << verdict.messageId;
}
}

TEST(AddressCardKeys, TheAddressFieldTakesKeysByNetworkTypeAndCaret)
{
    const struct
    {
        int type;
        const char *text;
        // Counts the characters before the caret. For Inmarsat-C it decides which rule applies: at
        // 2 the key "4" passes as an ocean digit and "5" fails, while at 3 nothing but "4" passes.
        // Backspace removes the character before the caret, so at 2 it would take the fixed "8"
        // and is refused, but at 4 it is allowed.
        int caret;
        // A selection is replaced by the typed key and so makes room: "9" is taken in a full
        // 12-digit number when something is selected, and refused with a message when nothing is.
        bool selection;
        QChar key;
        Verdict verdict;
    } cases[] = {
        // Free text, but nothing that ends a field of the file or a recipient name.
        {Network::Email, "bob", 3, false, u'@', Taken},
        {Network::Email, "bob", 3, false, u':', Silent},
        {Network::Email, "bob", 3, false, u';', Silent},
        {Network::Email, "bob", 3, false, QChar(u'\r'), Silent},
        {Network::Email, "bob", 3, false, Backspace, Taken},
        {Network::SpecialAccessCode, "", 0, false, u'x', Taken},
        {Network::Telex, "", 0, false, u'+', Taken},
        {Network::Telex, "12", 2, false, u';', Silent},
        // Fax and PSTN begin with a digit or "+", then digits.
        {Network::Fax, "", 0, false, u'+', Taken},
        {Network::Fax, "12", 0, false, Backspace, Silent},
        {Network::Pstn, "", 0, false, u'7', Taken},
        {Network::Pstn, "+4", 2, false, u'+', Silent},
        {Network::Pstn, "+4", 2, false, Backspace, Taken},
        {Network::Fax, "+4", 2, false, u'a', Silent},
        // Digits only.
        {Network::X25, "20", 2, false, u'4', Taken},
        {Network::X25, "20", 2, false, u'-', Silent},
        {Network::Sms, "47", 0, false, u'+', Silent},
        {Network::Sms, "47", 2, false, Backspace, Taken},
        // A DNID has five digits at most; Backspace still works.
        {Network::Dnid, "1234", 4, false, u'5', Taken},
        {Network::Dnid, "12345", 5, false, u'6', DnidMessage},
        {Network::Dnid, "12345", 5, false, u'x', DnidMessage},
        {Network::Dnid, "12345", 5, false, Backspace, Taken},
        {Network::Dnid, "123", 3, false, u'x', Silent},
        // Inmarsat-C keeps its "58", then an ocean digit 0..4, a "4", and 12 digits in all.
        {Network::InmarsatC, "58", 0, false, u'5', Silent},
        {Network::InmarsatC, "58", 1, false, u'8', Silent},
        {Network::InmarsatC, "58", 1, false, Backspace, Silent},
        {Network::InmarsatC, "58", 2, false, u'4', Taken},
        {Network::InmarsatC, "58", 2, false, u'5', Silent},
        {Network::InmarsatC, "58", 2, false, Backspace, Silent},
        {Network::InmarsatC, "583", 3, false, u'4', Taken},
        {Network::InmarsatC, "583", 3, false, u'3', Silent},
        {Network::InmarsatC, "5834", 3, false, Backspace, Taken},
        {Network::InmarsatC, "5834", 4, false, u'9', Taken},
        {Network::InmarsatC, "5834", 4, false, u'a', Silent},
        {Network::InmarsatC, "58341234567", 11, false, u'8', Taken},
        {Network::InmarsatC, "583412345678", 12, false, u'9', InmcMessage},
        {Network::InmarsatC, "583412345678", 12, false, Backspace, Taken},
        {Network::InmarsatC, "583412345678", 5, true, u'9', Taken},   // typed over a selection
    };
    // A full DNID is judged by length before the kind of key: "x" after "12345" brings the length
    // message, but after "123" it is refused silently.
    for (const auto &c : cases)
        EXPECT_EQ(AddressCardKeys::AddressKey(c.type, c.text, c.caret, c.selection, c.key), c.verdict)
            << c.type << " '" << c.text << "' at " << c.caret << " key " << int(c.key.unicode());
}

TEST(AddressCardKeys, DeleteNeverTakesTheFirstTwoInmarsatCDigits)
{
    // Delete removes the character after the caret, so at 0 or 1 it would take the "5" or "8". At
    // 2 it takes the third digit, which may go. Other networks have no fixed start and allow it at
    // 0.
    const struct
    {
        int type;
        int caret;
        bool allowed;
    } cases[] = {
        {Network::InmarsatC, 0, false}, {Network::InmarsatC, 1, false}, {Network::InmarsatC, 2, true},
        {Network::Fax, 0, true},        {Network::Email, 0, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AddressCardKeys::AddressDeleteAllowed(c.type, c.caret), c.allowed) << c.type << " at " << c.caret;
}

TEST(AddressCardKeys, NameMemberNumberAndPrefixKeys)
{
    // A member number may not pass 255: "25" followed by "5" is taken, but followed by "6" it
    // would be 256. A letter brings the same message there, while in the prefix it is refused
    // silently. Backspace is taken even after "999", so a number that is too large can still be
    // shortened.
    const struct
    {
        const char *field;
        const char *text;
        QChar key;
        Verdict verdict;
    } cases[] = {
        {"name", "", u'B', Taken},
        {"name", "", u' ', Taken},
        {"name", "", u';', Silent},
        {"name", "", u'/', Silent},
        {"name", "", u':', Silent},
        {"name", "", QChar(u'\n'), Silent},
        {"name", "", QChar(0x7f), Silent},
        {"name", "", Backspace, Taken},
        {"prefix", "", u'0', Taken},
        {"prefix", "", u'a', Silent},
        {"prefix", "", Backspace, Taken},
        {"member", "25", u'5', Taken},
        {"member", "25", u'6', MemberMessage},
        {"member", "", u'x', MemberMessage},
        {"member", "999", Backspace, Taken},
    };
    for (const auto &c : cases) {
        const QString field = QString::fromLatin1(c.field);
        // The name and prefix filters see just the key and not the text, so they cannot limit
        // length. The text column matters for the member number alone, which is also where a field
        // name other than these two ends up.
        const Verdict verdict = field == "name"     ? AddressCardKeys::NameKey(c.key)
                                : field == "prefix" ? AddressCardKeys::PrefixKey(c.key)
                                                    : AddressCardKeys::MemberNoKey(c.text, c.key);
        EXPECT_EQ(verdict, c.verdict) << c.field << " '" << c.text << "' key " << int(c.key.unicode());
    }
}
