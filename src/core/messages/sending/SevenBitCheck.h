#pragma once

#include "RecipientMatrix.h"

#include <QString>
#include <QStringList>
#include <optional>

class AddressBook;

// The address book sends to some entries in 5-bit (ITA2) or 7-bit (IA5) presentation, which
// carries no character beyond 7 bits: a letter beyond them (Cyrillic, an accent) would reach
// the addressee garbled while the sent items showed the message sent.
struct SevenBitRefusal
{
    QString letters;     // each once, blanks between
    QStringList names;   // the entries sent to in 5 or 7 bits, in matrix order
};

// The characters of text beyond 7 bits, in their order.
QString BeyondSevenBits(const QString &text);

// What of the message such a presentation cannot carry: its subject and text, and the
// entries' addresses. Nothing when every letter fits or no entry is sent so. A distress
// message is never held by this check: it goes in 7-bit telex whatever it holds, since a
// letter reaching the rescue centre garbled costs less than a distress message not sent.
std::optional<SevenBitRefusal> SevenBitCheck(const RecipientMatrix &names, const AddressBook &book, const QString &subject,
                                             const QString &text);
