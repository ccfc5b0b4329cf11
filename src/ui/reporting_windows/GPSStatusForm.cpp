/*
 * Shows a status text in a read-only view and passes it to the print and save dialogs. SetStatus
 * replaces the view's content and m_text together, and both buttons work from m_text. The window
 * title doubles as a progress sign: ShowUpdating changes it while the old text stays, and the next
 * SetStatus puts the caller's caption there.
 */
#include "GPSStatusForm.h"

#include "ui_support/Caption.h"
#include "ui_support/CommonDialogs.h"

#include "l10n/Localisation.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
enum TextId
{
    Cancel = 9,
    Ok = 1906,
    CaptionText = 2328,
    Print = 2329,
    Save = 2330,
    SaveTitle = 2648,
    Updating = 2717
};

const QString ProposedFileName = QStringLiteral("GPSStatus.txt");
}

GPSStatusForm::GPSStatusForm(const Localisation &texts, CommonDialogs &dialogs, QWidget *parent)
    : QDialog(parent), m_texts(texts), m_dialogs(dialogs), m_output(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("GPSStatusForm"));
    m_output->setObjectName(QStringLiteral("statusoutput"));
    m_output->setReadOnly(true);
    m_output->setFont(QFont(QStringLiteral("Courier New")));
    auto *buttons = new QDialogButtonBox(this);
    // Buttons start without a text, which SetCaptions supplies. The role decides what a click
    // does: ActionRole triggers neither accepted nor rejected, so Print and Save leave the window
    // open.
    const auto add = [&](const char *name, QDialogButtonBox::ButtonRole role) {
        QPushButton *button = buttons->addButton(QString(), role);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    m_print = add("PrintButton", QDialogButtonBox::ActionRole);
    m_save = add("SaveButton", QDialogButtonBox::ActionRole);
    m_ok = add("OKButton", QDialogButtonBox::AcceptRole);
    m_ok->setDefault(true);
    m_cancel = add("CancelButton", QDialogButtonBox::RejectRole);
    connect(m_print, &QPushButton::clicked, this, &GPSStatusForm::PrintButton_Click);
    connect(m_save, &QPushButton::clicked, this, &GPSStatusForm::SaveButton_Click);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_output);
    layout->addWidget(buttons);
    SetCaptions();
    connect(&texts, &Localisation::LanguageChanged, this, &GPSStatusForm::SetCaptions);
    resize(520, 360);
}

void GPSStatusForm::SetCaptions()
{
    setWindowTitle(Caption(m_texts, CaptionText, "GPS Status"));
    m_cancel->setText(Caption(m_texts, Cancel, "Cancel"));
    m_ok->setText(Caption(m_texts, Ok, "OK"));
    m_print->setText(Caption(m_texts, Print, "Print..."));
    m_save->setText(Caption(m_texts, Save, "Save..."));
}

// Touches only the title, so printing and saving go on using the previous text until SetStatus
// brings a new one.
void GPSStatusForm::ShowUpdating()
{
    setWindowTitle(Caption(m_texts, Updating, "GPS Status Updating..."));
}

void GPSStatusForm::SetStatus(const QString &text, const QString &caption)
{
    // Kept apart from the view, because QPlainTextEdit splits the text into blocks and would give
    // back \n where it had \r\n.
    m_text = text;
    m_output->setPlainText(text);
    // Setting the text leaves the cursor at the start; moving it to the end brings the last lines
    // into view.
    m_output->moveCursor(QTextCursor::End);
    setWindowTitle(caption);
}

// On the PC's printer or the transceiver's, as the crew chose; a PC without a printer is told so.
void GPSStatusForm::PrintButton_Click()
{
    m_dialogs.PrintText(this, m_text);
}

// The Save-as dialog opens in the folder last used for saved files.
void GPSStatusForm::SaveButton_Click()
{
    QString startFolder;
    m_dialogs.SaveToFile(this, m_text, ProposedFileName, m_texts.LoadResString(SaveTitle), startFolder);
}
