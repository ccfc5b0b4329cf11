/*
 * Converts between a line of text and an entry. Parse splits a line with Fields and turns the type
 * and presentation words into their positions in two tables; Format turns the positions back into
 * words and hands five texts to Join. Parse takes whatever it is given, while the CanHold
 * functions tell beforehand whether an entry fits a line.
 */
#include "AddressBookLine.h"

#include "text/TextHelpers.h"

#include <array>

namespace AddressBookLine
{
namespace
{
// The position in the table is the code an entry holds, so moving a name would change the type of
// entries already in use.
const std::array<QString, 9> NetworkTypeNames = {
    QStringLiteral("Email"), QStringLiteral("Telex"), QStringLiteral("Fax"), QStringLiteral("InmC"), QStringLiteral("PSTN"),
    QStringLiteral("SAC"),   QStringLiteral("DNID"),  QStringLiteral("X25"), QStringLiteral("SMS"),
};
const std::array<QString, 3> PresentationNames = {QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("8")};

template<std::size_t N>
int CodeOf(const std::array<QString, N> &names, const QString &name)
{
    const auto found = std::find(names.cbegin(), names.cend(), name);
    return found == names.cend() ? 0 : static_cast<int>(found - names.cbegin());
}

template<std::size_t N>
QString NameOf(const std::array<QString, N> &names, int code)
{
    return code >= 0 && code < static_cast<int>(N) ? names[code] : QString();
}
}

QString NetworkTypeName(int code)
{
    return NameOf(NetworkTypeNames, code);
}

int NetworkTypeFromName(const QString &name)
{
    return CodeOf(NetworkTypeNames, name);
}

QString PresentationName(int code)
{
    return NameOf(PresentationNames, code);
}

int PresentationFromName(const QString &text)
{
    return CodeOf(PresentationNames, text);
}

QStringList Fields(const QString &line)
{
    return line.split(Separator);
}

AddressBookEntry Parse(const QString &line)
{
    const QStringList fields = Fields(line);
    AddressBookEntry entry;
    // Splitting gives at least one field even for an empty line, so the first one needs no size
    // check.
    entry.Name = fields[0];
    if (fields.size() > 1)
        entry.NetworkType = NetworkTypeFromName(fields[1]);
    if (fields.size() > 2)
        entry.Presentation = PresentationFromName(fields[2]);
    if (fields.size() > 3)
        entry.Address = fields[3];
    if (fields.size() > 4)
        entry.MemberOrPrefix = fields[4];
    return entry;
}

QString Format(const AddressBookEntry &entry)
{
    return Join({entry.Name, NetworkTypeName(entry.NetworkType), PresentationName(entry.Presentation), entry.Address,
                 entry.MemberOrPrefix});
}

QString Join(const QStringList &fields)
{
    QStringList kept = fields;
    // Only one empty field is dropped: "A", "Email", "5", "", "" becomes "A:Email:5:", which Parse
    // reads back with an empty address.
    if (!kept.isEmpty() && kept.last().isEmpty())
        kept.removeLast();
    return kept.join(Separator);
}

bool CanHold(const QString &field)
{
    return std::none_of(field.cbegin(), field.cend(),
                        [](QChar c) { return c == Separator || c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

bool CanHold(const AddressBookEntry &entry)
{
    // A code outside its table has an empty name, which Parse would read back as 0, so such an
    // entry is refused.
    return !TextHelpers::TrimBlanks(entry.Name).isEmpty() && CanHold(entry.Name) && CanHold(entry.Address)
        && CanHold(entry.MemberOrPrefix) && !NetworkTypeName(entry.NetworkType).isEmpty()
        && !PresentationName(entry.Presentation).isEmpty();
}
}
