/*
 * Opens the address windows and carries recipient names between them and the main window's fields.
 * ChooseAddresses splits the field texts into lists for the book, and the book's OK signal brings
 * them back as text. The windows delete themselves or are released on closing, and the QPointers
 * then turn null, so the next request builds a new one. The book and the typed-name check share a
 * single card, and m_newEntrySaved tells whether someone waits for its result.
 */
#include "AddressBookWindows.h"

#include "AddressBookForm.h"
#include "AddressCard.h"
#include "AddressListForm.h"

#include "main_menus/MainMenus.h"
#include "ui_support/cShowModal.h"

#include "addressbook/AddressBook.h"
#include "addressbook/RecipientFieldText.h"
#include "addressbook/SplitList.h"
#include "sending/RecipientTypes.h"

#include "text/TextHelpers.h"

#include <QLineEdit>
#include <QPushButton>
#include <utility>

namespace
{
constexpr int ContactsHotListId = 2014;
// Indexed by recipient kind, so the order must stay To, Cc, Bcc.
const char *const FieldNames[] = {"ToFieldText", "CCFieldText", "BccFieldText"};
const QString Separator = QStringLiteral(";");

// The names of a recipient field, trimmed, without the empty ones.
QStringList NamesOf(const QLineEdit *field)
{
    QStringList names;
    // A main window without this field counts as having no recipients in it.
    if (!field)
        return names;
    for (const QString &name : SplitList(field->text(), Separator))
        if (const QString trimmed = TextHelpers::TrimBlanks(name); !trimmed.isEmpty())
            names.append(trimmed);
    return names;
}
}

AddressBookWindows::AddressBookWindows(Services services, QWidget *mainWindow)
    : QObject(mainWindow), m_services(std::move(services)), m_mainWindow(mainWindow)
{
    // A button that the main window does not have is passed over without an error.
    const auto onClick = [this](const char *button, const std::function<void()> &click) {
        if (auto *found = m_mainWindow->findChild<QPushButton *>(QLatin1String(button)))
            connect(found, &QPushButton::clicked, this, click);
    };
    onClick("AddrbookButton", [this] { AddrbookButton_Click(); });
    onClick("ToButton", [this] { ChooseAddresses(RecipientKind::To); });
    onClick("CCButton", [this] { ChooseAddresses(RecipientKind::Cc); });
    onClick("BccButton", [this] { ChooseAddresses(RecipientKind::Bcc); });
}

AddressBookForm *AddressBookWindows::BookWindow() const
{
    return m_book;
}

AddressCard *AddressBookWindows::CardWindow() const
{
    return m_card;
}

AddressListForm *AddressBookWindows::ChooserWindow() const
{
    return m_chooser;
}

void AddressBookWindows::SetMenuHandlers(MainMenus &menus)
{
    menus.SetHandler(QStringLiteral("mnuContacts"), [this] { AddrbookButton_Click(); });
}

// kind must be 0, 1 or 2, as it indexes FieldNames directly. The result is null when the main
// window has no such field, and callers test for that.
QLineEdit *AddressBookWindows::Field(quint8 kind) const
{
    return m_mainWindow->findChild<QLineEdit *>(QLatin1String(FieldNames[kind]));
}

void AddressBookWindows::ChooseAddresses(quint8 field)
{
    if (m_services.changeToEditor)
        m_services.changeToEditor();
    // The signals are connected only when a book is created, so calling this for an open book does
    // not make the handlers run twice.
    if (!m_book) {
        m_book = new AddressBookForm({m_services.book, m_services.texts}, m_mainWindow);
        connect(m_book, &AddressBookForm::NewEntryRequested, this, [this] {
            // The card now serves the book. A callback still waiting for a typed recipient would
            // otherwise be told the name of an unrelated entry.
            m_newEntrySaved = {};
            Card().OpenNew();
        });
        connect(m_book, &AddressBookForm::PropertiesRequested, this, [this](int index) {
            m_newEntrySaved = {};
            Card().OpenExisting(index);
        });
        connect(m_book, &AddressBookForm::RecipientsChosen, this, [this](const AddressBookForm::Recipients &chosen) {
            for (quint8 kind = 0; kind < chosen.size(); ++kind)
                if (QLineEdit *recipients = Field(kind))
                    recipients->setText(RecipientFieldText(chosen[kind]));
            if (m_services.changeToEditor)
                m_services.changeToEditor();
        });
    }
    // Without this callback the Cc and Bcc lists stay as they are.
    if (m_services.readDefaultIsp) {
        const CcBccFields allowed = m_services.readDefaultIsp();
        m_book->SetCcBccEnabled(allowed.AddressBookCcEnabled, allowed.AddressBookBccEnabled);
    }
    // Must come before Fill, which shows the entries held in memory. Fill also replaces the lists
    // of a book that is already open with the names now in the fields.
    m_services.book.ReadAddressBookFile();
    m_book->Fill(field, {NamesOf(Field(RecipientKind::To)), NamesOf(Field(RecipientKind::Cc)), NamesOf(Field(RecipientKind::Bcc))});
    m_book->show();
    m_book->raise();
    m_book->activateWindow();
}

void AddressBookWindows::AddrbookButton_Click()
{
    ChooseAddresses(RecipientKind::To);
    if (m_services.countUse)
        m_services.countUse(ContactsHotListId, 0);
}

void AddressBookWindows::AddToOpenBook(quint8 kind, const QStringList &names)
{
    if (m_book)
        m_book->AppendRecipients(kind, names);
}

void AddressBookWindows::RenameInOpenBook(quint8 kind, const QString &typed, const QString &name)
{
    if (m_book)
        m_book->RenameRecipient(kind, typed, name);
}

// Creates the card on first use and after each closing. Its Stored signal is connected here once
// per card.
AddressCard &AddressBookWindows::Card()
{
    if (!m_card) {
        m_card = new AddressCard({m_services.book, m_services.texts, m_services.messages}, m_mainWindow);
        connect(m_card, &AddressCard::Stored, this, [this](const QString &oldName, const QString &newName) {
            if (m_book)
                m_book->EntryStored(oldName, newName);
            // The callback is taken out before it is called, so it runs at most once. It runs only
            // when there was no old name: storing "Ann" as "Anna" discards it without a call.
            if (const Saved saved = std::exchange(m_newEntrySaved, {}); saved && oldName.isEmpty())
                saved(newName);
        });
    }
    return *m_card;
}

bool AddressBookWindows::PrepareNewEntry(const QString &item)
{
    m_newEntrySaved = {};
    Card().PrepareNewEntry(item);
    return true;
}

bool AddressBookWindows::AddressListVisible() const
{
    return m_chooser && m_chooser->isVisible();
}

void AddressBookWindows::ChooseAddress(const QString &typed, const QStringList &candidates, Chosen chosen)
{
    auto *chooser = new AddressListForm(m_services.texts, typed, candidates, m_mainWindow);
    m_chooser = chooser;
    // The chooser may be gone by the time the callback runs. That counts as no choice, and the
    // caller is still told.
    QPointer<AddressListForm> shown(chooser);
    cShowModal::ShowModal(chooser, m_mainWindow, [shown, chosen = std::move(chosen)] {
        const std::optional<QString> choice = shown ? shown->Choice() : std::nullopt;
        if (shown)
            shown->deleteLater();
        if (chosen)
            chosen(choice);
    });
}

bool AddressBookWindows::AddressCardVisible() const
{
    return m_card && m_card->isVisible();
}

bool AddressBookWindows::AddressCardForNewEntry(const QString &text, Saved saved)
{
    const bool kept = PrepareNewEntry(text);
    // Set after PrepareNewEntry, which empties the callback; in the opposite order the caller
    // would never hear of the stored entry.
    m_newEntrySaved = std::move(saved);
    return kept;
}
