/*
 * Finds the letters a 5-bit or 7-bit transmission cannot carry and the entries they concern. The
 * message's own letters are gathered once; the walk through the matrix then adds those of each
 * entry's address.
 */
#include "SevenBitCheck.h"

#include "RecipientTypes.h"

#include "addressbook/AddressBook.h"

#include "l10n/UnstorableText.h"

namespace
{
QString BeyondSevenBits(const QString &text)
{
    QString found;
    for (const QChar c : text)
        if (c.unicode() > 127)
            found += c;
    return found;
}
}

std::optional<SevenBitRefusal> SevenBitCheck(const RecipientMatrix &names, const AddressBook &book, const QString &subject,
                                             const QString &text)
{
    const QString inMessage = BeyondSevenBits(subject + text);
    QString letters = inMessage;
    SevenBitRefusal refusal;
    for (int network = 0; network < RecipientMatrix::NetworkTypes; ++network)
        for (int presentation : {Presentation::FiveBit, Presentation::SevenBit})
            for (int kind = 0; kind < RecipientMatrix::Kinds; ++kind)
                for (const QString &name : names.Cell(network, presentation, kind).split(u';', Qt::SkipEmptyParts)) {
                    const std::optional<AddressBookEntry> entry = book.EntryNamed(name);
                    // A name the book does not know adds no letters, but is still listed when the
                    // message itself has some.
                    const QString inAddress = entry ? BeyondSevenBits(entry->Address + entry->MemberOrPrefix) : QString();
                    // With a plain message only entries whose own address holds such a letter are
                    // named. An entry found in two cells is named once.
                    if ((inMessage.isEmpty() && inAddress.isEmpty()) || refusal.names.contains(name))
                        continue;
                    refusal.names.append(name);
                    letters += inAddress;
                }
    // The names decide, not the letters: a Cyrillic message without 5-bit or 7-bit recipients is
    // not refused.
    if (refusal.names.isEmpty())
        return std::nullopt;
    refusal.letters = UnstorableText::LetterList(letters);
    return refusal;
}
