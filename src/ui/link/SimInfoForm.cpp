/*
 * Takes a number from the user and passes it to TypedCommands, whose answer decides what happens
 * to the window. A queued request leaves it open, blank input closes it, and input that is not a
 * number brings up an error box over it.
 */
#include "SimInfoForm.h"

#include "engine/TypedCommands.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

SimInfoForm::SimInfoForm(ICommandSender &commands, QWidget *parent)
    : QDialog(parent), m_commands(commands), m_infoNumberField(new QLineEdit(this))
{
    setObjectName(QStringLiteral("SimInfoForm"));
    setWindowTitle(QStringLiteral("Simulate Infos"));
    // Closing deletes the window, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *prompt = new QLabel(QStringLiteral("Simulate Info/Error:"), this);
    prompt->setObjectName(QStringLiteral("Label1"));
    auto *note = new QLabel(QStringLiteral("This only works on 6450, and user authority level must be DEVL"), this);
    note->setObjectName(QStringLiteral("Label2"));
    m_infoNumberField->setObjectName(QStringLiteral("InfonumberField"));
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    // Enter in the field is already handled by its own signal below. Were this an automatic
    // default button, the dialog would click it on the same key press and the request would go out
    // twice.
    ok->setAutoDefault(false);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    // Also switched off, or the dialog could pick this button for Enter and close the window.
    cancel->setAutoDefault(false);

    auto *layout = new QGridLayout(this);
    layout->addWidget(prompt, 0, 0);
    layout->addWidget(m_infoNumberField, 0, 1);
    layout->addWidget(note, 1, 0, 1, 2);
    layout->addWidget(ok, 2, 0);
    layout->addWidget(cancel, 2, 1);

    connect(ok, &QPushButton::clicked, this, &SimInfoForm::OKButton_Click);
    connect(m_infoNumberField, &QLineEdit::returnPressed, this, &SimInfoForm::OKButton_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
}

void SimInfoForm::OKButton_Click()
{
    switch (TypedCommands::SimulateInfo(m_commands, m_infoNumberField->text())) {
    case TypedCommands::SimulateInfoResult::Queued:
        // The number stays in the field, so the same request can be sent again or edited.
        return;
    case TypedCommands::SimulateInfoResult::Blank:
        close();
        return;
    case TypedCommands::SimulateInfoResult::NotANumber: {
        auto *box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Error"), QStringLiteral("Error: not a number"),
                                    QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("NotANumberBox"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        // Does not wait for an answer; the box deletes itself when closed, and the field keeps its
        // text for correction.
        box->open();
        return;
    }
    }
}
