/*
 * Offers the natures of distress as an editable list and translates between the shown text and its
 * row number.
 */
#include "LandMobileNatureCombo.h"

#include "l10n/Localisation.h"
#include "landmobile/LandMobileNatureCodes.h"

LandMobileNatureCombo::LandMobileNatureCombo(const Localisation &texts, std::optional<int> row, QWidget *parent)
    : QComboBox(parent), m_texts(texts)
{
    setObjectName(QStringLiteral("DistressNatureCombo"));
    setEditable(true);
    LoadTexts();
    // Filling an empty combo box selects its first entry, so this must follow LoadTexts for an
    // absent row to leave the box blank.
    SetRow(row);
    connect(&texts, &Localisation::LanguageChanged, this, &LandMobileNatureCombo::LoadTexts);
}

std::optional<int> LandMobileNatureCombo::Row() const
{
    const int row = findText(currentText(), Qt::MatchExactly);
    return row >= 0 ? std::optional<int>(row) : std::nullopt;
}

void LandMobileNatureCombo::SetRow(std::optional<int> row)
{
    if (row)
        setCurrentIndex(*row);
    else
        setCurrentText({});
}

void LandMobileNatureCombo::LoadTexts()
{
    // Read before rewording, while the shown text still matches the old list.
    const std::optional<int> row = Row();
    const QStringList texts = LandMobileNatureCodes::Texts(m_texts);
    for (int i = 0; i < count(); ++i)
        setItemText(i, texts.value(i));
    if (count() == 0)
        addItems(texts);
    if (row)
        setCurrentIndex(*row);
}
