#pragma once

#include <QComboBox>

#include <optional>

class Localisation;

// The list of the ten land-mobile natures of distress in the current language. The chosen
// nature is its row, so what is sent does not depend on the language; typed text that is
// no row chooses none.
class LandMobileNatureCombo : public QComboBox
{
    Q_OBJECT

public:
    LandMobileNatureCombo(const Localisation &texts, std::optional<int> row, QWidget *parent);

    std::optional<int> Row() const;
    // Shows the row's nature; none leaves the box empty.
    void SetRow(std::optional<int> row);

private:
    void LoadTexts();

    const Localisation &m_texts;
};
