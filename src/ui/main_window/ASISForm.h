#pragma once

#include <QDialog>

class Localisation;

// The disclaimer the user accepts once before the program is used.
class ASISForm : public QDialog
{
    Q_OBJECT

public:
    explicit ASISForm(const Localisation &texts, QWidget *parent = nullptr);

    // Puts the disclaimer text into the window.
    void LoadText();

private:
    const Localisation &m_texts;
};
