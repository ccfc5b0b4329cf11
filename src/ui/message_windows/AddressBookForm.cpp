/*
 * Lets the user pick entries into three recipient lists and delete entries from the book. The
 * recipient lists are working copies: Fill loads them, the buttons and keys change them, and the
 * owner sees the result when OK emits what Chosen reads. An item in the entry list carries its
 * entry's place in the book, so ShowEntries must run again after the book changes. The four lists
 * share one selection, kept by SelectOnly, and that selection decides what Delete and Properties
 * act on.
 */
#include "AddressBookForm.h"

#include "NamedControl.h"

#include "ui_support/Caption.h"
#include "ui_support/CentreOverMainWindow.h"

#include "addressbook/AddressBook.h"
#include "sending/RecipientTypes.h"

#include "l10n/Localisation.h"
#include "text/TextHelpers.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace
{
enum TextId
{
    OkCaption = 3,
    CancelCaption = 4,
    NewCaption = 1978,
    WindowCaption = 2137,
    BccButtonCaption = 2138,
    CcButtonCaption = 2139,
    PropertiesCaption = 2140,
    DeleteCaption = 2141,
    ToButtonCaption = 2142,
    BccLabelCaption = 2143,
    CcLabelCaption = 2144,
    ToLabelCaption = 2145,
    EntriesCaption = 2146,
    ErrorTitle = 2544,
    EntryNotFound = 2582,
    DeleteQuestion = 2583,
    DeleteTitle = 2584,
    QuestionMark = 5134
};

// An item's row cannot serve as its book index, because the list is sorted and leaves out unnamed
// entries; the index is stored under this role instead.
constexpr int EntryIndexRole = Qt::UserRole;

// The string ids and English texts of one recipient list's label and of the button that adds to
// it.
struct ListCaption
{
    int labelId;
    const char *label;
    int buttonId;
    const char *button;
};
// Indexed by recipient kind in step with m_recipients, m_addButtons and ButtonNames, so the rows
// must stay in the order To, Cc, Bcc.
const ListCaption RecipientCaptions[] = {{ToLabelCaption, "To: Addresses:", ToButtonCaption, "To: =>"},
                                         {CcLabelCaption, "Cc: Addresses:", CcButtonCaption, "Cc: =>"},
                                         {BccLabelCaption, "Bcc: Addresses:", BccButtonCaption, "Bcc: =>"}};
const char *const ButtonNames[] = {"ToButton", "CCButton", "BccButton"};
}

// The order matters: LocalizeForm writes to controls that BuildControls creates, the size follows
// from the captions, and centring needs the final size.
AddressBookForm::AddressBookForm(Services services, QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_services(services), m_prompt(this)
{
    setObjectName(QStringLiteral("AddressBookForm"));
    // Closing by OK, Cancel or the close box also deletes the window, so whoever keeps a pointer
    // to it needs one that notices, such as a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    BuildControls();
    connect(&services.texts, &Localisation::LanguageChanged, this, &AddressBookForm::LocalizeForm);
    LocalizeForm();
    adjustSize();
    CentreOverMainWindow(*this, mainWindow);
}

// Column 0 holds the entries, column 1 the add buttons and column 2 the recipients. Kind k takes
// rows 2k and 2k + 1, so Bcc (2) has its label in row 4 and its list in row 5. The entry list
// spans rows 1 to 5, which leaves row 6 for the buttons below.
void AddressBookForm::BuildControls()
{
    m_labels[0] = Named<QLabel>(this, QStringLiteral("Label1"));
    m_entries = Named<QListWidget>(this, QStringLiteral("List1"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(m_labels[0], 0, 0);
    grid->addWidget(m_entries, 1, 0, 5, 1);
    for (int kind = 0; kind < 3; ++kind) {
        m_labels[kind + 1] = Named<QLabel>(this, QStringLiteral("Label%1").arg(kind + 2));
        m_recipients[kind] = Named<QListWidget>(this, QStringLiteral("List%1").arg(kind + 2));
        m_addButtons[kind] = Named<QPushButton>(this, QLatin1String(ButtonNames[kind]));
        grid->addWidget(m_labels[kind + 1], kind * 2, 2);
        grid->addWidget(m_addButtons[kind], kind * 2 + 1, 1, Qt::AlignTop);
        grid->addWidget(m_recipients[kind], kind * 2 + 1, 2);
        // kind is captured by value, so each button keeps its own list after the loop has moved
        // on.
        connect(m_addButtons[kind], &QPushButton::clicked, this, [this, kind] { AddSelectedEntry(kind); });
    }
    m_new = Named<QPushButton>(this, QStringLiteral("NewEntryButton"));
    m_properties = Named<QPushButton>(this, QStringLiteral("PropertiesButton"));
    m_delete = Named<QPushButton>(this, QStringLiteral("DeleteButton"));
    m_ok = Named<QPushButton>(this, QStringLiteral("OKButton"));
    m_cancel = Named<QPushButton>(this, QStringLiteral("CancelButton"));
    m_ok->setDefault(true);
    // Both stay disabled until something is selected or the entry list gets the focus. They are
    // not disabled again afterwards, so their handlers must cope with no selection.
    m_properties->setEnabled(false);
    m_delete->setEnabled(false);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {m_new, m_properties, m_delete})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 6, 0, 1, 3);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);

    for (QListWidget *list : {m_entries, m_recipients[0], m_recipients[1], m_recipients[2]}) {
        list->installEventFilter(this);
        // Clearing a selection raises this signal too. The test ignores those calls; without it,
        // SelectOnly clearing a second list would make that list clear the one the user has just
        // selected.
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list] {
            if (Selected(list)) {
                SelectOnly(list);
                EnableEntryButtons();
            }
        });
    }
    m_entries->setMinimumHeight(240);
    connect(m_entries, &QListWidget::itemDoubleClicked, this, &AddressBookForm::List1_DblClick);
    connect(m_new, &QPushButton::clicked, this, &AddressBookForm::NewEntryRequested);
    connect(m_properties, &QPushButton::clicked, this, &AddressBookForm::PropertiesButton_Click);
    connect(m_delete, &QPushButton::clicked, this, &AddressBookForm::DeleteButton_Click);
    connect(m_ok, &QPushButton::clicked, this, &AddressBookForm::OKButton_Click);
    connect(m_cancel, &QPushButton::clicked, this, &AddressBookForm::CancelButton_Click);
}

// Runs once from the constructor and again at each language change. It touches captions only, so
// the lists and their selection survive a change of language.
void AddressBookForm::LocalizeForm()
{
    const Localisation &texts = m_services.texts;
    setWindowTitle(Caption(texts, WindowCaption, "Address Book"));
    m_labels[0]->setText(Caption(texts, EntriesCaption, "Address Book entries:"));
    for (int kind = 0; kind < 3; ++kind) {
        const ListCaption &caption = RecipientCaptions[kind];
        m_labels[kind + 1]->setText(Caption(texts, caption.labelId, caption.label));
        m_addButtons[kind]->setText(Caption(texts, caption.buttonId, caption.button));
    }
    m_new->setText(Caption(texts, NewCaption, "&New"));
    m_properties->setText(Caption(texts, PropertiesCaption, "&Properties"));
    m_delete->setText(Caption(texts, DeleteCaption, "&Delete"));
    m_ok->setText(Caption(texts, OkCaption, "&OK"));
    m_cancel->setText(Caption(texts, CancelCaption, "&Cancel"));
}

// Replaces whatever the lists held before. The entries come from the book as it is in memory, so
// the caller must have read the book first.
void AddressBookForm::Fill(quint8 field, const Recipients &recipients)
{
    m_field = field;
    // No entry has the index -1, so nothing is selected in the fresh list.
    ShowEntries(-1);
    for (int kind = 0; kind < 3; ++kind) {
        m_recipients[kind]->clear();
        m_recipients[kind]->addItems(recipients[kind]);
    }
}

// Disabling a list does not empty it: names already there are still returned by Chosen.
void AddressBookForm::SetCcBccEnabled(bool cc, bool bcc)
{
    m_addButtons[RecipientKind::Cc]->setEnabled(cc);
    m_recipients[RecipientKind::Cc]->setEnabled(cc);
    m_addButtons[RecipientKind::Bcc]->setEnabled(bcc);
    m_recipients[RecipientKind::Bcc]->setEnabled(bcc);
}

// Names come back in the order shown, and a name added twice is returned twice.
AddressBookForm::Recipients AddressBookForm::Chosen() const
{
    Recipients chosen;
    for (int kind = 0; kind < 3; ++kind)
        for (int row = 0; row < m_recipients[kind]->count(); ++row)
            chosen[kind].append(m_recipients[kind]->item(row)->text());
    return chosen;
}

void AddressBookForm::AppendRecipients(quint8 kind, const QStringList &names)
{
    // A kind outside the three lists is ignored rather than used as an array index.
    if (kind < m_recipients.size())
        m_recipients[kind]->addItems(names);
}

// The comparison is exact, including case, and an unknown kind changes nothing.
void AddressBookForm::RenameRecipient(quint8 kind, const QString &oldName, const QString &newName)
{
    if (kind >= m_recipients.size())
        return;
    QListWidget *list = m_recipients[kind];
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text() == oldName)
            list->item(row)->setText(newName);
}

// Each entry with a name, sorted without regard to case; an item knows the place of its
// entry in the book, so that two entries of one name are never taken for each other.
void AddressBookForm::ShowEntries(int selectIndex)
{
    QList<QPair<QString, int>> named;
    const QList<AddressBookEntry> &entries = m_services.book.Entries();
    // The index counts the skipped entries as well. With the names "Bob", "" and "Ann" the list
    // shows Ann with index 2 and Bob with index 0.
    for (int index = 0; index < entries.size(); ++index)
        if (!TextHelpers::TrimBlanks(entries[index].Name).isEmpty())
            named.append({entries[index].Name, index});
    // A stable sort keeps names that differ only in case in book order: "bob" at 0, "Ann" at 1 and
    // "Bob" at 2 are shown as Ann, bob, Bob.
    std::stable_sort(named.begin(), named.end(),
                     [](const auto &a, const auto &b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    // This deletes the items, so an item pointer obtained before the call must not be used after
    // it.
    m_entries->clear();
    for (const auto &[name, index] : named) {
        auto *item = new QListWidgetItem(name, m_entries);
        item->setData(EntryIndexRole, index);
        // Making the item current also selects it, which clears the other lists and enables
        // Properties and Delete through the selection signal.
        if (index == selectIndex)
            m_entries->setCurrentItem(item);
    }
}

void AddressBookForm::EntryStored(const QString &oldName, const QString &newName)
{
    // The selection is remembered by its place in the book, not by row or name, since a rename can
    // change both. The index must be read before ShowEntries deletes the item.
    const QListWidgetItem *selected = Selected(m_entries);
    ShowEntries(selected ? selected->data(EntryIndexRole).toInt() : -1);
    // An empty old name means there is no earlier name to replace in the recipient lists.
    if (!oldName.isEmpty() && oldName != newName)
        RenameInAddressLists(newName, oldName);
}

// Takes the new name first, the reverse of RenameRecipient's order, so take care when swapping one
// call for the other.
void AddressBookForm::RenameInAddressLists(const QString &newName, const QString &oldName)
{
    for (quint8 kind = 0; kind < m_recipients.size(); ++kind)
        RenameRecipient(kind, oldName, newName);
}

void AddressBookForm::List1_DblClick()
{
    // If the field given to Fill is not one of the three lists, the entry goes to To.
    AddSelectedEntry(m_field < m_recipients.size() ? m_field : quint8(RecipientKind::To));
}

// Copies the name and leaves the entry selected, so it can be added to several lists in turn.
// Nothing stops the same name being added twice.
void AddressBookForm::AddSelectedEntry(quint8 kind)
{
    const QListWidgetItem *selected = Selected(m_entries);
    if (!selected || selected->text().isEmpty() || kind >= m_recipients.size())
        return;
    m_recipients[kind]->addItem(selected->text());
    EnableEntryButtons();
}

// Deleting an entry waits for an answer, while a selected recipient is removed at once without a
// question.
void AddressBookForm::DeleteButton_Click()
{
    if (const QListWidgetItem *selected = Selected(m_entries)) {
        const int row = m_entries->row(selected);
        const int index = selected->data(EntryIndexRole).toInt();
        // A copy is kept because the answer arrives through a callback, when the item or the
        // entry's place may have changed. An index outside the book yields an empty entry here.
        const AddressBookEntry entry = m_services.book.Entries().value(index);
        const Localisation &texts = m_services.texts;
        // The question mark as the language writes it after a name (French puts a blank before it).
        const QString question = texts.LoadResString(DeleteQuestion) + selected->text() + texts.LoadResString(QuestionMark);
        m_prompt.Show(question, texts.LoadResString(DeleteTitle), PromptButtons::YesNo,
                      [this, row, index, entry](PromptAnswer answer) {
                          // The entry's place is looked up again from the copy, with the old index
                          // passed along, instead of relying on the index from before the
                          // question.
                          if (answer == PromptAnswer::Yes)
                              DeleteEntry(row, m_services.book.IndexOfEntry(entry, index), entry.Name);
                      });
    }
    for (QListWidget *list : m_recipients)
        RemoveSelectedRecipient(list);
}

// The entry asked about goes from the book and its file, and its name from the recipient
// lists, as a rename reaches them: a recipient the book no longer knows could not be sent to.
// The entry now at its row is selected, or the last when it was the last.
void AddressBookForm::DeleteEntry(int row, int index, const QString &name)
{
    // If the book does not delete the entry, neither the file nor the lists are touched.
    if (!m_services.book.DeleteAddressBookEntry(index))
        return;
    m_services.book.WriteAddressBookFile();
    // Rows are walked from the last to the first because taking an item moves those below it up.
    // The list gives up ownership in takeItem, so the item is deleted here.
    for (QListWidget *list : m_recipients)
        for (int item = list->count() - 1; item >= 0; --item)
            if (list->item(item)->text() == name)
                delete list->takeItem(item);
    // The indexes held by the items are out of date after a deletion: an entry at 5 moves to 4
    // once the one at 3 is gone.
    ShowEntries(-1);
    // With four entries and row 3 deleted, three remain and min(3, 2) selects row 2. An empty list
    // is left without a selection.
    if (m_entries->count() > 0)
        m_entries->setCurrentRow(std::min(row, m_entries->count() - 1));
}

void AddressBookForm::RemoveSelectedRecipient(QListWidget *list)
{
    QListWidgetItem *selected = Selected(list);
    if (!selected)
        return;
    // The row is read first because the item no longer exists after the next step.
    const int row = list->row(selected);
    delete list->takeItem(row);
    if (list->count() > 0)
        list->setCurrentRow(std::min(row, list->count() - 1));
}

// An entry item knows its index and is used directly. A recipient is only a name, so it goes
// through ShowProperties, which looks it up in the book.
void AddressBookForm::PropertiesButton_Click()
{
    if (const QListWidgetItem *selected = Selected(m_entries)) {
        emit PropertiesRequested(selected->data(EntryIndexRole).toInt());
        return;
    }
    for (QListWidget *list : m_recipients)
        if (const QListWidgetItem *selected = Selected(list)) {
            ShowProperties(selected->text());
            return;
        }
}

// A recipient may have been typed by hand and have no entry. A negative index then leads to a
// message and no card is requested.
void AddressBookForm::ShowProperties(const QString &name)
{
    const int index = m_services.book.FindAddressBookEntry(name, false);
    if (index >= 0) {
        emit PropertiesRequested(index);
        return;
    }
    const Localisation &texts = m_services.texts;
    m_prompt.Show(texts.LoadResString(EntryNotFound), texts.LoadResString(ErrorTitle), PromptButtons::Ok);
}

void AddressBookForm::OKButton_Click()
{
    // The lists are read and sent before accept closes the window, which also disposes of them.
    emit RecipientsChosen(Chosen());
    accept();
}

// Drops the changes to the recipient lists. Entries deleted meanwhile stay deleted, since
// DeleteEntry writes the file straight away.
void AddressBookForm::CancelButton_Click()
{
    reject();
}

void AddressBookForm::SelectOnly(QListWidget *list)
{
    for (QListWidget *other : {m_entries, m_recipients[0], m_recipients[1], m_recipients[2]})
        if (other != list)
            other->clearSelection();
}

void AddressBookForm::EnableEntryButtons()
{
    m_properties->setEnabled(true);
    m_delete->setEnabled(true);
}

// Uses the selection, not the current item, because a list can keep a current item after its
// selection was cleared. Null when nothing is selected.
QListWidgetItem *AddressBookForm::Selected(QListWidget *list) const
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

bool AddressBookForm::eventFilter(QObject *watched, QEvent *event)
{
    auto *list = qobject_cast<QListWidget *>(watched);
    if (!list)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // Only a list gaining the focus clears the others. Moving to a button leaves the selection
        // alone, so Properties and Delete still find it.
        SelectOnly(list);
        if (list == m_entries)
            EnableEntryButtons();
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        if (list == m_entries)
            DeleteButton_Click();
        else
            RemoveSelectedRecipient(list);
        // The key has been dealt with and must not reach the list as well. Focus events do go on,
        // so the list can react to them.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
