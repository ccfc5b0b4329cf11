#pragma once

#include <QDialog>

class DefaultIspChoice;
class Localisation;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// "Set Default ISP": the default e-mail service provider, among those with a station in
// the region the transceiver is in, and optionally its stations as the default LES. Its
// captions follow a change of language.
class DefaultISPForm : public QDialog
{
    Q_OBJECT

public:
    // Fills itself as it opens; its captions are in the language of texts.
    DefaultISPForm(DefaultIspChoice &choice, const Localisation &texts, QWidget *parent = nullptr);

private:
    void SetCaptions();
    void OKButton_Click();

    DefaultIspChoice &m_choice;
    const Localisation &m_texts;
    QLabel *m_label;
    QComboBox *m_providers;
    QCheckBox *m_setDefaultLes;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
