#pragma once

#include <QDialog>
#include <functional>

class ITextPrinter;
class Localisation;
class QPlainTextEdit;

// "GPS Status": the latest GPS status text the transceiver gave, to read, print or save.
class GPSStatusForm : public QDialog
{
    Q_OBJECT

public:
    // Asks where to save: the proposed file name and the dialog's title in, the chosen path
    // out (empty: not saved).
    using SavePathChooser = std::function<QString(QWidget *owner, const QString &fileName, const QString &title)>;

    GPSStatusForm(const Localisation &texts, ITextPrinter &printer, SavePathChooser choosePath, QWidget *parent = nullptr);

    void SetStatus(const QString &text, const QString &caption);

private:
    void PrintButton_Click();
    void SaveButton_Click();

    const Localisation &m_texts;
    ITextPrinter &m_printer;
    SavePathChooser m_choosePath;
    QPlainTextEdit *m_output;
    QString m_text;   // as the transceiver gave it, line endings included; the view cannot change it
};
