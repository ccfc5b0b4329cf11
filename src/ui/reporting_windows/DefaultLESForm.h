#pragma once

#include <QDialog>
#include <array>

class DefaultLesChoice;
class LesLists;
class Localisation;
class QComboBox;
class QLabel;
class QPushButton;

// "Default LES Selection": the default station of each ocean region, picked from the
// stations the region offers. Nothing can be typed: a combo shows a picked station or the
// stored default it opened with. Its texts follow a change of language.
class DefaultLESForm : public QDialog
{
    Q_OBJECT

public:
    DefaultLESForm(LesLists &lists, DefaultLesChoice &defaults, const Localisation &texts, QWidget *parent = nullptr);

    // Lists the stations and shows the stored defaults.
    void Fill();

private:
    void SetCaptions();
    void OKButton_Click();

    LesLists &m_lists;
    DefaultLesChoice &m_defaults;
    const Localisation &m_texts;
    std::array<QComboBox *, 4> m_combos{};
    std::array<QLabel *, 4> m_labels{};
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
