#pragma once

#include <QDialog>

class CommonDialogs;
class Localisation;
class QPlainTextEdit;
class QPushButton;

// "GPS Status": the latest GPS status text the transceiver gave, to read, print or save. A
// language change gives it the plain caption again until the next reply.
class GPSStatusForm : public QDialog
{
    Q_OBJECT

public:
    GPSStatusForm(const Localisation &texts, CommonDialogs &dialogs, QWidget *parent = nullptr);

    void SetStatus(const QString &text, const QString &caption);
    // A new reply is being taken in.
    void ShowUpdating();

private:
    void SetCaptions();
    void PrintButton_Click();
    void SaveButton_Click();

    const Localisation &m_texts;
    CommonDialogs &m_dialogs;
    QPlainTextEdit *m_output;
    QPushButton *m_print;
    QPushButton *m_save;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QString m_text;   // as the transceiver gave it, line endings included; the view cannot change it
};
