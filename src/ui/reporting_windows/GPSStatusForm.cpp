#include "GPSStatusForm.h"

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
    Caption = 2328,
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

// A text missing from the table leaves its caption as it was.
void GPSStatusForm::SetCaptions()
{
    const auto set = [this](int id, const auto &apply) {
        const QString text = m_texts.LoadResString(id);
        if (!text.isEmpty())
            apply(text);
    };
    set(Caption, [this](const QString &text) { setWindowTitle(text); });
    set(Cancel, [this](const QString &text) { m_cancel->setText(text); });
    set(Ok, [this](const QString &text) { m_ok->setText(text); });
    set(Print, [this](const QString &text) { m_print->setText(text); });
    set(Save, [this](const QString &text) { m_save->setText(text); });
}

void GPSStatusForm::ShowUpdating()
{
    setWindowTitle(m_texts.LoadResString(Updating));
}

void GPSStatusForm::SetStatus(const QString &text, const QString &caption)
{
    m_text = text;
    m_output->setPlainText(text);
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
