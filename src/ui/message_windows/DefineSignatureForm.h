#pragma once

#include <QDialog>

class IUserPrompt;
class Localisation;
class QPlainTextEdit;
class QPushButton;
class SettingsTable;

// "Define Signature": the signature text that the editor's insert-signature command puts in,
// kept as "[Signature]" of the settings file. OK stores it and writes the file at once;
// Cancel and Esc leave the stored signature as it was.
class DefineSignatureForm final : public QDialog
{
    Q_OBJECT

public:
    struct Services
    {
        const Localisation &texts;
        SettingsTable &settings;
        IUserPrompt *prompt;   // a signature that could not be saved is told at once
    };

    // Centred over the main window, or over the screen while it is minimised.
    DefineSignatureForm(Services services, QWidget *mainWindow);

    // The stored signature into the box.
    void ShowStoredSignature();

    void OKButton_Click();
    void CancelButton_Click();
    void LocalizeForm();

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    Services m_services;
    QPlainTextEdit *m_signatureText;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
};
