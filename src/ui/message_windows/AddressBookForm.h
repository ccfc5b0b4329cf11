#pragma once

#include "main_window/MessageBoxPrompt.h"

#include <QDialog>
#include <QStringList>
#include <array>

class AddressBook;
class Localisation;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// "Address Book": every entry of the book beside the To, Cc and Bcc recipients of the
// message being written. Names move into the recipient lists with the To, Cc and Bcc
// buttons; New and Properties open the address card, Delete removes an entry (after a
// question) or a recipient. OK hands the three lists back; the window stays open beside the
// main window until OK, Cancel or its close box.
class AddressBookForm final : public QDialog
{
    Q_OBJECT

public:
    struct Services
    {
        AddressBook &book;
        const Localisation &texts;
    };
    using Recipients = std::array<QStringList, 3>;   // To, Cc, Bcc

    // mainWindow: the window stands in its middle.
    AddressBookForm(Services services, QWidget *mainWindow);

    // The entries of the book and the recipients given; field (To, Cc or Bcc) is the list
    // that a double-click on an entry adds to.
    void Fill(quint8 field, const Recipients &recipients);
    // Whether the service provider lets the user give Cc and Bcc recipients.
    void SetCcBccEnabled(bool cc, bool bcc);
    Recipients Chosen() const;
    // Names resolved in the main window's Cc or Bcc field join that list.
    void AppendRecipients(quint8 kind, const QStringList &names);
    // Every recipient of that list named oldName is named newName.
    void RenameRecipient(quint8 kind, const QString &oldName, const QString &newName);
    // The address card stored an entry: the entries are shown anew, and a renamed entry's
    // old name is replaced in every list.
    void EntryStored(const QString &oldName, const QString &newName);
    void RenameInAddressLists(const QString &newName, const QString &oldName);

    // The To, Cc and Bcc buttons add the entry selected to their list; a double-click adds it
    // to the list of the field the book was opened for.
    void AddSelectedEntry(quint8 kind);
    void List1_DblClick();
    void DeleteButton_Click();
    void PropertiesButton_Click();
    void ShowProperties(const QString &name);
    void OKButton_Click();
    void CancelButton_Click();
    void LocalizeForm();

signals:
    void NewEntryRequested();
    // The card is to open for the entry at that place of the book.
    void PropertiesRequested(int index);
    // OK: the recipients for the main window's fields.
    void RecipientsChosen(const AddressBookForm::Recipients &recipients);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
    void ShowEntries(int selectIndex);
    void DeleteEntry(int row, int index, const QString &name);
    void RemoveSelectedRecipient(QListWidget *list);
    void SelectOnly(QListWidget *list);
    void EnableEntryButtons();
    QListWidgetItem *Selected(QListWidget *list) const;

    Services m_services;
    MessageBoxPrompt m_prompt;
    quint8 m_field = 0;
    QListWidget *m_entries;
    std::array<QListWidget *, 3> m_recipients{};
    std::array<QLabel *, 4> m_labels{};
    std::array<QPushButton *, 3> m_addButtons{};
    QPushButton *m_new;
    QPushButton *m_properties;
    QPushButton *m_delete;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
