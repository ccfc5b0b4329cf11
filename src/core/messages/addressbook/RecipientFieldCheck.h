#pragma once

#include "RecipientLookup.h"

#include <QString>
#include <functional>
#include <memory>

class AddressBook;
class IAddressWindows;
class IUserPrompt;
class Localisation;

// The check of the names typed into a To, Cc or Bcc field. Each name is looked up in the
// address book: a name that matches one entry becomes that entry's name as stored, one that
// matches several is chosen among them by the user (it stays as typed when the user chooses
// none), and one that matches none may be offered for adding. The questions are answered later, so the result comes through a callback; the
// objects given here must outlive the answers.
class RecipientFieldCheck
{
public:
    using Done = std::function<void(const RecipientLookup &lookup)>;
    // A name typed that matched nothing, and the name of the entry the card then stored for it.
    using Added = std::function<void(const QString &typed, const QString &name)>;

    RecipientFieldCheck(const AddressBook &book, IAddressWindows &windows, IUserPrompt *prompt, const Localisation &texts);

    // text is split at delimiter; an empty last name (a delimiter at the end) is dropped and
    // the others are trimmed. With askToAdd the first name that matches nothing is announced
    // and the address card opened for it, unless the card is already open; the name is
    // emptied when the card did not take it. done gets whether every name matched, and the
    // names. The card is stored later, if ever: added is told then, so that the name typed can
    // give way to the entry's name.
    void OfferAddToAddressBook(const QString &text, const QString &delimiter, bool askToAdd, Done done, Added added = {}) const;

private:
    struct Walk;
    static void Continue(const std::shared_ptr<Walk> &walk);

    const AddressBook &m_book;
    IAddressWindows &m_windows;
    IUserPrompt *m_prompt;
    const Localisation &m_texts;
};
