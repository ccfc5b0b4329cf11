/*
 * Runs the password-change window from a table entry chosen by the kind of password, which gives
 * the object names, the texts and the keyboard behaviour. OK passes the three boxes to
 * AccessPasswords::Change, shows the outcome, then empties the boxes and closes whatever the
 * outcome was. Captions come from the same entry, at the start and again on a language change. An
 * instance deletes itself on closing, so an opener must not hold a plain pointer to it.
 */
#include "PasswordChangeForm.h"

#include "ControlCharacter.h"

#include "ui_support/Caption.h"
#include "ui_support/CentreOverMainWindow.h"

#include "l10n/Localisation.h"
#include "settings/AppName.h"
#include "desktop/UserPrompt.h"
#include "text/FormatMsg.h"

#include <QGridLayout>
#include <QHBoxLayout>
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
    TransmitPasswordTooLong = 4006
};

// Holds what differs between the windows. ids and captions begin with the title, so box i takes
// its label from index i + 1, while boxNames has no title and is read at i.
struct Design
{
    const char *name;
    const char *boxNames[3];
    int ids[4];               // title, old, new, confirm
    const char *captions[4];
    int success;
    const char *successText;
    int failure;
    const char *failureText;
    bool controlKeysMoveOn;
};

// The entries are function statics, so the returned reference stays valid after the call. Remote
// leaves the switch and is returned below it, which also gives a value outside the enumerators a
// result.
const Design &DesignOf(AccessPasswords::Which which)
{
    // The text numbers follow the boxes and not their own order: 2195 labels the new password and
    // 2194 the confirmation.
    static const Design config{"ConfigPasswordForm",
                               {"OldConfigPassword", "ConfigPassword", "ConfirmConfigPassword"},
                               {2192, 2193, 2195, 2194},
                               {"Config Password", "Old Config password:", "New Config password:", "Confirm Config Password:"},
                               2606, "New Config Password Registered OK!", 2605, "Config Password Failure!", false};
    static const Design transmit{"TransmitPasswordForm",
                                 {"OldTransmitPassword", "TransmitPassword", "ConfirmTransmitPassword"},
                                 {2516, 2517, 2518, 2519},
                                 {"Transmit Password", "Old Transmit Password:", "New Transmit Password:",
                                  "Confirm Transmit Password:"},
                                 2784, "New Transmit Password Registered OK!", 2785, "Transmit Password Failure!", true};
    static const Design remote{"RemotePasswordForm",
                               {"OldRemotePassword", "RemotePassword", "ConfirmRemotePassword"},
                               {2418, 2419, 2420, 2421},
                               {"Remote Password", "Old Remote Password:", "New Remote Password:", "Confirm Remote Password:"},
                               2764, "New Remote Password Registered OK!", 2765, "Remote Password Failure!", true};
    switch (which) {
    case AccessPasswords::Which::Config: return config;
    case AccessPasswords::Which::Transmit: return transmit;
    case AccessPasswords::Which::Remote: break;
    }
    return remote;
}

// Ctrl+A to Ctrl+O; Backspace, Tab and Enter keep their own work.
bool IsMovingControlKey(const QKeyEvent &key)
{
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab
        || key.key() == Qt::Key_Backspace)
        return false;
    const int code = ControlCharacter(key);
    // Code 8 is also Ctrl+H, the backspace character, and stays with the box. Ctrl+C gives 3 and
    // moves on, while Ctrl+V gives 22 and still reaches the line edit.
    return code >= 1 && code <= 15 && code != 8;
}
}

PasswordChangeForm::PasswordChangeForm(Which which, AccessPasswords &passwords, const Localisation &texts, IUserPrompt *prompt,
                                       QWidget *owner)
    : QDialog(owner), m_which(which), m_passwords(passwords), m_texts(texts), m_prompt(prompt), m_ok(new QPushButton(this)),
      m_cancel(new QPushButton(this))
{
    const Design &design = DesignOf(which);
    setObjectName(QLatin1String(design.name));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *grid = new QGridLayout(this);
    for (int i = 0; i < 3; ++i) {
        m_labels[i] = new QLabel(this);
        m_boxes[i] = new QLineEdit(this);
        m_boxes[i]->setObjectName(QLatin1String(design.boxNames[i]));
        m_boxes[i]->setEchoMode(QLineEdit::Password);
        m_boxes[i]->setMinimumWidth(180);
        m_labels[i]->setBuddy(m_boxes[i]);
        grid->addWidget(m_labels[i], i, 0);
        grid->addWidget(m_boxes[i], i, 1);
        // Without the filter, as in the config window, these keys act as in a plain line edit.
        if (design.controlKeysMoveOn)
            m_boxes[i]->installEventFilter(this);
    }
    m_ok->setObjectName(QStringLiteral("OKButton"));
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    m_ok->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 3, 0, 1, 2);

    connect(m_ok, &QPushButton::clicked, this, &PasswordChangeForm::OKButton_Click);
    connect(m_cancel, &QPushButton::clicked, this, &PasswordChangeForm::CancelButton_Click);
    // Escape rejects the dialog without passing through CancelButton_Click, so the typed passwords
    // are emptied from here as well.
    connect(this, &QDialog::rejected, this, &PasswordChangeForm::EmptyBoxes);
    connect(&texts, &Localisation::LanguageChanged, this, &PasswordChangeForm::SetCaptions);
    // The captions must be set before adjustSize, since the labels and buttons take their width
    // from them.
    SetCaptions();
    adjustSize();
    CentreOverMainWindow(*this, owner);
}

void PasswordChangeForm::SetCaptions()
{
    const Design &design = DesignOf(m_which);
    setWindowTitle(Caption(m_texts, design.ids[0], design.captions[0]));
    for (int i = 0; i < 3; ++i)
        m_labels[i]->setText(Caption(m_texts, design.ids[i + 1], design.captions[i + 1]));
    m_ok->setText(Caption(m_texts, Ok, "OK"));
    m_cancel->setText(Caption(m_texts, Cancel, "Cancel"));
}

void PasswordChangeForm::OKButton_Click()
{
    const Design &design = DesignOf(m_which);
    // The arguments go in box order: old, new, confirm. Nothing is checked here beforehand, so
    // each refusal comes out of the result.
    const AccessPasswords::ChangeResult result =
        m_passwords.Change(m_which, m_boxes[0]->text(), m_boxes[1]->text(), m_boxes[2]->text());
    QString text;
    switch (result) {
    case AccessPasswords::ChangeResult::Changed: text = Caption(m_texts, design.success, design.successText); break;
    case AccessPasswords::ChangeResult::TooLong:
        text = FormatMsg(m_texts.LoadResString(TransmitPasswordTooLong), {QString::number(AccessPasswords::TransmitPasswordLength)});
        break;
    // Both outcomes show the same failure text, so the operator is not told which of the two it
    // was.
    case AccessPasswords::ChangeResult::Refused:
    case AccessPasswords::ChangeResult::NotStored: text = Caption(m_texts, design.failure, design.failureText); break;
    }
    // With a null prompt the change is still made, but its outcome is not shown.
    if (m_prompt)
        m_prompt->Show(text, AppName, PromptButtons::Ok);
    // A failure closes the window too, so another try starts from a newly opened one. Closing only
    // schedules the deletion, so this object still exists when the slot returns.
    CancelButton_Click();
}

void PasswordChangeForm::CancelButton_Click()
{
    EmptyBoxes();
    close();
}

// Can run twice for one closing, once from CancelButton_Click and once from the rejected signal;
// clearing an empty box does no harm.
void PasswordChangeForm::EmptyBoxes()
{
    for (QLineEdit *box : m_boxes)
        box->clear();
}

bool PasswordChangeForm::eventFilter(QObject *watched, QEvent *event)
{
    // The type test has to stand first, because the cast is valid only for a key event.
    if (event->type() != QEvent::KeyPress || !IsMovingControlKey(*static_cast<QKeyEvent *>(event)))
        return QDialog::eventFilter(watched, event);
    // The chain is old, new, confirm, then OK. The last branch stands for the confirm box, as the
    // filter is installed on the three boxes alone.
    QWidget *next = watched == m_boxes[0] ? static_cast<QWidget *>(m_boxes[1])
        : watched == m_boxes[1]           ? static_cast<QWidget *>(m_boxes[2])
                                          : static_cast<QWidget *>(m_ok);
    if (next->isEnabled() && next->isVisible())
        next->setFocus();
    // The key is swallowed even when the focus could not move, so the control character does not
    // reach the line edit.
    return true;
}
