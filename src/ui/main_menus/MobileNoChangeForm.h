#pragma once

#include <QDialog>

class CSession;
class LinkMenuCommands;
class Localisation;
class QLabel;
class QLineEdit;
class QPushButton;

// The mobile-number window: a new Inmarsat mobile number for the transceiver. Only a number
// of nine digits beginning with 4 can be typed or pasted, and only such a number is sent.
class MobileNoChangeForm final : public QDialog
{
    Q_OBJECT

public:
    MobileNoChangeForm(LinkMenuCommands &commands, const CSession &session, const Localisation &texts,
                       QWidget *owner = nullptr);

    void OKButton_Click();
    void SetCaptions();

private:
    LinkMenuCommands &m_commands;
    const Localisation &m_texts;
    QLabel *m_prompt;
    QLineEdit *m_number;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
