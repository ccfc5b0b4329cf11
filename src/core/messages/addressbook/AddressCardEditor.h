#pragma once

#include "AddressBookEntry.h"
#include "AddressCardEntries.h"
#include "AddressCardFields.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class AddressBook;
class IUserPrompt;
class Localisation;
class cErrorQueue;

// The work of the address card apart from its controls: the entry it was opened for, one
// working entry per network type while the user switches between types, the checks at OK,
// and the store into the address book and its file. Its messages and questions belong to
// the card; the address checks that the Inmarsat-C and DNID rules fail go to the message
// queue, as every address check does.
class AddressCardEditor final : public QObject
{
    Q_OBJECT

public:
    enum class Mode
    {
        New,
        Existing
    };

    struct Services
    {
        AddressBook &book;
        const Localisation &texts;
        cErrorQueue &messages;
        IUserPrompt *prompt;   // the card's own message boxes
    };

    explicit AddressCardEditor(Services services, QObject *parent = nullptr);

    // A new entry: every working entry as a new one of its type; the card shows e-mail.
    void OpenNew();
    // The entry at that place of the book, shown as its type; false, and nothing changed, for
    // a place outside the book.
    bool OpenExisting(int index);

    Mode CardMode() const { return m_mode; }
    // The network type whose fields the card shows.
    int ShownType() const { return m_shownType; }

    // The fields of the working entry of a type; its name comes along for the opening.
    AddressCardFields FillAddressCard(int networkType) const;
    // The fields shown go into the working entry of the type shown; the name stays.
    void ReadAddressCardFields(const AddressCardFields &shown);
    // Another destination chosen: the fields shown are kept for their type and the new
    // type's fields come back. Nothing for the type shown, or a type outside 0..8.
    std::optional<AddressCardFields> DestinationChange(int networkType, const AddressCardFields &shown);

    // The checks at OK, in order, each with its message: a name (trimmed), fields that fit
    // the file (its separators and its code page) and the recipient fields, the address by
    // its network type, and a two-digit prefix when one is given. True when the card may be
    // stored now. An e-mail address without "@" or "." asks whether to keep it: the check
    // fails now, and Yes calls passAnyway when every other check passed.
    bool ValidateAddrCardForm(const AddressCardFields &card, const std::function<void()> &passAnyway) const;
    // Checks the card and stores it: a new entry takes a name no entry has in any case, and
    // an entry renamed takes no other entry's name either. Stored or NameRefused tells what
    // came of it; nothing is told while the card stays open for a failed check.
    void CheckAndStore(const AddressCardFields &card);

signals:
    // The entry is in the book and its file written. oldName is the name it had when the
    // card opened, empty for a new entry.
    void Stored(const QString &oldName, const QString &newName);
    // The name belongs to another entry; the card stays open.
    void NameRefused();

private:
    // The entry the card's fields make; the name trimmed.
    static AddressBookEntry EntryOf(const AddressCardFields &card);
    void StoreAddressCard(const AddressCardFields &card);
    void RefuseName(const QString &name);

    Services m_services;
    Mode m_mode = Mode::New;
    AddressCardEntries m_entries;
    int m_shownType = 0;
    int m_openedIndex = -1;
    AddressBookEntry m_opened;
};
