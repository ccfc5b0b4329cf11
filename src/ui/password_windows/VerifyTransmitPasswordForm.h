#pragma once

#include <QDialog>
#include <functional>

class IUserPrompt;
class Localisation;
class QLabel;
class QLineEdit;
class QPushButton;
class StoredPassword;

// Asks for the transmit password before the editor's message goes to the send dialog. The
// right password sends and closes; a wrong one is said and the box emptied for another try.
// The rest of the program stays usable while it is open.
class VerifyTransmitPasswordForm final : public QDialog
{
    Q_OBJECT

public:
    VerifyTransmitPasswordForm(const StoredPassword &password, const Localisation &texts, IUserPrompt *prompt,
                               QWidget *owner = nullptr);

    // The send command asks again: the box is emptied and the window shown; right sends.
    void Ask(std::function<void()> send);
    void OKButton_Click();
    void SetCaptions();

protected:
    // A control character typed in the box presses OK.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const StoredPassword &m_stored;
    const Localisation &m_texts;
    IUserPrompt *m_prompt;
    std::function<void()> m_send;
    QLabel *m_prompted;
    QLineEdit *m_password;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
