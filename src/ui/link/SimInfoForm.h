#pragma once

#include <QDialog>

class ICommandSender;
class QLineEdit;

// "Simulate Infos": a developer's window that asks the transceiver to raise a report by its
// number; the report then comes with the status poll. It stays open for the next number.
class SimInfoForm : public QDialog
{
    Q_OBJECT

public:
    explicit SimInfoForm(ICommandSender &commands, QWidget *parent = nullptr);

private:
    void OKButton_Click();

    ICommandSender &m_commands;
    QLineEdit *m_infoNumberField;
};
