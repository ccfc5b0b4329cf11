/*
 * Shows four drop-downs, one per ocean region, and carries the picked stations between the station
 * lists and the stored defaults. The constructor only builds and captions the controls; Fill loads
 * the stations and the current defaults, so it has to run before there is anything to pick. OK
 * reads the four texts back and stores them together, while Cancel stores nothing. The region
 * number 0 to 3 is the index into the combos, the labels, RegionLabels and the stored texts, so
 * their order has to agree.
 */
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
#include <QLabel>
#include <QPushButton>

namespace
{
enum TextId
{
    Cancel = 9,
    Ok = 1906,
    IndianOcean = 2340,
    PacificOcean = 2341,
    WestAtlantic = 2963,
    EastAtlantic = 2964,
    WindowCaption = 4966
};

// Each ocean region's label: its Inmarsat-C code and its name, by region 0 to 3.
const struct
{
    const char *name;
    const char *code;
    // A string number instead of a text, so that SetCaptions can load the name again in another
    // language.
    int id;
} RegionLabels[] = {{"Label4", "[584] ", WestAtlantic},
                    {"Label1", "[581] ", EastAtlantic},
                    {"Label2", "[582] ", PacificOcean},
                    {"Label3", "[583] ", IndianOcean}};
}

DefaultLESForm::DefaultLESForm(LesLists &lists, DefaultLesChoice &defaults, const Localisation &texts, QWidget *parent)
    : QDialog(parent), m_lists(lists), m_defaults(defaults), m_texts(texts)
{
    setObjectName(QStringLiteral("DefaultLESForm"));
    auto *form = new QFormLayout(this);
    for (int ocean = 0; ocean < 4; ++ocean) {
        m_combos[ocean] = ReadOnlyCombo(QStringLiteral("LesList%1").arg(ocean), this);
        // Makes the size hint follow the longest item listed, which Fill relies on when it sets
        // the minimum width.
        m_combos[ocean]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        m_labels[ocean] = new QLabel(this);
        m_labels[ocean]->setObjectName(QLatin1String(RegionLabels[ocean].name));
        form->addRow(m_labels[ocean], m_combos[ocean]);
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

void DefaultLESForm::SetCaptions()
{
    setWindowTitle(Caption(m_texts, WindowCaption, "Default LES Selection"));
    // Region 0, for example, becomes "[584] " followed by string 2963; the code in brackets is the
    // same in every language.
    for (int ocean = 0; ocean < 4; ++ocean)
        m_labels[ocean]->setText(QLatin1String(RegionLabels[ocean].code) + m_texts.LoadResString(RegionLabels[ocean].id));
    m_ok->setText(Caption(m_texts, Ok, "OK"));
    m_cancel->setText(Caption(m_texts, Cancel, "Cancel"));
    GrowToContents(*this);
}

void DefaultLESForm::Fill()
{
    for (quint8 ocean = 0; ocean < 4; ++ocean) {
        // Emptied first, so that a second Fill does not list the stations twice.
        m_combos[ocean]->clear();
        m_combos[ocean]->addItems(m_lists.StationItems(ocean));
    }
    // Each drop-down keeps the width of its longest station, however the window is sized.
    for (QComboBox *combo : m_combos)
        combo->setMinimumWidth(combo->sizeHint().width());
    // The defaults go in last, because clearing and refilling a combo changes what it shows.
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
    // All four regions are stored, including those left untouched, whose shown text goes back as
    // it is.
    m_defaults.Store(texts);
    accept();
}
