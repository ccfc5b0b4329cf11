/*
 * Lets the operator choose what to send and how, sends it, and empties the main window's message
 * fields after a success. OK runs OKButton_Click, then TextToSend for the text, then Send; Send
 * finishes in Completed, or in ReportFailure followed by closing the dialog. The address and
 * subject fields and the editor belong to the main window and are looked up there by object name
 * at the moment they are needed, so those names have to stay in step with the main window. Preset
 * fills the dialog before it is shown.
 */
#include "SendingForm.h"

#include "compose/EditorText.h"
#include "compose/SentMessageRecall.h"
#include "main_window/MainForm.h"
#include "ui_support/Caption.h"
#include "ui_support/CentreOverMainWindow.h"

#include "inbox/FetchedFilePrinter.h"
#include "sending/MessageSending.h"

#include "session/CSession.h"

#include "files/DataFolders.h"
#include "files/WholeFile.h"
#include "l10n/Localisation.h"
#include "settings/AppName.h"
#include "settings/UserSettings.h"
#include "desktop/UserPrompt.h"
#include "text/FormatMsg.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{
// The numbers are keys into the string resources, passed to Caption and LoadResString. They must
// agree with the resource ids, so they cannot be renumbered to tidy the order.
enum TextId
{
    Cancel = 9,
    InfoCaption = 12,
    Ok = 1906,
    ConfirmationRequest = 2366,
    WindowCaption = 2433,
    EmailProviderFrame = 2434,
    NotAvailable = 2435,
    DefaultLesFrame = 2436,
    DesEncrypted = 2437,
    SendingFrame = 2439,
    TextInEditor = 2440,
    FileFromDisk = 2441,
    PrintMessage = 2442,
    DefaultLesHelp = 2443,
    ErrorCaption = 2544,
    SelectCodePage = 2956,
    FormatFailed = 2767,
    NotSaved = 2768,
    TransferFailed = 2769,
    SendFailed = 2770,
    OutLogFailed = 2771,
    SendingFailed = 2772,
    ChooseFileToSend = 4000,
    FileUnreadable = 4001,
    SendEmptyMessage = 4002,
    AlreadySentTo = 4003,
    NamesNotInBook = 4101,
    OutLogNotWritten = 4102,
    CharactersNotSent = 4200,
    NotInSevenBits = 4921,
    OpenTextFile = 4987,
    TextFiles = 5129,
    AllFiles = 5133
};

// The session priority at which Preset forces the confirmation request on.
constexpr quint8 DistressPriority = 1;
const QString SettingsSection = QStringLiteral("Settings");
const QString ConfirmationKey = QStringLiteral("MsgConfirmation");
}

SendingForm::SendingForm(Services services, MainForm &mainWindow)
    : QDialog(&mainWindow), m_services(std::move(services)), m_window(mainWindow)
{
    setObjectName(QStringLiteral("SendingForm"));
    // Closing destroys the dialog, so code that may run after a close has to hold it through a
    // QPointer, as the question in OKButton_Click does.
    setAttribute(Qt::WA_DeleteOnClose);
    // A chooser given in the services takes precedence; the standard file dialog function only
    // fills the gap.
    if (!m_services.chooseFile)
        m_services.chooseFile = ChooseFileToOpen;
    BuildControls();
    const bool russian = m_services.texts.Language() == Localisation::Russian;
    m_codePageLabel->setVisible(russian);
    m_codePage->setVisible(russian);
    // The combo gets items only in Russian. In other languages it stays empty with index -1, which
    // OKButton_Click takes as a sign to leave the sending code page alone. The item data, 0 or 1,
    // is what OKButton_Click reads, not the position or the caption.
    if (russian) {
        m_codePage->addItem(QStringLiteral("Windows 1251 Cyrillic"), 0);
        m_codePage->addItem(QStringLiteral("IBM/DOS 866 Cyrillic"), 1);
        m_codePage->setCurrentIndex(0);
    }
    LocalizeForm();
    connect(&m_services.texts, &Localisation::LanguageChanged, this, &SendingForm::LocalizeForm);
    // Sized after LocalizeForm, because the captions decide how much room is needed, and before
    // centring, which depends on the final size.
    adjustSize();
    CentreOverMainWindow(*this, &mainWindow);
}

void SendingForm::BuildControls()
{
    // Returns the control with its own type, so that it can be created, named and assigned in one
    // expression.
    const auto named = [this](auto *control, const char *name) {
        control->setObjectName(QLatin1String(name));
        return control;
    };
    auto *column = new QVBoxLayout(this);
    // LocalizeForm sets the frame titles by index: 0 is the source of the text, 1 the default
    // station, 2 the e-mail provider.
    m_frames[0] = named(new QGroupBox(this), "Frame1");
    auto *source = new QVBoxLayout(m_frames[0]);
    // This button and the next share a parent, so Qt makes them exclusive: turning one on turns
    // the other off.
    m_textInEditor = named(new QRadioButton(m_frames[0]), "TextInEditorOption");
    m_fileFromDisk = named(new QRadioButton(m_frames[0]), "FileFromDiskOption");
    m_fileName = named(new QLineEdit(m_frames[0]), "FileNameText");
    m_fileName->setMinimumWidth(320);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(m_fileFromDisk);
    fileRow->addWidget(m_fileName, 1);
    m_codePageLabel = named(new QLabel(m_frames[0]), "CodePageLabel");
    m_codePage = named(new QComboBox(m_frames[0]), "CodePageSelect");
    auto *codePageRow = new QHBoxLayout;
    codePageRow->addWidget(m_codePageLabel);
    codePageRow->addWidget(m_codePage, 1);
    source->addWidget(m_textInEditor);
    source->addLayout(fileRow);
    source->addLayout(codePageRow);
    column->addWidget(m_frames[0]);

    m_frames[1] = named(new QGroupBox(this), "Frame2");
    m_defaultLes = named(new QLabel(m_frames[1]), "DefaultLESLabel");
    (new QVBoxLayout(m_frames[1]))->addWidget(m_defaultLes);
    m_frames[2] = named(new QGroupBox(this), "Frame3");
    m_defaultEmailLes = named(new QLabel(m_frames[2]), "DefaultEMailLESLabel");
    (new QVBoxLayout(m_frames[2]))->addWidget(m_defaultEmailLes);
    column->addWidget(m_frames[1]);
    column->addWidget(m_frames[2]);
    m_help = named(new QLabel(this), "DefLesHelp");
    m_help->setWordWrap(true);
    column->addWidget(m_help);

    m_print = named(new QCheckBox(this), "PrintCheck");
    m_confirmation = named(new QCheckBox(this), "ConfirmationCheck");
    m_des = named(new QCheckBox(this), "DESCheckBox");
    m_des->setEnabled(false);
    m_des->hide();
    column->addWidget(m_print);
    column->addWidget(m_confirmation);
    column->addWidget(m_des);

    m_ok = named(new QPushButton(this), "OKButton");
    m_cancel = named(new QPushButton(this), "CancelButton");
    m_ok->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    column->addLayout(buttons);

    m_textInEditor->setChecked(true);
    // Connected to clicked, not toggled: setChecked in Preset does not emit clicked, so presetting
    // a file as the source does not open the file chooser.
    connect(m_fileFromDisk, &QRadioButton::clicked, this, &SendingForm::FileFromDiskOption_Click);
    connect(m_ok, &QPushButton::clicked, this, &SendingForm::OKButton_Click);
    connect(m_cancel, &QPushButton::clicked, this, &SendingForm::CancelButton_Click);
}

void SendingForm::LocalizeForm()
{
    const Localisation &texts = m_services.texts;
    setWindowTitle(Caption(texts, WindowCaption, "Sending...."));
    m_frames[0]->setTitle(Caption(texts, SendingFrame, "Sending: "));
    m_textInEditor->setText(Caption(texts, TextInEditor, "Text in Editor"));
    m_fileFromDisk->setText(Caption(texts, FileFromDisk, "File from disk:"));
    m_codePageLabel->setText(Caption(texts, SelectCodePage, "Select code page:"));
    m_frames[1]->setTitle(Caption(texts, DefaultLesFrame, "Default Land Earth Station:"));
    m_frames[2]->setTitle(Caption(texts, EmailProviderFrame, "Default e-mail service provider:"));
    // A placeholder for both labels, which Preset replaces with the labels it is given.
    m_defaultLes->setText(Caption(texts, NotAvailable, "<Not Available>"));
    m_defaultEmailLes->setText(Caption(texts, NotAvailable, "<Not Available>"));
    m_help->setText(Caption(texts, DefaultLesHelp, ""));
    m_print->setText(Caption(texts, PrintMessage, "Print Message upon sending"));
    m_confirmation->setText(Caption(texts, ConfirmationRequest, "Confirmation Request"));
    m_des->setText(Caption(texts, DesEncrypted, "DES Encrypted"));
    m_ok->setText(Caption(texts, Ok, "OK"));
    m_cancel->setText(Caption(texts, Cancel, "Cancel"));
}

// Takes over the source, the print choice and the two default labels at any time, but the
// confirmation box only while the dialog is hidden.
void SendingForm::Preset(const SendDialogPresets &presets)
{
    m_textInEditor->setChecked(presets.textInEditor);
    // Both calls are needed. Qt ignores an attempt to uncheck the button that is on in an
    // exclusive pair, so when textInEditor is false it is this call that moves the choice to the
    // file.
    m_fileFromDisk->setChecked(!presets.textInEditor);
    m_print->setChecked(presets.print);
    m_defaultLes->setText(presets.defaultLesLabel);
    m_defaultEmailLes->setText(presets.defaultEmailLesLabel);
    // Once the dialog is on the screen the operator may have changed the confirmation box, so a
    // later Preset leaves it as it is.
    if (isVisible())
        return;
    const bool distress = m_services.session.MessagePriority() == DistressPriority;
    const double stored = m_services.user.ReadNumberSetting(AppName, SettingsSection, ConfirmationKey, QStringLiteral("1"));
    // At priority 1 the box is ticked and locked whatever is stored. At priority 0 with a stored 0
    // it is unticked and can be changed; any other stored number ticks it.
    m_confirmation->setChecked(distress || stored != 0);
    m_confirmation->setEnabled(!distress);
}

void SendingForm::FileFromDiskOption_Click()
{
    // Clicking the button again while it is already on also arrives here, which lets the operator
    // pick another file.
    if (m_fileFromDisk->isChecked()) {
        const Localisation &texts = m_services.texts;
        m_fileName->setText(m_services.chooseFile(this, texts.LoadResString(OpenTextFile), m_services.folders.DraftsDir,
                                                  {texts.LoadResString(TextFiles), texts.LoadResString(AllFiles)}));
    }
}

// Gives the editor's text or the decoded file. On nullopt the operator has already been told, if
// there is a prompt, so the caller just stops and the dialog stays open for another try.
std::optional<QString> SendingForm::TextToSend()
{
    if (!m_fileFromDisk->isChecked())
        return EditorText(*m_window.findChild<QPlainTextEdit *>(QStringLiteral("Editor")));
    const QString path = m_fileName->text().trimmed();
    // An empty name is not loaded at all; the default result stands in for it and the test below
    // catches the empty path itself.
    const WholeFile::ReadResult read = path.isEmpty() ? WholeFile::ReadResult{} : WholeFile::Load(path);
    // Three cases fail here: no name, a read error, and a path that is not a regular file, such as
    // a folder. The first has its own text; the other two share one that names the path.
    if (path.isEmpty() || read.error || !QFileInfo(path).isFile()) {
        if (m_services.prompt)
            m_services.prompt->Show(path.isEmpty() ? m_services.texts.LoadResString(ChooseFileToSend)
                                                   : FormatMsg(m_services.texts.LoadResString(FileUnreadable), {path}),
                                    m_services.texts.LoadResString(InfoCaption), PromptButtons::Ok);
        return std::nullopt;
    }
    // Decoded by the code page of the program's texts. The choice in the combo is handed to the
    // sending service and plays no part in reading the file.
    return TextCodec::Decode(read.contents, m_services.texts.TextCodePage());
}

void SendingForm::OKButton_Click()
{
    // Item data 1 selects DOS 866 and 0 Windows 1251. This has to be set before Send, which asks
    // the same service for its transmission settings.
    if (m_codePage->currentIndex() >= 0)
        m_services.sending.SetSendCodePage(m_codePage->currentData().toInt() == 1 ? MessageSending::SendCodePage::Dos866
                                                                                  : MessageSending::SendCodePage::Windows1251);
    // Stored before the text is fetched, so the choice is kept even if the file cannot be read or
    // the operator declines to send an empty message.
    m_services.user.WriteSetting(AppName, SettingsSection, ConfirmationKey,
                                 m_confirmation->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    const std::optional<QString> text = TextToSend();
    if (!text)
        return;
    // Text made only of spaces or line breaks counts as empty. Without a prompt there is nobody to
    // ask, and it is sent as it is.
    if (!text->trimmed().isEmpty() || !m_services.prompt) {
        Send(*text);
        return;
    }
    // An empty message still costs a transmission: the operator says so first.
    QPointer<SendingForm> self(this);
    // The answer comes through a callback, by which time the dialog may be gone; the QPointer is
    // then null and nothing is sent. The text is captured by copy because the local one ends with
    // this method.
    m_services.prompt->Show(m_services.texts.LoadResString(SendEmptyMessage),
                            m_services.texts.LoadResString(InfoCaption), PromptButtons::YesNo,
                            [self, sent = *text](PromptAnswer answer) {
                                if (self && answer == PromptAnswer::Yes)
                                    self->Send(sent);
                            });
}

// Collects the addresses and the subject from the main window, sends them with the given text, and
// closes the dialog whether or not the sending succeeded.
void SendingForm::Send(const QString &text)
{
    const auto field = [this](const char *name) { return m_window.findChild<QLineEdit *>(QLatin1String(name)); };
    ComposedMessage message;
    message.fields[0] = field("ToFieldText")->text();
    message.fields[1] = field("CCFieldText")->text();
    message.fields[2] = field("BccFieldText")->text();
    message.subject = field("SubjectFieldText")->text();
    message.text = text;
    const SendChoices choices{m_confirmation->isChecked(), m_print->isChecked(), m_des->isChecked()};
    const ComposedSendResult result = SendComposedMessage(m_services.sending.ForTransmission(), message, choices);
    if (result.outcome.stoppedAt != SendOutcome::Step::None) {
        ReportFailure(result);
        // Part of the message went out before the failure, so the address fields take the values
        // that came back with the result. If nothing was sent they stay as typed. The subject and
        // the editor's text are kept in both cases, since only Completed clears them.
        if (!result.outcome.sentFiles.isEmpty()) {
            field("ToFieldText")->setText(result.fields[0]);
            field("CCFieldText")->setText(result.fields[1]);
            field("BccFieldText")->setText(result.fields[2]);
        }
        close();
        return;
    }
    // Reached only when no step failed, so a partly sent message is not remembered. Recall is
    // optional.
    if (m_services.recall)
        m_services.recall->Remember(result.outcome, message);
    Completed(text);
}

// Reports in one of two ways. Unknown names and characters that cannot be sent get a single box
// and return at once. The later steps pick a text for the step, show it, and follow it with a
// second box on the sending as a whole.
void SendingForm::ReportFailure(const ComposedSendResult &result)
{
    using Step = SendOutcome::Step;
    const Localisation &texts = m_services.texts;
    QString stepText;
    switch (result.outcome.stoppedAt) {
    case Step::UnknownNames:
        // Nothing went out: the one box says which names to put right.
        if (m_services.prompt)
            m_services.prompt->Show(FormatMsg(texts.LoadResString(NamesNotInBook),
                                              {result.outcome.unknownNames.join(QStringLiteral(", "))}),
                                    texts.LoadResString(ErrorCaption), PromptButtons::Ok);
        return;
    case Step::Unencodable:
        if (m_services.prompt)
            m_services.prompt->Show(FormatMsg(texts.LoadResString(CharactersNotSent), {result.outcome.unencodable}),
                                    texts.LoadResString(ErrorCaption), PromptButtons::Ok);
        return;
    case Step::BeyondSevenBits:
        if (m_services.prompt)
            m_services.prompt->Show(FormatMsg(texts.LoadResString(NotInSevenBits),
                                              {result.outcome.unencodable, result.outcome.sevenBitNames.join(QStringLiteral(", "))}),
                                    texts.LoadResString(ErrorCaption), PromptButtons::Ok);
        return;
    // This step brings its own string id in the outcome, and its box has a title of its own below.
    case Step::LesUsed: stepText = texts.LoadResString(result.outcome.textId); break;
    case Step::ConvertAddresses: stepText = QStringLiteral("A ConvertAddresses error occurred"); break;
    case Step::FormatMessage: stepText = texts.LoadResString(FormatFailed); break;
    case Step::SaveFileInOutBox:
        // When the sent items store supplied an error, its description is shown; otherwise a
        // general text for the step. WriteOutLog does the same with a different general text.
        stepText = result.outcome.sentItemsError
            ? FormatMsg(texts.LoadResString(OutLogNotWritten), {result.outcome.sentItemsError->description})
            : texts.LoadResString(NotSaved);
        break;
    case Step::TransferMessage: stepText = texts.LoadResString(TransferFailed); break;
    case Step::SendMessage: stepText = texts.LoadResString(SendFailed); break;
    case Step::WriteOutLog:
        stepText = result.outcome.sentItemsError
            ? FormatMsg(texts.LoadResString(OutLogNotWritten), {result.outcome.sentItemsError->description})
            : texts.LoadResString(OutLogFailed);
        break;
    case Step::None: break;
    }
    if (!m_services.prompt)
        return;
    const QString info = result.outcome.stoppedAt == Step::LesUsed ? QStringLiteral("Info") : texts.LoadResString(InfoCaption);
    m_services.prompt->Show(stepText, info, PromptButtons::Ok);
    QString failed = texts.LoadResString(SendingFailed);
    QStringList queued;
    // Flattens the lists of names into one: {A, B} and {C} become "A, B, C", placed after a blank
    // line. With no names queued, that part is left out.
    for (const QStringList &names : result.outcome.queuedNames)
        queued += names;
    if (!queued.isEmpty())
        failed += TextHelpers::CrLf + TextHelpers::CrLf + texts.LoadResString(AlreadySentTo)
            + queued.join(QStringLiteral(", "));
    m_services.prompt->Show(failed, texts.LoadResString(ErrorCaption), PromptButtons::Ok);
}

// Takes the text as a parameter because it may have come from a file and not from the editor.
void SendingForm::Completed(const QString &text)
{
    const auto field = [this](const char *name) { return m_window.findChild<QLineEdit *>(QLatin1String(name)); };
    // Printing comes before the clearing below, as the subject is read from the main window's
    // field. An empty subject adds no blank line at the top.
    if (m_print->isChecked()) {
        const QString subject = field("SubjectFieldText")->text();
        // The whole copy: unlike a fetched file it has no header line to leave out.
        m_services.printer.PrintStoredText((subject.isEmpty() ? QString() : subject + TextHelpers::CrLf) + text);
    }
    // Puts the priority back to 0, so that a distress priority does not carry over to the next
    // message and Preset unlocks the confirmation box again.
    m_services.session.SetMessagePriority(0);
    m_window.findChild<QPlainTextEdit *>(QStringLiteral("Editor"))->clear();
    for (const char *name : {"ToFieldText", "CCFieldText", "BccFieldText", "SubjectFieldText"})
        field(name)->clear();
    m_window.OutboxButton_Click();
    close();
}

// Leaves the main window's fields and the stored confirmation choice untouched; that choice is
// written only on OK.
void SendingForm::CancelButton_Click()
{
    close();
}
