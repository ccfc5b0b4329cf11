/*
 * Edits a set of providers one record at a time. Choosing another provider, starting a new one or
 * pressing OK first saves the fields on screen into the editor. m_shownName tells whose fields
 * those are and is empty when there is nothing to save; m_naming marks the time when only the name
 * can be typed. After a change to the set, EmailServicesFormInit blanks the window and lists the
 * names again, and the selection that follows loads a record through ISPListBox_Changed. OK ends
 * in Confirm, every rejection in Cancel.
 */
#include "EMailServicesForm.h"

#include "les_isp/ProviderEditor.h"

#include "l10n/Localisation.h"
#include "text/TextHelpers.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

namespace
{
enum TextId
{
    Cancel = 9,
    Ok = 1906,
    Caption = 2305,
    NewProviderCaption = 2306,
    DeleteProviderCaption = 2307,
    LoadDefaultCaption = 2308,
    AddCaption = 2309,
    ServiceProviders = 2310
};

// The one element shown in a combo box. Elements count from 1, so element 11 is at index 10 of
// FieldNames and m_fields.
constexpr int AddressTypeElement = 11;

// The control of each element, 1 to 16.
const char *const FieldNames[] = {"ProvName",    "WestNo",     "EastNo",    "PacificNo",        "IndianNo", "ToText",
                                  "CCText",      "BccText",    "SubjectText", "StxText",        "AddressTypeCombo",
                                  "AddressText", "DelimiterText", "SmsPreText", "SmsPostText", "SmsSACText"};

// Lets callers treat all elements alike. Whatever is not a combo box was created as a line edit,
// which is what makes the static cast valid.
QString FieldText(QWidget *field)
{
    if (auto *combo = qobject_cast<QComboBox *>(field))
        return combo->currentText();
    return static_cast<QLineEdit *>(field)->text();
}

// The address type combo is editable, so a stored type other than its two listed ones is still
// shown as text.
void SetFieldText(QWidget *field, const QString &text)
{
    if (auto *combo = qobject_cast<QComboBox *>(field))
        combo->setCurrentText(text);
    else
        static_cast<QLineEdit *>(field)->setText(text);
}
}

EMailServicesForm::EMailServicesForm(ProviderEditor &editor, const Localisation &texts, QWidget *parent)
    : QDialog(parent), m_editor(editor), m_list(new QListWidget(this)), m_name(new QLineEdit(this)),
      m_addressType(new QComboBox(this)), m_add(new QPushButton(texts.LoadResString(AddCaption), this))
{
    setObjectName(QStringLiteral("EMailServicesForm"));
    setWindowTitle(texts.LoadResString(Caption));
    m_list->setObjectName(QStringLiteral("ISPListBox"));
    m_add->setObjectName(QStringLiteral("NameAddButton"));
    m_addressType->setEditable(true);
    // A typed address type stays with its provider and is not added to the drop-down.
    m_addressType->setInsertPolicy(QComboBox::NoInsert);
    m_addressType->addItems({QStringLiteral("SAC"), QStringLiteral("X.25")});

    auto *form = new QFormLayout;
    // Fills m_fields for every element, which the loops that clear, enable, read and show the
    // fields depend on.
    for (int element = 1; element <= IspRecord::ElementCount; ++element) {
        QWidget *field = element == 1 ? m_name : element == AddressTypeElement ? static_cast<QWidget *>(m_addressType)
                                                                             : new QLineEdit(this);
        field->setObjectName(QLatin1String(FieldNames[element - 1]));
        m_fields[element - 1] = field;
        if (element == 1) {
            auto *nameRow = new QHBoxLayout;
            nameRow->addWidget(m_name);
            nameRow->addWidget(m_add);
            form->addRow(texts.LoadResString(ProviderEditor::LabelId(element)), nameRow);
        } else {
            form->addRow(texts.LoadResString(ProviderEditor::LabelId(element)), field);
        }
    }

    auto *toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    const auto addAction = [&](const char *key, int caption, void (EMailServicesForm::*handler)()) {
        QAction *action = toolbar->addAction(texts.LoadResString(caption));
        action->setObjectName(QLatin1String(key));
        connect(action, &QAction::triggered, this, handler);
    };
    addAction("addprovider", NewProviderCaption, &EMailServicesForm::NewProvider);
    addAction("deleteprovider", DeleteProviderCaption, &EMailServicesForm::DeleteProvider);
    addAction("loaddefault", LoadDefaultCaption, &EMailServicesForm::LoadDefault);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(texts.LoadResString(Ok), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OKButton"));
    buttons->addButton(texts.LoadResString(Cancel), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &EMailServicesForm::OKButton_Click);
    connect(buttons, &QDialogButtonBox::rejected, this, &EMailServicesForm::reject);

    auto *listColumn = new QVBoxLayout;
    listColumn->addWidget(new QLabel(texts.LoadResString(ServiceProviders), this));
    listColumn->addWidget(m_list);
    auto *columns = new QHBoxLayout;
    columns->addLayout(listColumn);
    columns->addLayout(form);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(toolbar);
    layout->addLayout(columns);
    layout->addWidget(buttons);

    connect(m_list, &QListWidget::currentItemChanged, this, &EMailServicesForm::ISPListBox_Changed);
    connect(m_add, &QPushButton::clicked, this, &EMailServicesForm::NameAddButton_Click);
    // Enter in the name adds the provider only while it is being named, and never closes the window.
    connect(m_name, &QLineEdit::returnPressed, this, [this] {
        if (m_add->isEnabled())
            NameAddButton_Click();
    });
    m_add->setAutoDefault(false);
    ok->setAutoDefault(false);

    // Open comes before the names are listed from the editor. SelectFirst comes after the
    // connections above, because the list's signal is what loads the fields.
    m_editor.Open();
    EmailServicesFormInit();
    SelectFirst();
}

// Returns to blank browsing with a fresh list. Emptying m_shownName matters: otherwise the next
// selection would save the blanked fields as the provider shown before.
void EMailServicesForm::EmailServicesFormInit()
{
    SetNaming(false);
    m_shownName.clear();
    {
        // Clearing the list can change its current item, and ISPListBox_Changed must not run while
        // the list is being rebuilt.
        const QSignalBlocker blocker(m_list);
        m_list->clear();
        m_list->addItems(m_editor.Names());
    }
    m_name->clear();
    ProviderNameDataClear();
}

// Relies on the current-item signal to show the record; with an empty list the window stays blank.
void EMailServicesForm::SelectFirst()
{
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

// Switches between naming and browsing. The name and the other fields get opposite states, so an
// existing provider's name cannot be typed over while browsing.
void EMailServicesForm::SetNaming(bool naming)
{
    m_naming = naming;
    m_name->setReadOnly(!naming);
    m_add->setEnabled(naming);
    ProviderNameDataEnable(!naming);
}

// Starts at element 2, as callers clear the name themselves.
void EMailServicesForm::ProviderNameDataClear()
{
    for (int element = 2; element <= IspRecord::ElementCount; ++element)
        SetFieldText(m_fields[element - 1], QString());
}

void EMailServicesForm::ProviderNameDataEnable(bool enable)
{
    for (int element = 2; element <= IspRecord::ElementCount; ++element)
        m_fields[element - 1]->setEnabled(enable);
}

// While browsing, the name field is read-only, so element 1 is still the name that was loaded.
IspRecord EMailServicesForm::ShownRecord() const
{
    IspRecord record;
    for (int element = 1; element <= IspRecord::ElementCount; ++element)
        record.SetElement(element, FieldText(m_fields[element - 1]));
    return record;
}

// An unknown name leaves the fields and m_shownName as they were. ISPListBox_Changed has emptied
// m_shownName by then, so old fields left on screen are not saved later.
void EMailServicesForm::ShowProvider(const QString &name)
{
    const auto record = m_editor.Shown(name);
    if (!record)
        return;
    for (int element = 1; element <= IspRecord::ElementCount; ++element)
        SetFieldText(m_fields[element - 1], record->Element(element));
    m_shownName = name;
}

// Returns true without saving while a name is being typed or no provider is shown. Callers stop on
// false, which keeps the refused text on screen.
bool EMailServicesForm::SaveIsp()
{
    if (m_naming || m_shownName.isEmpty())
        return true;
    return m_editor.Save(ShownRecord());
}

// The list has already moved to the new item when this runs, while the fields still belong to
// m_shownName. Going from A to B saves A's fields and then shows B; if A is refused, the selection
// goes back to A.
void EMailServicesForm::ISPListBox_Changed(QListWidgetItem *current)
{
    if (m_naming) {
        // A name being typed is dropped: picking a provider ends the naming.
        SetNaming(false);
    } else if (!SaveIsp()) {
        // The refused field stays in view to be corrected.
        const QList<QListWidgetItem *> shown = m_list->findItems(m_shownName, Qt::MatchExactly);
        const QSignalBlocker blocker(m_list);
        // Blocked, so that moving back does not start this handler again; value(0) gives null
        // instead of reading past an empty result.
        m_list->setCurrentItem(shown.value(0));
        return;
    }
    m_shownName.clear();
    // There is no current item when the list has lost its selection; then no provider counts as
    // shown.
    if (current)
        ShowProvider(current->text());
}

// Does nothing when the shown provider's fields are refused. Otherwise m_shownName is emptied
// before the fields are, so blanks are never saved for the old provider.
void EMailServicesForm::NewProvider()
{
    if (!SaveIsp())
        return;
    m_shownName.clear();
    m_name->clear();
    ProviderNameDataClear();
    SetNaming(true);
    m_name->setFocus();
}

// An empty name gives up the naming and returns to the first provider. A refused name leaves the
// naming on, with the trimmed text in place. An accepted one is listed and selected.
void EMailServicesForm::NameAddButton_Click()
{
    const QString name = TextHelpers::TrimBlanks(m_name->text());
    m_name->setText(name);
    std::optional<QString> added;
    if (!name.isEmpty()) {
        added = m_editor.Add(name);
        if (!added)
            return;   // refused: the crew gives another name
    }
    EmailServicesFormInit();
    // Searched by the name that Add returned, not by the text typed.
    const QList<QListWidgetItem *> items = added ? m_list->findItems(*added, Qt::MatchExactly) : QList<QListWidgetItem *>();
    if (items.isEmpty())
        SelectFirst();
    else
        m_list->setCurrentItem(items.first());
    // Index 1 is element 2, the first field after the name; the rebuild above has enabled it
    // again, so it can take the focus.
    m_fields[1]->setFocus();
}

// The fields are not saved first. The rebuild is handed over as a callback, so nothing here
// assumes that the provider is gone when Delete returns.
void EMailServicesForm::DeleteProvider()
{
    const QListWidgetItem *item = m_list->currentItem();
    if (!item)
        return;
    m_editor.Delete(item->text(), [this] {
        EmailServicesFormInit();
        SelectFirst();
    });
}

// The callback rebuilds the window without saving, so edits still on screen do not overwrite the
// restored set.
void EMailServicesForm::LoadDefault()
{
    m_editor.LoadDefaults([this] {
        EmailServicesFormInit();
        SelectFirst();
    });
}

// Saving first puts the last edits into what Confirm handles, and a refused field keeps the window
// open. A name still being typed is not added.
void EMailServicesForm::OKButton_Click()
{
    if (!SaveIsp())
        return;
    m_editor.Confirm();
    accept();
}

// Escape and the window's close button arrive here as well as Cancel, so the editor is told on
// each of these ways out.
void EMailServicesForm::reject()
{
    m_editor.Cancel();
    QDialog::reject();
}
