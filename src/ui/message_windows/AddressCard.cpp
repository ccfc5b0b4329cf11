/*
 * Shows one address book entry for editing and passes what was typed to AddressCardEditor, which
 * keeps the shown network type and does the checking and storing. Opening goes through the editor
 * first, then ShowOpened lays out the card for the type and fills it. OK gathers the controls with
 * ShownFields and hands them over; the card closes only when the editor reports the entry stored.
 * Key filters turn down unsuitable characters while the user types.
 */
#include "AddressCard.h"

#include "CardKeyFilter.h"
#include "NamedControl.h"

#include "ui_support/Caption.h"
#include "ui_support/CentreOverMainWindow.h"

#include "addressbook/AddressCardLayout.h"
#include "sending/RecipientTypes.h"

#include "l10n/Localisation.h"
#include "settings/AppName.h"
#include "text/TextHelpers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace
{
enum TextId
{
    Cancel = 9,
    Ok = 1906,
    WindowCaption = 2147,
    PrefixCaption = 2148,
    FormatCaption = 2154,
    // The 7 bit and 8 bit captions use the two ids that follow, 2156 and 2157, so LocalizeForm can
    // add the presentation number to this one.
    FiveBitCaption = 2155,
    MemberCaption = 2162,
    NameCaption = 2164
};

// A twip is 1/1440 inch, which makes 15 to a pixel at 96 dots per inch. The widths below come to
// 2175 / 15 = 145 and 1095 / 15 = 73 pixels.
constexpr int TwipsPerPixel = 15;
constexpr int FullAddressWidth = 2175 / TwipsPerPixel;
constexpr int HalfAddressWidth = 1095 / TwipsPerPixel;
constexpr int MemberNoLength = 3;
constexpr int PrefixLength = 2;
// Indexed by presentation number, like m_formatOptions.
const char *const FormatCaptions[] = {"5 bit", "7 bit", "8 bit"};
}

AddressCard::AddressCard(Services services, QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_services(services),
      m_prompt(this), m_editor({services.book, services.texts, services.messages, &m_prompt}, this), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("AddressCard"));
    // The card is deleted when it closes, so each opening after that needs a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    BuildControls();
    BuildKeyFilters();
    // The signal goes out before accept, while the card is still open.
    connect(&m_editor, &AddressCardEditor::Stored, this, [this](const QString &oldName, const QString &newName) {
        emit Stored(oldName, newName);
        accept();
    });
    // The name box is locked when the card was opened for a typed name, and a disabled box cannot
    // take the focus.
    connect(&m_editor, &AddressCardEditor::NameRefused, this, [this] {
        if (m_name->isEnabled())
            m_name->setFocus();
    });
    connect(&services.texts, &Localisation::LanguageChanged, this, &AddressCard::LocalizeForm);
    LocalizeForm();
}

void AddressCard::BuildControls()
{
    m_nameLabel = Named<QLabel>(this, QStringLiteral("Label2"));
    m_name = Named<QLineEdit>(this, QStringLiteral("NameTextField"));

    m_destinations = Named<QGroupBox>(this, QStringLiteral("DestinationFrame"));
    m_destinationGroup = new QButtonGroup(this);
    auto *destinations = new QGridLayout(m_destinations);
    // The button id is the network type itself, so a click reports the type directly. Three
    // options go in each row: type 4 lands in row 1, column 1.
    for (int type = 0; type < static_cast<int>(m_destinationOptions.size()); ++type) {
        m_destinationOptions[type] = Named<QRadioButton>(m_destinations, QStringLiteral("DestinationOption%1").arg(type));
        m_destinationGroup->addButton(m_destinationOptions[type], type);
        destinations->addWidget(m_destinationOptions[type], type / 3, type % 3);
    }
    // idClicked answers to the user's clicks only. ShowFields can therefore check an option
    // without starting a change of destination.
    connect(m_destinationGroup, &QButtonGroup::idClicked, this, &AddressCard::DestinationOption_Click);

    m_addressLabel = Named<QLabel>(this, QStringLiteral("DestinationLabel"));
    m_address = Named<QLineEdit>(this, QStringLiteral("NumberTextField"));

    m_format = Named<QGroupBox>(this, QStringLiteral("Frame1"));
    m_formatGroup = new QButtonGroup(this);
    auto *formats = new QHBoxLayout(m_format);
    // The id is the presentation number, which ShownFields reads back with checkedId. A separate
    // group keeps this choice independent of the destination.
    for (int presentation = 0; presentation < static_cast<int>(m_formatOptions.size()); ++presentation) {
        m_formatOptions[presentation] = Named<QRadioButton>(m_format, QStringLiteral("FormatOption%1").arg(presentation));
        m_formatGroup->addButton(m_formatOptions[presentation], presentation);
        formats->addWidget(m_formatOptions[presentation]);
    }
    formats->addStretch();

    m_memberLabel = Named<QLabel>(this, QStringLiteral("MemLabel"));
    m_memberNo = Named<QLineEdit>(this, QStringLiteral("MemberNo"));
    // The limit applies to text set by the program as well as to typing: a longer member number
    // would be cut to three characters.
    m_memberNo->setMaxLength(MemberNoLength);
    m_memberNo->setFixedWidth(HalfAddressWidth);
    m_prefixCheck = Named<QCheckBox>(this, QStringLiteral("PrefixCheck"));
    m_prefix = Named<QLineEdit>(this, QStringLiteral("TwoDigitPrefix"));
    m_prefix->setMaxLength(PrefixLength);
    m_prefix->setFixedWidth(HalfAddressWidth);
    connect(m_prefixCheck, &QCheckBox::clicked, this, &AddressCard::PrefixCheck_Click);

    m_ok = Named<QPushButton>(this, QStringLiteral("OKButton"));
    m_ok->setDefault(true);
    m_cancel = Named<QPushButton>(this, QStringLiteral("CancelButton"));
    connect(m_ok, &QPushButton::clicked, this, &AddressCard::OKButton_Click);
    connect(m_cancel, &QPushButton::clicked, this, &AddressCard::CancelButton_Click);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_nameLabel, 0, 0);
    grid->addWidget(m_name, 0, 1, 1, 2);
    grid->addWidget(m_destinations, 1, 0, 1, 3);
    grid->addWidget(m_addressLabel, 2, 0);
    grid->addWidget(m_address, 2, 1, 1, 2);
    grid->addWidget(m_format, 3, 0, 1, 3);
    grid->addWidget(m_memberLabel, 4, 0);
    grid->addWidget(m_memberNo, 4, 1, Qt::AlignLeft);
    grid->addWidget(m_prefixCheck, 5, 0);
    grid->addWidget(m_prefix, 5, 1, Qt::AlignLeft);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 6, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    // The card keeps to the size its layout asks for, so it grows and shrinks as rows are shown or
    // hidden, and the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

// Gives each text box its own rule for accepted keys, with Refuse showing the message for a
// rejected one.
void AddressCard::BuildKeyFilters()
{
    const auto refuse = [this](int messageId) { Refuse(messageId); };
    new CardKeyFilter(*m_name, [](const QLineEdit &, QChar key) { return AddressCardKeys::NameKey(key); }, refuse);
    new CardKeyFilter(*m_prefix, [](const QLineEdit &, QChar key) { return AddressCardKeys::PrefixKey(key); }, refuse);
    new CardKeyFilter(
        *m_memberNo, [](const QLineEdit &box, QChar key) { return AddressCardKeys::MemberNoKey(box.text(), key); }, refuse);
    // The address rules depend on the network type and the caret position. Both are asked for at
    // each key, so the filter needs no renewal when the type changes.
    new CardKeyFilter(
        *m_address,
        [this](const QLineEdit &box, QChar key) {
            return AddressCardKeys::AddressKey(m_editor.ShownType(), box.text(), CardKeyFilter::Caret(box), box.hasSelectedText(), key);
        },
        refuse,
        [this](const QLineEdit &box) { return AddressCardKeys::AddressDeleteAllowed(m_editor.ShownType(), CardKeyFilter::Caret(box)); });
}

void AddressCard::LocalizeForm()
{
    const Localisation &texts = m_services.texts;
    setWindowTitle(Caption(texts, WindowCaption, "Address Card"));
    m_nameLabel->setText(Caption(texts, NameCaption, "Name:"));
    for (int type = 0; type < static_cast<int>(m_destinationOptions.size()); ++type) {
        // There must be a layout for each destination option's index, since its caption is taken
        // from there without a test for null.
        const AddressCardLayout *layout = AddressCardLayout::ForType(type);
        m_destinationOptions[type]->setText(Caption(texts, layout->optionCaptionId, layout->optionCaption));
    }
    m_format->setTitle(Caption(texts, FormatCaption, "Format"));
    for (int presentation = 0; presentation < static_cast<int>(m_formatOptions.size()); ++presentation)
        m_formatOptions[presentation]->setText(Caption(texts, FiveBitCaption + presentation, FormatCaptions[presentation]));
    m_memberLabel->setText(Caption(texts, MemberCaption, "Member No.:"));
    m_prefixCheck->setText(Caption(texts, PrefixCaption, "Two digit prefix:"));
    m_ok->setText(Caption(texts, Ok, "OK"));
    m_cancel->setText(Caption(texts, Cancel, "Cancel"));
    // The address label depends on the network type as well as the language, so it is renewed
    // through the layout of the type now shown.
    SetAddressCardLayout(m_editor.ShownType());
}

// Adapts the card to a network type without changing any field's content. A type that has no
// layout leaves the card as it was.
void AddressCard::SetAddressCardLayout(int networkType)
{
    const AddressCardLayout *layout = AddressCardLayout::ForType(networkType);
    if (!layout)
        return;
    m_addressLabel->setText(Caption(m_services.texts, layout->addressLabelId, layout->addressLabel));
    m_formatOptions[Presentation::EightBit]->setVisible(layout->eightBitShown);
    // A full-width address takes the card's width, as the name does; a half-width one keeps left.
    if (layout->fullWidthAddress) {
        // The half-width case fixes both the minimum and the maximum. The maximum must be lifted
        // again here, or the box would stay 73 pixels wide after a change of type.
        m_address->setMinimumWidth(FullAddressWidth);
        m_address->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        m_address->setFixedWidth(HalfAddressWidth);
    }
    m_memberLabel->setVisible(layout->memberShown);
    m_memberNo->setVisible(layout->memberShown);
    m_prefixCheck->setVisible(layout->prefixShown);
    m_prefix->setVisible(layout->prefixShown);
}

// withName is false when only the destination changes, so that the name already typed is kept.
void AddressCard::ShowFields(const AddressCardFields &fields, bool withName)
{
    // Values out of range are brought to the nearest option, so a type of -1 checks option 0 and
    // at() does not throw.
    m_destinationOptions.at(qBound(0, fields.NetworkType, int(Network::Sms)))->setChecked(true);
    m_formatOptions.at(qBound(0, fields.Presentation, int(Presentation::EightBit)))->setChecked(true);
    if (withName)
        m_name->setText(fields.Name);
    m_address->setText(fields.Address);
    m_prefixCheck->setChecked(fields.PrefixTicked);
    // setChecked does not raise the clicked signal, so PrefixCheck_Click will not run and the box
    // has to be enabled or disabled here.
    m_prefix->setEnabled(fields.PrefixTicked);
    m_memberNo->setText(fields.MemberNo);
    m_prefix->setText(fields.Prefix);
}

// The values must follow the order of the members in AddressCardFields. The type comes from the
// editor, not from the checked option: during a destination click the option has already moved,
// while the typed fields still belong to the former type.
AddressCardFields AddressCard::ShownFields() const
{
    return {m_name->text(),      m_editor.ShownType(),       m_formatGroup->checkedId(), m_address->text(),
            m_memberNo->text(),  m_prefixCheck->isChecked(), m_prefix->text()};
}

// The editor must have opened an entry before this, because the layout and the fields both come
// from it. The layout is set before the size is worked out.
void AddressCard::ShowOpened()
{
    SetAddressCardLayout(m_editor.ShownType());
    ShowFields(m_editor.FillAddressCard(m_editor.ShownType()), true);
    // PrepareNewEntry may have locked the name the last time this card was used.
    m_name->setEnabled(true);
    // A card opened again while it is open stays where the user put it.
    if (!isVisible()) {
        adjustSize();
        CentreOverMainWindow(*this, m_mainWindow);
    }
    show();
    raise();
    activateWindow();
}

void AddressCard::OpenNew()
{
    m_editor.OpenNew();
    ShowOpened();
    m_name->setFocus();
}

// When the editor cannot open the entry, the card is neither filled nor shown, and the result is
// false.
bool AddressCard::OpenExisting(int index)
{
    if (!m_editor.OpenExisting(index))
        return false;
    ShowOpened();
    m_name->setFocus();
    return true;
}

// Text with an @ is taken as the address, leaving the name to be typed. Anything else, such as
// "Ann", becomes the name and is locked, and the focus goes to the address. This has to follow
// ShowOpened, which fills the boxes and unlocks the name.
void AddressCard::PrepareNewEntry(const QString &item)
{
    m_editor.OpenNew();
    ShowOpened();
    if (item.contains(u'@')) {
        m_address->setText(item);
        m_name->setFocus();
    } else {
        m_name->setText(item);
        m_name->setEnabled(false);
        m_address->setFocus();
    }
}

void AddressCard::OKButton_Click()
{
    // The trimmed name is put back into the box first, because ShownFields reads it from there. If
    // the entry is not stored, the card stays open for correction.
    m_name->setText(TextHelpers::TrimBlanks(m_name->text()));
    m_editor.CheckAndStore(ShownFields());
}

void AddressCard::CancelButton_Click()
{
    m_name->clear();
    reject();
}

// The editor gets the fields as typed for the former type and returns those to show for the new
// one. When it returns nothing, the layout and the fields stay as they are.
void AddressCard::DestinationOption_Click(int index)
{
    if (const std::optional<AddressCardFields> fields = m_editor.DestinationChange(index, ShownFields())) {
        SetAddressCardLayout(index);
        ShowFields(*fields, false);
    }
}

// Unticking only disables the box; the prefix typed stays in it and is still handed to the editor
// beside the unticked state.
void AddressCard::PrefixCheck_Click()
{
    m_prefix->setEnabled(m_prefixCheck->isChecked());
}

// Shared by the key filters of all four text boxes; messageId is the string id of the reason the
// filter reports.
void AddressCard::Refuse(int messageId)
{
    m_prompt.Show(m_services.texts.LoadResString(messageId), AppName, PromptButtons::Ok);
}
