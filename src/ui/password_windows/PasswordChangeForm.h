#pragma once

#include "passwords/AccessPasswords.h"

#include <QDialog>

class IUserPrompt;
class Localisation;
class QLabel;
class QLineEdit;
class QPushButton;

// One of the three windows that change a password ("ConfigPasswordForm",
// "TransmitPasswordForm", "RemotePasswordForm"): the old password, the new one and the new one
// again. OK stores the new one when the old one is right and both new ones agree, says
// whether it did, and closes; every box shows "*" for each character.
class PasswordChangeForm final : public QDialog
{
    Q_OBJECT

public:
    using Which = AccessPasswords::Which;

    PasswordChangeForm(Which which, AccessPasswords &passwords, const Localisation &texts, IUserPrompt *prompt,
                       QWidget *owner = nullptr);

    void OKButton_Click();
    void CancelButton_Click();
    void SetCaptions();

protected:
    // In the transmit and remote windows a control character moves on to the next box.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void EmptyBoxes();

    Which m_which;
    AccessPasswords &m_passwords;
    const Localisation &m_texts;
    IUserPrompt *m_prompt;
    QLabel *m_labels[3];
    QLineEdit *m_boxes[3];   // old, new, confirm
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
