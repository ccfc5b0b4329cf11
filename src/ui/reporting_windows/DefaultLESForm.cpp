#include "DefaultLESForm.h"

#include "ReadOnlyCombo.h"

#include "ui_support/Caption.h"
#include "ui_support/GrowToContents.h"

#include "l10n/Localisation.h"

#include "les_isp/DefaultLesChoice.h"
#include "les_isp/LesLists.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

namespace
{
enum TextId
{
    Cancel = 9,
    Ok = 1906
};

const char *const RegionLabels[] = {"[584] West Atlantic", "[581] East Atlantic", "[582] Pacific Ocean", "[583] Indian Ocean"};
}

DefaultLESForm::DefaultLESForm(LesLists &lists, DefaultLesChoice &defaults, const Localisation &texts, QWidget *parent)
    : QDialog(parent), m_lists(lists), m_defaults(defaults), m_texts(texts)
{
    setObjectName(QStringLiteral("DefaultLESForm"));
    setWindowTitle(QStringLiteral("Default LES Selection"));
    auto *form = new QFormLayout(this);
    for (int ocean = 0; ocean < 4; ++ocean) {
        m_combos[ocean] = ReadOnlyCombo(QStringLiteral("LesList%1").arg(ocean), this);
        m_combos[ocean]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        form->addRow(QLatin1String(RegionLabels[ocean]), m_combos[ocean]);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("OKButton"));
    m_cancel = buttons->button(QDialogButtonBox::Cancel);
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &DefaultLESForm::OKButton_Click);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    SetCaptions();
    connect(&texts, &Localisation::LanguageChanged, this, &DefaultLESForm::SetCaptions);
}

// The window's other texts are its own in every language.
void DefaultLESForm::SetCaptions()
{
    m_ok->setText(Caption(m_texts, Ok, "OK"));
    m_cancel->setText(Caption(m_texts, Cancel, "Cancel"));
    GrowToContents(*this);
}

void DefaultLESForm::Fill()
{
    for (quint8 ocean = 0; ocean < 4; ++ocean) {
        m_combos[ocean]->clear();
        m_combos[ocean]->addItems(m_lists.StationItems(ocean));
    }
    // Each drop-down keeps the width of its longest station, however the window is sized.
    for (QComboBox *combo : m_combos)
        combo->setMinimumWidth(combo->sizeHint().width());
    const DefaultLesChoice::RegionTexts texts = m_defaults.CurrentTexts();
    for (quint8 ocean = 0; ocean < 4; ++ocean)
        m_combos[ocean]->setCurrentText(texts[ocean]);
    GrowToContents(*this);
}

void DefaultLESForm::OKButton_Click()
{
    DefaultLesChoice::RegionTexts texts;
    for (quint8 ocean = 0; ocean < 4; ++ocean)
        texts[ocean] = m_combos[ocean]->currentText();
    m_defaults.Store(texts);
    accept();
}
