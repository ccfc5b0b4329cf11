#include "DefaultISPForm.h"

#include "ReadOnlyCombo.h"

#include "ui_support/Caption.h"

#include "l10n/Localisation.h"
#include "reporting/DefaultIspChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

namespace
{
enum TextId
{
    WindowTitle = 4787,
    ProviderLabel = 4788,
    SetDefaultLesCheck = 4789
};
}

DefaultISPForm::DefaultISPForm(DefaultIspChoice &choice, const Localisation &texts, QWidget *parent)
    : QDialog(parent), m_choice(choice), m_providers(ReadOnlyCombo(QStringLiteral("ISPComboBox"), this)),
      m_setDefaultLes(new QCheckBox(Caption(texts, SetDefaultLesCheck, "Set Default LES's to ISP settings."), this))
{
    setObjectName(QStringLiteral("DefaultISPForm"));
    setWindowTitle(Caption(texts, WindowTitle, "Set Default ISP"));
    m_setDefaultLes->setObjectName(QStringLiteral("CheckSetDefaultLES"));
    m_setDefaultLes->setChecked(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &DefaultISPForm::OKButton_Click);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *form = new QFormLayout(this);
    form->addRow(Caption(texts, ProviderLabel, "Default ISP:"), m_providers);
    form->addRow(m_setDefaultLes);
    form->addRow(buttons);

    const DefaultIspChoice::Offer offer = m_choice.Fill();
    m_providers->addItems(offer.names);
    m_providers->setCurrentText(offer.defaultName);
}

void DefaultISPForm::OKButton_Click()
{
    m_choice.Store(m_providers->currentText(), m_setDefaultLes->isChecked());
    accept();
}
