/*
 * Asks for the configuration password and leaves the judgement to ConfigPasswordGate. Ask shows
 * the window with an empty box, and OKButton_Click hands the text to Confirm; the window closes as
 * accepted on that verdict alone, and otherwise stays open for another try.
 */
#include "VerifyConfigPasswordForm.h"

#include "PromptLayout.h"

#include "ui_support/CentreOverMainWindow.h"
#include "ui_support/Caption.h"

#include "l10n/Localisation.h"
#include "passwords/ConfigPasswordGate.h"
#include "settings/AppName.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace
{
enum TextId
{
    Cancel = 9,
    Ok = 1908,
    WindowCaption = 1911,
    Prompt = 1912,
    InvalidPassword = 2786
};
}

VerifyConfigPasswordForm::VerifyConfigPasswordForm(ConfigPasswordGate &gate, const Localisation &texts, QWidget *owner)
    : QDialog(owner), m_gate(gate), m_texts(texts), m_prompt(new QLabel(this)), m_password(new QLineEdit(this)),
      m_ok(new QPushButton(this)), m_cancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("VerifyConfigPasswordForm"));
    m_password->setObjectName(QStringLiteral("Password"));
    m_password->setEchoMode(QLineEdit::Password);
    LayOutPrompt(*this, *m_prompt, *m_password, *m_ok, *m_cancel);

    connect(m_ok, &QPushButton::clicked, this, &VerifyConfigPasswordForm::OKButton_Click);
    connect(&texts, &Localisation::LanguageChanged, this, &VerifyConfigPasswordForm::SetCaptions);
    // The texts have to be in place before adjustSize, which measures them, and the size before
    // centring.
    SetCaptions();
    adjustSize();
    CentreOverMainWindow(*this, owner);
}

void VerifyConfigPasswordForm::SetCaptions()
{
    setWindowTitle(Caption(m_texts, WindowCaption, "Password verification"));
    m_prompt->setText(Caption(m_texts, Prompt, "Please enter Config Password:"));
    m_ok->setText(Caption(m_texts, Ok, "OK"));
    m_cancel->setText(Caption(m_texts, Cancel, "Cancel"));
}

void VerifyConfigPasswordForm::Ask()
{
    // The same window can be asked again, even while open, so anything typed earlier is dropped.
    m_password->clear();
    show();
    // show() does nothing for a window already visible, so it is also brought to the front and
    // given the focus.
    raise();
    activateWindow();
}

void VerifyConfigPasswordForm::OKButton_Click()
{
    if (m_gate.Confirm(m_password->text()) == ConfigPasswordGate::Verdict::Accepted) {
        accept();
        return;
    }
    // The rejected text is removed before the message appears, so the next try starts empty.
    m_password->clear();
    auto *box = new QMessageBox(QMessageBox::NoIcon, AppName, m_texts.LoadResString(InvalidPassword), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("InvalidPasswordBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
