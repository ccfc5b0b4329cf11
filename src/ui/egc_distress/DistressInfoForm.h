#pragma once

#include <QDialog>

#include <functional>

class DistressGenerator;
class Localisation;

// The notice in front of the maritime distress generator set-up: setting it up sends no
// alert. OK asks the transceiver for its values, whose report opens the set-up window, or
// without a transceiver opens the set-up window at once. Its close box does neither.
class DistressInfoForm : public QDialog
{
    Q_OBJECT

public:
    DistressInfoForm(DistressGenerator &generator, const Localisation &texts, std::function<void()> openSetUp,
                     QWidget *parent = nullptr);

private:
    void LoadCaptions();
    void OKButton_Click();

    DistressGenerator &m_generator;
    const Localisation &m_texts;
    std::function<void()> m_openSetUp;
};
