/*
 * Offers one drop-down of providers and one check box, filled once during construction, and hands
 * the result back on OK. The DefaultIspChoice object supplies the names and the preselected one
 * through Fill, and takes the picked name and the tick through Store. Cancel goes straight to
 * QDialog::reject, so Store is not called. Texts are set apart from the widgets, so one routine
 * serves both the first display and every language change.
 */
#include "DefaultISPForm.h"

#include "ReadOnlyCombo.h"

#include "ui_support/Caption.h"
#include "ui_support/GrowToContents.h"

#include "l10n/Localisation.h"
#include "les_isp/DefaultIspChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace
{
enum TextId
{
    Cancel = 9,
    Ok = 1906,
    WindowTitle = 4787,
    ProviderLabel = 4788,
    SetDefaultLesCheck = 4789
};
}

DefaultISPForm::DefaultISPForm(DefaultIspChoice &choice, const Localisation &texts, QWidget *parent)
    : QDialog(parent), m_choice(choice), m_texts(texts), m_label(new QLabel(this)),
      m_providers(ReadOnlyCombo(QStringLiteral("ISPComboBox"), this)), m_setDefaultLes(new QCheckBox(this))
{
    setObjectName(QStringLiteral("DefaultISPForm"));
    m_label->setObjectName(QStringLiteral("Label1"));
    m_setDefaultLes->setObjectName(QStringLiteral("CheckSetDefaultLES"));
    m_setDefaultLes->setChecked(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("OKButton"));
    m_cancel = buttons->button(QDialogButtonBox::Cancel);
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &DefaultISPForm::OKButton_Click);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *form = new QFormLayout(this);
    form->addRow(m_label, m_providers);
    form->addRow(m_setDefaultLes);
    form->addRow(buttons);
    // Writes through m_label, m_ok and m_cancel, so it has to wait until all of them exist.
    SetCaptions();
    connect(&texts, &Localisation::LanguageChanged, this, &DefaultISPForm::SetCaptions);

    const DefaultIspChoice::Offer offer = m_choice.Fill();
    m_providers->addItems(offer.names);
    // Set after the names are in: adding items to an empty combo makes the first one current,
    // which would replace a text set earlier.
    m_providers->setCurrentText(offer.defaultName);
}

void DefaultISPForm::SetCaptions()
{
    setWindowTitle(Caption(m_texts, WindowTitle, "Set Default ISP"));
    m_label->setText(Caption(m_texts, ProviderLabel, "Default ISP:"));
    m_setDefaultLes->setText(Caption(m_texts, SetDefaultLesCheck, "Set Default LES's to ISP settings."));
    m_ok->setText(Caption(m_texts, Ok, "OK"));
    m_cancel->setText(Caption(m_texts, Cancel, "Cancel"));
    GrowToContents(*this);
}

void DefaultISPForm::OKButton_Click()
{
    // The provider is passed by its shown name, not its index, and is stored before accept tells
    // the caller that the dialog is done.
    m_choice.Store(m_providers->currentText(), m_setDefaultLes->isChecked());
    accept();
}
