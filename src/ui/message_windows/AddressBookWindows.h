#pragma once

#include "addressbook/IAddressWindows.h"
#include "sending/CcBccFields.h"

#include <QObject>
#include <QPointer>
#include <functional>

class AddressBook;
class AddressBookForm;
class AddressCard;
class AddressListForm;
class Localisation;
class MainMenus;
class QLineEdit;
class QWidget;
class cErrorQueue;

// The windows of the address book - the book, the address card and the chooser among
// matching entries - and what opens them: the main window's Contacts, To, Cc and Bcc
// buttons, the Contacts menu item, and the check of the names typed into the recipient
// fields. Each window has one instance at a time, made when it opens and released when it
// closes.
class AddressBookWindows final : public QObject, public IAddressWindows
{
    Q_OBJECT

public:
    struct Services
    {
        AddressBook &book;
        const Localisation &texts;
        cErrorQueue &messages;
        // The main window's editor view, in the mode the message has (routine or distress).
        std::function<void()> changeToEditor;
        // Whether the default service provider allows Cc and Bcc recipients.
        std::function<CcBccFields()> readDefaultIsp;
        // One use of a command for the hot list, by its caption's string id and its menu's.
        std::function<void(int itemId, int parentId)> countUse;
    };

    // mainWindow holds the recipient fields "ToFieldText", "CCFieldText" and "BccFieldText";
    // its buttons "AddrbookButton", "ToButton", "CCButton" and "BccButton" open the book.
    AddressBookWindows(Services services, QWidget *mainWindow);

    // The Contacts item of the Messaging menu.
    void SetMenuHandlers(MainMenus &menus);

    // Opens the book for one recipient field (To, Cc or Bcc): the book is read again from
    // its file, and the field's names fill its list.
    void ChooseAddresses(quint8 field);
    // The Contacts button: the book for To, counted once in the hot list.
    void AddrbookButton_Click();
    // Names resolved in the main window's Cc or Bcc field join the open book's list.
    void AddToOpenBook(quint8 kind, const QStringList &names);
    // A name typed into the main window's field of that kind gave way there to the entry its
    // card stored: the open book's list follows.
    void RenameInOpenBook(quint8 kind, const QString &typed, const QString &name);
    // The card for a new entry, filled in with a recipient typed that matched none; true.
    bool PrepareNewEntry(const QString &item);

    bool AddressListVisible() const override;
    void ChooseAddress(const QString &typed, const QStringList &candidates, Chosen chosen) override;
    bool AddressCardVisible() const override;
    bool AddressCardForNewEntry(const QString &text, Saved saved) override;

    // Null while closed.
    AddressBookForm *BookWindow() const;
    AddressCard *CardWindow() const;
    AddressListForm *ChooserWindow() const;

private:
    AddressCard &Card();
    QLineEdit *Field(quint8 kind) const;

    Services m_services;
    QWidget *m_mainWindow;
    QPointer<AddressBookForm> m_book;
    QPointer<AddressCard> m_card;
    QPointer<AddressListForm> m_chooser;
    // Told the name of the entry stored by the card opened for a recipient typed; empty when
    // the card is open for anything else.
    Saved m_newEntrySaved;
};
