#pragma once

#include "ui_support/FileChooser.h"

#include "sending/SendComposedMessage.h"
#include "sending/SendCurrentMessage.h"

#include <QDialog>
#include <functional>

class CSession;
struct DataFolders;
class FetchedFilePrinter;
class IUserPrompt;
class Localisation;
class MainForm;
class SentMessageRecall;
class MessageSending;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class UserSettings;

// The send dialog: where the text comes from (the editor or a text file), the code page of
// the upload (Russian interface only), delivery confirmation and a printed copy. OK sends one
// transmission per recipient group of the main window's fields, prints the copy, empties the
// fields and shows the sent items. A send that stops part-way leaves in the fields only the
// names not yet sent.
class SendingForm final : public QDialog
{
    Q_OBJECT

public:
    struct Services
    {
        MessageSending &sending;
        CSession &session;
        UserSettings &user;
        const Localisation &texts;
        IUserPrompt *prompt;
        FetchedFilePrinter &printer;   // the printed copy
        // The file chooser opens in the drafts folder; the start fills the folders after
        // the window is built, so they are read when the chooser opens.
        const DataFolders &folders;
        ChooseFile chooseFile;         // the platform's dialog when not given
        SentMessageRecall *recall = nullptr;   // keeps what was sent until it is on its way
    };

    SendingForm(Services services, MainForm &mainWindow);

    // What the opener sets; the confirmation box is set from the stored choice only when the
    // dialog opens, never while the operator uses it.
    void Preset(const SendDialogPresets &presets);
    void FileFromDiskOption_Click();
    void OKButton_Click();
    void CancelButton_Click();
    void LocalizeForm();

private:
    void BuildControls();
    // The text to send, or nothing when the chosen file cannot be used (the operator is told).
    std::optional<QString> TextToSend();
    void Send(const QString &text);
    void ReportFailure(const ComposedSendResult &result);
    void Completed(const QString &text);

    Services m_services;
    MainForm &m_window;
    QGroupBox *m_frames[3];
    QRadioButton *m_textInEditor;
    QRadioButton *m_fileFromDisk;
    QLineEdit *m_fileName;
    QLabel *m_codePageLabel;
    QComboBox *m_codePage;
    QLabel *m_defaultLes;
    QLabel *m_defaultEmailLes;
    QLabel *m_help;
    QCheckBox *m_print;
    QCheckBox *m_confirmation;
    QCheckBox *m_des;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
