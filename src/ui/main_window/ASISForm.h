#pragma once

#include <QDialog>

class Localisation;
class QLabel;
class QPushButton;

// The disclaimer the user accepts once before the program is used. It stands in the middle
// of the screen while the main window is not shown yet, otherwise over the main window.
class ASISForm : public QDialog
{
    Q_OBJECT

public:
    explicit ASISForm(const Localisation &texts, QWidget *parent = nullptr);

    // Puts the disclaimer text into the window.
    void LoadText();

private:
    void SetCaptions();

    const Localisation &m_texts;
    QLabel *m_pleaseRead;
    QPushButton *m_accept;
    QPushButton *m_refuse;
};
