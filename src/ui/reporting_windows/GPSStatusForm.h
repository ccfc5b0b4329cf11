#pragma once

#include <QDialog>

class CommonDialogs;
class Localisation;
class QPlainTextEdit;

// "GPS Status": the latest GPS status text the transceiver gave, to read, print or save.
class GPSStatusForm : public QDialog
{
    Q_OBJECT

public:
    GPSStatusForm(const Localisation &texts, CommonDialogs &dialogs, QWidget *parent = nullptr);

    void SetStatus(const QString &text, const QString &caption);

private:
    void PrintButton_Click();
    void SaveButton_Click();

    const Localisation &m_texts;
    CommonDialogs &m_dialogs;
    QPlainTextEdit *m_output;
    QString m_text;   // as the transceiver gave it, line endings included; the view cannot change it
};
