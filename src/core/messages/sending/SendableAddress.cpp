/*
 * Tests addresses and numbers by their characters alone and changes nothing in them. IsSendable
 * looks for control characters before it picks the e-mail or the digit test, so that rule holds
 * for each network type.
 */
#include "SendableAddress.h"

#include "RecipientTypes.h"

#include <algorithm>

namespace
{
bool IsDigits(QStringView text)
{
    // QChar::isDigit would also take the digits of other scripts, hence the range.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool IsEmailAddress(const QString &address)
{
    const qsizetype at = address.indexOf(u'@');
    // No "@" gives -1 and a leading one 0; "a@" fails because 1 equals 2 - 1.
    if (at <= 0 || at == address.size() - 1 || address.indexOf(u'@', at + 1) >= 0)
        return false;
    return std::none_of(address.begin(), address.end(),
                        [](QChar c) { return c.isSpace() || c == u',' || c == u';' || c == u'<' || c == u'>'; });
}
}

bool SendableAddress::HasControlCharacter(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 32 || c.unicode() == 127; });
}

bool SendableAddress::IsSendable(quint8 network, const QString &address)
{
    if (HasControlCharacter(address))
        return false;
    if (network == Network::Email)
        return IsEmailAddress(address);
    // One plus is dropped: "+45" tests "45", while "+" alone leaves an empty view, which IsDigits
    // refuses.
    return IsDigits(address.startsWith(u'+') ? QStringView(address).mid(1) : QStringView(address));
}

bool SendableAddress::IsMemberOrPrefix(const QString &text)
{
    return text.isEmpty() || IsDigits(text);
}
