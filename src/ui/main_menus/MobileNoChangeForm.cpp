/*
 * Asks for a new mobile number and passes the typed text to LinkMenuCommands::ChangeMobileNumber,
 * whose answer decides whether the window closes. The constructor fills in the session's present
 * number when it is valid and ties SetCaptions to the language signal, so an open window changes
 * its language too.
 */
#include "MobileNoChangeForm.h"

#include "PromptLayout.h"

#include "ui_support/CentreOverMainWindow.h"
#include "ui_support/Caption.h"

#include "menu/LinkMenuCommands.h"
#include "session/CSession.h"

#include "l10n/Localisation.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace
{
enum TextId
{
    Cancel = 9,
    Ok = 1906,
    WindowCaption = 2382,
    Prompt = 2383,
    InvalidNumber = 2756
};

// One leading 4 and the up to eight digits of the validator's pattern; the two have to be changed
// together.
constexpr int NumberLength = 9;
const QString InvalidTitle = QStringLiteral("Mobilenumber");
}

MobileNoChangeForm::MobileNoChangeForm(LinkMenuCommands &commands, const CSession &session, const Localisation &texts,
                                       QWidget *owner)
    : QDialog(owner), m_commands(commands), m_texts(texts), m_prompt(new QLabel(this)), m_number(new QLineEdit(this)),
      m_ok(new QPushButton(this)), m_cancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("MobileNoChangeForm"));
    m_prompt->setObjectName(QStringLiteral("Label2"));
    m_number->setObjectName(QStringLiteral("Text1"));
    m_number->setMaxLength(NumberLength);
    // Typed and pasted text alike: a 4 first, then digits only.
    m_number->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("4[0-9]{0,8}")), m_number));
    // setText is not held back by the validator, so the number is checked first; one that fails
    // leaves the box empty.
    if (LinkMenuCommands::IsValidMobileNumber(QString::number(session.MobileNumber())))
        m_number->setText(QString::number(session.MobileNumber()));
    LayOutPrompt(*this, *m_prompt, *m_number, *m_ok, *m_cancel);

    connect(m_ok, &QPushButton::clicked, this, &MobileNoChangeForm::OKButton_Click);
    connect(&texts, &Localisation::LanguageChanged, this, &MobileNoChangeForm::SetCaptions);
    // Captions first, then the size, then the position: the size depends on the texts, and
    // centring needs the final size.
    SetCaptions();
    adjustSize();
    CentreOverMainWindow(*this, owner);
}

void MobileNoChangeForm::SetCaptions()
{
    setWindowTitle(Caption(m_texts, WindowCaption, "Mobile number"));
    m_prompt->setText(Caption(m_texts, Prompt, "Type new Inmarsat Mobile Number:"));
    m_ok->setText(Caption(m_texts, Ok, "OK"));
    m_cancel->setText(Caption(m_texts, Cancel, "Cancel"));
}

void MobileNoChangeForm::OKButton_Click()
{
    // A short entry such as 4123 satisfies the validator, which allows fewer than eight digits
    // after the 4, so the full length is left to this call. Without a connection the window stays
    // open with the number still in it.
    switch (m_commands.ChangeMobileNumber(m_number->text())) {
    case LinkMenuCommands::MobileNumberResult::NotConnected:
        return;
    case LinkMenuCommands::MobileNumberResult::Sent:
        accept();
        return;
    case LinkMenuCommands::MobileNumberResult::Invalid:
        break;
    }
    auto *box = new QMessageBox(QMessageBox::NoIcon, InvalidTitle, m_texts.LoadResString(InvalidNumber), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("InvalidMobileNumberBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    // open() returns at once, so the box is emptied while the message is still showing.
    m_number->clear();
}
