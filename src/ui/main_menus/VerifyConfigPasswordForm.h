#pragma once

#include <QDialog>

class ConfigPasswordGate;
class Localisation;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the configuration password in front of a protected command. It stays open, and
// the rest of the program usable, until the right password or Cancel; a protected command
// chosen meanwhile takes the place of the one before.
class VerifyConfigPasswordForm final : public QDialog
{
    Q_OBJECT

public:
    VerifyConfigPasswordForm(ConfigPasswordGate &gate, const Localisation &texts, QWidget *owner = nullptr);

    // The gate asks: the box is emptied and the window shown.
    void Ask();
    void OKButton_Click();
    void SetCaptions();

private:
    ConfigPasswordGate &m_gate;
    const Localisation &m_texts;
    QLabel *m_prompt;
    QLineEdit *m_password;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
