/*
 * Holds the state of an address card from its opening to its storing. OpenNew or OpenExisting sets
 * up the working entries, and DestinationChange keeps the typed fields under the type being left
 * before it returns those of the new one. CheckAndStore works from the fields passed to it, not
 * from the working entries: ValidateAddrCardForm decides, then StoreAddressCard finds the place in
 * the book and signals the outcome. FillAddressCard and EntryOf convert between entry and card
 * fields in opposite directions, so their rules for member number and prefix must agree.
 */
#include "AddressCardEditor.h"

#include "AddressBook.h"
#include "AddressBookLine.h"
#include "AddressCardLayout.h"

#include "sending/RecipientTypes.h"

#include "l10n/Localisation.h"
#include "l10n/UnstorableText.h"
#include "settings/AppName.h"
#include "desktop/UserPrompt.h"
#include "text/AddressChecks.h"
#include "text/FormatMsg.h"
#include "text/TextHelpers.h"

#include <algorithm>

namespace
{
enum TextId
{
    PrefixNotTwoDigits = 2585,
    NameExists = 2589,
    NameExistsTitle = 2590,
    FieldCannotHold = 4007
};

// A text that can stand as one field of "address.dat" and as one name of a recipient field.
bool Fits(const QString &field)
{
    return AddressBookLine::CanHold(field) && !field.contains(u';');
}

bool IsTwoDigits(const QString &text)
{
    // The plain range "0" to "9" is compared because QChar::isDigit would also accept the digits
    // of other scripts.
    return text.size() == 2 && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
}

AddressCardEditor::AddressCardEditor(Services services, QObject *parent) : QObject(parent), m_services(services)
{
    OpenNew();
}

void AddressCardEditor::OpenNew()
{
    m_mode = Mode::New;
    // The entries are emptied first because ResetAddressCardEntry leaves the name alone, and a
    // name from the previous opening would otherwise remain.
    m_entries = {};
    for (int type = 0; type < AddressCardEntries::Count; ++type)
        m_entries.ResetAddressCardEntry(type);
    m_shownType = Network::Email;
    m_openedIndex = -1;
    m_opened = {};
}

bool AddressCardEditor::OpenExisting(int index)
{
    const QList<AddressBookEntry> &book = m_services.book.Entries();
    if (index < 0 || index >= book.size() || !AddressCardLayout::ForType(book[index].NetworkType))
        return false;
    // This must run before the fields below are set, since it resets the opened index and entry;
    // it also gives the other eight types their defaults.
    OpenNew();
    m_mode = Mode::Existing;
    m_openedIndex = index;
    m_opened = book[index];
    m_shownType = m_opened.NetworkType;
    m_entries.Entries()[m_shownType] = m_opened;
    return true;
}

AddressCardFields AddressCardEditor::FillAddressCard(int networkType) const
{
    const AddressBookEntry &entry = m_entries.Entries()[qBound(0, networkType, AddressCardEntries::Count - 1)];
    // The tick follows MemberOrPrefix alone, so it is also set for a DNID with a member number;
    // EntryOf ignores it for that type.
    AddressCardFields fields{entry.Name, entry.NetworkType, entry.Presentation, entry.Address, {}, !entry.MemberOrPrefix.isEmpty(), {}};
    if (entry.NetworkType == Network::Dnid)
        fields.MemberNo = entry.MemberOrPrefix;
    else if (const AddressCardLayout *layout = AddressCardLayout::ForType(entry.NetworkType); layout && layout->prefixShown)
        fields.Prefix = entry.MemberOrPrefix;
    return fields;
}

void AddressCardEditor::ReadAddressCardFields(const AddressCardFields &shown)
{
    AddressBookEntry &entry = m_entries.Entries()[m_shownType];
    AddressCardFields typed = shown;
    // EntryOf picks member number or prefix by the network type, so the type the fields were typed
    // under is forced here, whatever destination the card passes along.
    typed.NetworkType = m_shownType;
    const AddressBookEntry read = EntryOf(typed);
    entry.Address = read.Address;
    entry.NetworkType = read.NetworkType;
    entry.Presentation = read.Presentation;
    entry.MemberOrPrefix = read.MemberOrPrefix;
}

std::optional<AddressCardFields> AddressCardEditor::DestinationChange(int networkType, const AddressCardFields &shown)
{
    if (networkType == m_shownType || !AddressCardLayout::ForType(networkType))
        return std::nullopt;
    // The typed fields must be read before the shown type changes, or they would land in the new
    // type's working entry.
    ReadAddressCardFields(shown);
    m_shownType = networkType;
    return FillAddressCard(networkType);
}

AddressBookEntry AddressCardEditor::EntryOf(const AddressCardFields &card)
{
    AddressBookEntry entry{TextHelpers::TrimBlanks(card.Name), card.NetworkType, card.Presentation, card.Address, {}};
    if (card.NetworkType == Network::Dnid)
        entry.MemberOrPrefix = card.MemberNo;
    else if (const AddressCardLayout *layout = AddressCardLayout::ForType(card.NetworkType);
             layout && layout->prefixShown && card.PrefixTicked)
        entry.MemberOrPrefix = card.Prefix;
    return entry;
}

bool AddressCardEditor::ValidateAddrCardForm(const AddressCardFields &card, const std::function<void()> &passAnyway) const
{
    const Localisation &texts = m_services.texts;
    IUserPrompt *prompt = m_services.prompt;
    const AddressChecks checks(prompt, texts, m_services.messages);
    // The checks run on the same conversion that StoreAddressCard uses, so the name checked is the
    // trimmed one that gets stored, and an unticked prefix is not checked at all.
    const AddressBookEntry entry = EntryOf(card);
    QString unused;
    if (!checks.ValidateName(entry.Name, true, unused))
        return false;
    if (!Fits(entry.Name) || !Fits(entry.Address) || !Fits(entry.MemberOrPrefix)) {
        if (prompt)
            prompt->Show(texts.LoadResString(FieldCannotHold), AppName, PromptButtons::Ok);
        return false;
    }
    if (const QString refusal = UnstorableText::Refusal(texts, {entry.Name, entry.Address, entry.MemberOrPrefix},
                                                        m_services.book.FilePage());
        !refusal.isEmpty()) {
        if (prompt)
            prompt->Show(refusal, AppName, PromptButtons::Ok);
        return false;
    }

    const AddressCardLayout *layout = AddressCardLayout::ForType(card.NetworkType);
    // The prefix is judged only where EntryOf would store it. With the box ticked, "07" and an
    // empty prefix pass, while "7" and "0a" do not.
    const bool prefixPasses = !layout || !layout->prefixShown || !card.PrefixTicked || card.Prefix.isEmpty()
        || IsTwoDigits(card.Prefix);
    // The captures are copies, so the callback still works after this function has returned. The
    // prefix result is needed in it because a Yes to the e-mail question must not get round a bad
    // prefix.
    const auto keepAnyway = [prefixPasses, passAnyway] {
        if (prefixPasses && passAnyway)
            passAnyway();
    };

    bool addressPasses = true;
    // Types without a case here have no address rule of their own and pass.
    switch (card.NetworkType) {
    case Network::Email: addressPasses = checks.ValidateEmailAddress(entry.Address, true, unused, keepAnyway); break;
    case Network::Fax:
    case Network::Pstn: addressPasses = checks.AcceptAnyAddress(entry.Address, true, unused); break;
    case Network::InmarsatC: addressPasses = checks.ValidateInmcAddress(entry.Address, true, unused); break;
    case Network::Dnid: addressPasses = checks.ValidateDnid(entry.Address, true, unused); break;
    default: break;
    }

    // This comes after the address check and does not depend on it, so one press of OK can report
    // both a bad address and a bad prefix.
    if (!prefixPasses && prompt)
        prompt->Show(texts.LoadResString(PrefixNotTwoDigits), AppName, PromptButtons::Ok);
    return addressPasses && prefixPasses;
}

void AddressCardEditor::CheckAndStore(const AddressCardFields &card)
{
    // The lambda holds its own copy of the card for a later Yes; in that case the check returns
    // false, so the direct call below does not store as well.
    if (ValidateAddrCardForm(card, [this, card] { StoreAddressCard(card); }))
        StoreAddressCard(card);
}

// The entry the card was opened for is found again where it is now, so a book re-read or
// changed meanwhile never makes the card overwrite another entry; when it is gone, the card
// stores a new entry. A new entry takes the book's empty entry or a new place at its end.
void AddressCardEditor::StoreAddressCard(const AddressCardFields &card)
{
    AddressBook &book = m_services.book;
    const AddressBookEntry entry = EntryOf(card);
    int index = m_mode == Mode::Existing ? book.IndexOfEntry(m_opened, m_openedIndex) : -1;
    // When the opened entry is gone the old name stays empty, so Stored reports the card as a new
    // entry.
    const QString oldName = index >= 0 ? m_opened.Name : QString();
    if (index < 0) {
        if (book.FindAddressBookEntry(entry.Name, false) >= 0) {
            RefuseName(entry.Name);
            return;
        }
        // The name is checked before this call because the call may append an empty entry, which a
        // refusal would then leave in the table.
        index = book.FindAddressBookEntry(QString(), true);
    } else if (book.NameTakenByAnother(entry.Name, index)) {
        RefuseName(entry.Name);
        return;
    }
    book.StoreEntry(index, entry);
    book.WriteAddressBookFile();
    emit Stored(oldName, entry.Name);
}

void AddressCardEditor::RefuseName(const QString &name)
{
    if (m_services.prompt)
        m_services.prompt->Show(FormatMsg(m_services.texts.LoadResString(NameExists), {name}),
                                m_services.texts.LoadResString(NameExistsTitle), PromptButtons::Ok);
    // The signal goes out even without a prompt, so a listener learns of the refusal either way.
    emit NameRefused();
}
