#pragma once

#include <QDialog>
#include <array>

class DefaultLesChoice;
class LesLists;
class QComboBox;

// "Default LES Selection": the default station of each ocean region, picked from the
// stations the region offers. Nothing can be typed: a combo shows a picked station or the
// stored default it opened with.
class DefaultLESForm : public QDialog
{
    Q_OBJECT

public:
    DefaultLESForm(LesLists &lists, DefaultLesChoice &defaults, QWidget *parent = nullptr);

    // Lists the stations and shows the stored defaults.
    void Fill();

private:
    void OKButton_Click();

    LesLists &m_lists;
    DefaultLesChoice &m_defaults;
    std::array<QComboBox *, 4> m_combos{};
};
