#pragma once

#include <QDialog>

class CommonDialogs;
class LinkMenuCommands;
class Localisation;
class QGroupBox;
class QLabel;
class QPushButton;

// "Linktest": the results of the transceiver's last link test, to read or print, and the
// start of a new test after a warning that it may take half an hour.
class LinkTestForm final : public QDialog
{
    Q_OBJECT

public:
    LinkTestForm(LinkMenuCommands &commands, CommonDialogs &dialogs, const Localisation &texts, QWidget *owner = nullptr);

    // The results as the transceiver last gave them; empty while there are none.
    void SetResult(const QString &result);

    void ExecuteButton_Click();
    void PrintButton_Click();

private:
    void SetCaptions();

    LinkMenuCommands &m_commands;
    CommonDialogs &m_dialogs;
    const Localisation &m_texts;
    QGroupBox *m_frame;
    QLabel *m_result;
    QPushButton *m_execute;
    QPushButton *m_print;
    QPushButton *m_cancel;
    QString m_resultText;
};
