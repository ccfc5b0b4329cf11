#pragma once

#include "main_window/MessageBoxPrompt.h"

#include "addressbook/AddressCardEditor.h"

#include <QDialog>
#include <array>

class AddressBook;
class Localisation;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class cErrorQueue;

// "Address Card": one entry of the address book, new or existing. Its layout follows the
// network type chosen, each field takes only the keys its type allows, and OK stores the
// entry after the checks. It stays open beside the address book and the main window; its
// messages are its own boxes.
class AddressCard final : public QDialog
{
    Q_OBJECT

public:
    struct Services
    {
        AddressBook &book;
        const Localisation &texts;
        cErrorQueue &messages;   // the address checks that tell the main window
    };

    // mainWindow: the card stands in its middle.
    AddressCard(Services services, QWidget *mainWindow);

    // An empty e-mail entry.
    void OpenNew();
    // The entry at that place of the book; false when there is none.
    bool OpenExisting(int index);
    // A new entry for a recipient typed that matched none: an item holding "@" is the
    // address, and the name is left to the user; any other item is the name, kept as it is,
    // and the user chooses the type and types the address.
    void PrepareNewEntry(const QString &item);

    void OKButton_Click();
    void CancelButton_Click();
    void DestinationOption_Click(int index);
    void PrefixCheck_Click();
    void LocalizeForm();

signals:
    // The entry was stored; oldName is its name when the card opened, empty for a new one.
    void Stored(const QString &oldName, const QString &newName);

private:
    void BuildControls();
    void BuildKeyFilters();
    void SetAddressCardLayout(int networkType);
    void ShowFields(const AddressCardFields &fields, bool withName);
    AddressCardFields ShownFields() const;
    void ShowOpened();
    void Refuse(int messageId);

    Services m_services;
    MessageBoxPrompt m_prompt;
    AddressCardEditor m_editor;
    QWidget *m_mainWindow;
    QLabel *m_nameLabel;
    QLineEdit *m_name;
    QGroupBox *m_destinations;
    QButtonGroup *m_destinationGroup;
    std::array<QRadioButton *, 9> m_destinationOptions{};
    QLabel *m_addressLabel;
    QLineEdit *m_address;
    QGroupBox *m_format;
    QButtonGroup *m_formatGroup;
    std::array<QRadioButton *, 3> m_formatOptions{};
    QLabel *m_memberLabel;
    QLineEdit *m_memberNo;
    QCheckBox *m_prefixCheck;
    QLineEdit *m_prefix;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
