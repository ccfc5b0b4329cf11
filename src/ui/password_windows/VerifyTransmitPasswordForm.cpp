/*
 * Holds back a send until the transmit password has been typed. Ask stores the action and opens
 * the window without blocking; OKButton_Click compares the box with the stored password and, on a
 * match, hides the window and runs the action once. The window is hidden and not deleted, so one
 * instance can serve later calls to Ask.
 */
#include "VerifyTransmitPasswordForm.h"

#include "ControlCharacter.h"

#include "main_menus/PromptLayout.h"
#include "ui_support/Caption.h"
#include "ui_support/CentreOverMainWindow.h"

#include "passwords/AccessPasswords.h"

#include "l10n/Localisation.h"
#include "settings/AppName.h"
#include "system/UserPrompt.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{
enum TextId
{
    Cancel = 9,
    Ok = 1906,
    WindowCaption = 1911,
    Prompt = 2520,
    InvalidPassword = 2787
};
}

VerifyTransmitPasswordForm::VerifyTransmitPasswordForm(const StoredPassword &password, const Localisation &texts,
                                                       IUserPrompt *prompt, QWidget *owner)
    : QDialog(owner), m_stored(password), m_texts(texts), m_prompt(prompt), m_prompted(new QLabel(this)),
      m_password(new QLineEdit(this)), m_ok(new QPushButton(this)), m_cancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("VerifyTransmitPasswordForm"));
    m_password->setObjectName(QStringLiteral("Password"));
    m_password->setEchoMode(QLineEdit::Password);
    // The line edit cuts typed or pasted text at this many characters.
    m_password->setMaxLength(AccessPasswords::TransmitPasswordLength);
    m_password->installEventFilter(this);
    LayOutPrompt(*this, *m_prompted, *m_password, *m_ok, *m_cancel);

    connect(m_ok, &QPushButton::clicked, this, &VerifyTransmitPasswordForm::OKButton_Click);
    // Escape and the window's close button both reject the dialog; clearing here keeps a
    // half-typed password out of the hidden window.
    connect(this, &QDialog::rejected, m_password, &QLineEdit::clear);
    connect(&texts, &Localisation::LanguageChanged, this, &VerifyTransmitPasswordForm::SetCaptions);
    SetCaptions();
    adjustSize();
    CentreOverMainWindow(*this, owner);
}

void VerifyTransmitPasswordForm::SetCaptions()
{
    setWindowTitle(Caption(m_texts, WindowCaption, "Password verification"));
    m_prompted->setText(Caption(m_texts, Prompt, "Please enter Transmit Password:"));
    m_ok->setText(Caption(m_texts, Ok, "OK"));
    m_cancel->setText(Caption(m_texts, Cancel, "Cancel"));
}

void VerifyTransmitPasswordForm::Ask(std::function<void()> send)
{
    // A second Ask before an answer replaces the first action, so only the latest one is run.
    m_send = std::move(send);
    m_password->clear();
    show();
    raise();
    activateWindow();
    m_password->setFocus();
}

void VerifyTransmitPasswordForm::OKButton_Click()
{
    // A wrong password leaves the window open and the stored action untouched, so a right one
    // typed afterwards still sends.
    if (!m_stored.Matches(m_password->text())) {
        m_password->clear();
        if (m_prompt)
            m_prompt->Show(m_texts.LoadResString(InvalidPassword), AppName, PromptButtons::Ok);
        return;
    }
    m_password->clear();
    hide();
    // The exchange empties m_send before the call. The action may therefore call Ask again without
    // its new action being wiped, and a further OK finds nothing left to run.
    if (const std::function<void()> send = std::exchange(m_send, {}))
        send();
}

bool VerifyTransmitPasswordForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_password && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const int code = ControlCharacter(*key);
        // Enter is not ruled out here: it gives 13 and so presses OK. Tab gives 9 but is excluded
        // by key and still moves the focus. Ctrl+O, 15, is the last that counts; Ctrl+P, 16, goes
        // to the box.
        if (code >= 1 && code <= 15 && code != 8 && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab
            && key->key() != Qt::Key_Backspace) {
            OKButton_Click();
            // Taking the key keeps the same Enter from going on to the dialog, where it could
            // press a default button as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
