/*
 * A small dialog with one input line, whose text goes to TypedCommands when the button is clicked.
 * The dialog then closes and deletes itself.
 */
#include "CommandForm.h"

#include "engine/TypedCommands.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CommandForm::CommandForm(ICommandSender &commands, QWidget *parent)
    : QDialog(parent), m_commands(commands), m_commandLine(new QLineEdit(this))
{
    setObjectName(QStringLiteral("CommandForm"));
    setWindowTitle(QStringLiteral("Form1"));
    // The dialog must be created with new, since closing it deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *label = new QLabel(QStringLiteral("Send command"), this);
    label->setObjectName(QStringLiteral("LabelSendCommand"));
    m_commandLine->setObjectName(QStringLiteral("CommandLine"));
    auto *ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("Command1"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_commandLine);
    layout->addWidget(ok);
    // Enter in the input line also lands here: a push button in a dialog is an automatic default
    // button.
    connect(ok, &QPushButton::clicked, this, &CommandForm::Command1_Click);
}

void CommandForm::Command1_Click()
{
    // No result is looked at, so the dialog closes whatever was typed, an empty line included.
    TypedCommands::SendCommandLine(m_commands, m_commandLine->text());
    close();
}
