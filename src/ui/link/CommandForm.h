#pragma once

#include <QDialog>

class ICommandSender;
class QLineEdit;

// Sends one typed command line to the transceiver, urgent, and closes.
class CommandForm : public QDialog
{
    Q_OBJECT

public:
    explicit CommandForm(ICommandSender &commands, QWidget *parent = nullptr);

private:
    void Command1_Click();

    ICommandSender &m_commands;
    QLineEdit *m_commandLine;
};
