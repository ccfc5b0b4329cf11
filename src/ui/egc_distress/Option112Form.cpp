/*
 * Lets the operator choose a land station for each of four ocean regions and one nature of
 * distress, and sends them through LandMobileAlert. The Regions table ties the region number to
 * its widgets and captions, and the building, showing and sending loops all run over the same
 * numbers 0 to 3. ShowSettings copies the alert's settings into the boxes, at opening and on every
 * AlertSettingsChanged; OKButton_Click goes the other way.
 */
#include "Option112Form.h"

#include "LandMobileNatureCombo.h"

#include "ui_support/Caption.h"
#include "ui_support/CentreOverMainWindow.h"

#include "landmobile/LandMobileAlert.h"
#include "les_isp/LesLists.h"

#include "l10n/Localisation.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
enum TextId
{
    Cancel = 9,
    Ok = 1906,
    WindowCaption = 2397,
    NatureLabel = 2398,
    IndianLabel = 2399,
    PacificLabel = 2400,
    EastLabel = 2401,
    WestLabel = 2402,
    NoStation = 2870
};

// One ocean region: the object names of its box and label, then the text number and English
// wording of its caption. The position in the table is the region number, so reordering the rows
// would show and send stations under the wrong region.
struct Region
{
    const char *combo;
    const char *label;
    int textId;
    const char *design;
};

// West Atlantic, East Atlantic, Pacific, Indian: the order of the transceiver's regions.
const Region Regions[] = {
    {"AORWCombo", "Label1", WestLabel, "Atlantic Ocean Region West LES"},
    {"AORECombo", "Label2", EastLabel, "Atlantic Ocean Region East LES"},
    {"PORCombo", "Label3", PacificLabel, "Pacific Ocean Region LES"},
    {"IORCombo", "Label4", IndianLabel, "Indian Ocean Region LES"},
};
}

Option112Form::Option112Form(LandMobileAlert &alert, LesLists &stations, const Localisation &texts, QWidget *owner)
    : QDialog(owner), m_alert(alert), m_texts(texts)
{
    setObjectName(QStringLiteral("Option112Form"));
    // Closing deletes the window, so its opener keeps no pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *fields = new QFormLayout;
    for (quint8 region = 0; region < 4; ++region) {
        auto *label = new QLabel(this);
        label->setObjectName(QLatin1String(Regions[region].label));
        auto *combo = new QComboBox(this);
        combo->setObjectName(QLatin1String(Regions[region].combo));
        combo->setEditable(true);
        // Comes ahead of the listed stations so that having no station can be picked like any
        // other entry.
        combo->addItem(Caption(texts, NoStation, "000, None"));
        combo->addItems(stations.FileItems(region));
        fields->addRow(label, combo);
    }
    auto *natureLabel = new QLabel(this);
    natureLabel->setObjectName(QStringLiteral("NatureOfDistressLbl"));
    // The empty start is replaced by ShowSettings once the window is built.
    fields->addRow(natureLabel, new LandMobileNatureCombo(texts, std::nullopt, this));

    auto *notice = new QLabel(this);
    notice->setObjectName(QStringLiteral("NoticeLabel"));
    notice->setWordWrap(true);
    auto *ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &Option112Form::OKButton_Click);
    auto *cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(notice);
    layout->addLayout(buttons);
    // Captions and settings go in after the widgets exist and before the window is sized, so that
    // the size allows for the texts.
    LoadCaptions();
    ShowSettings();
    connect(&texts, &Localisation::LanguageChanged, this, &Option112Form::LoadCaptions);
    // Asked again while open, the window shows the new answer.
    connect(&alert, &LandMobileAlert::AlertSettingsChanged, this, &Option112Form::ShowSettings);
    adjustSize();
    CentreOverMainWindow(*this, owner);
}

void Option112Form::ShowSettings()
{
    const LandMobileAlert::AlertSettings &settings = m_alert.Settings();
    // Region 2, for example, puts oceanLes[2] into PORCombo. The boxes are editable, so a station
    // that is not in the list is shown too. Anything typed but not yet sent is overwritten.
    for (quint8 region = 0; region < 4; ++region)
        findChild<QComboBox *>(QLatin1String(Regions[region].combo))->setCurrentText(settings.oceanLes[region]);
    findChild<LandMobileNatureCombo *>()->SetRow(settings.natureRow);
}

// Changes captions only; the chosen stations stay, and the nature list follows the language by
// itself.
void Option112Form::LoadCaptions()
{
    setWindowTitle(Caption(m_texts, WindowCaption, "Landmobile Alert Settings"));
    for (const Region &region : Regions)
        findChild<QLabel *>(QLatin1String(region.label))->setText(Caption(m_texts, region.textId, region.design));
    findChild<QLabel *>(QStringLiteral("NatureOfDistressLbl"))->setText(Caption(m_texts, NatureLabel, "Distress nature :"));
    findChild<QPushButton *>(QStringLiteral("OKButton"))->setText(Caption(m_texts, Ok, "OK"));
    findChild<QPushButton *>(QStringLiteral("CancelButton"))->setText(Caption(m_texts, Cancel, "Cancel"));
}

void Option112Form::OKButton_Click()
{
    // Filled in table order, so stations[0] is the text of AORWCombo and stations[3] that of
    // IORCombo, typed text included.
    std::array<QString, 4> stations;
    for (int region = 0; region < 4; ++region)
        stations[region] = findChild<QComboBox *>(QLatin1String(Regions[region].combo))->currentText();
    const auto *nature = findChild<LandMobileNatureCombo *>(QStringLiteral("DistressNatureCombo"));
    // A refusal puts its reason in the notice and keeps the entries for another try; every other
    // outcome closes the window. A nature text that matches no row is passed on as no value.
    if (m_alert.SendAlertSettings(stations, nature->Row()) == LandMobileAlert::Outcome::Refused) {
        findChild<QLabel *>(QStringLiteral("NoticeLabel"))->setText(m_alert.RefusalText());
        return;
    }
    close();
}
