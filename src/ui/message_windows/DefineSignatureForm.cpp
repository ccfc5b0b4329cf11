/*
 * Edits the stored signature in a small window that does not block the main one. The constructor
 * leaves the box empty, so ShowStoredSignature has to be called to fill it. OK converts the line
 * ends, checks the text against the settings file's code page and then stores it. A failure at
 * either step returns with the window still open, while success leaves through the same close() as
 * Cancel and Esc.
 */
#include "DefineSignatureForm.h"

#include "NamedControl.h"

#include "ui_support/Caption.h"
#include "ui_support/CentreOverMainWindow.h"
#include "ui_support/ScreenTwips.h"

#include "l10n/Localisation.h"
#include "l10n/UnstorableText.h"
#include "logs/ErrorReport.h"
#include "settings/SettingsTable.h"
#include "desktop/UserPrompt.h"
#include "text/FormatMsg.h"
#include "text/TextHelpers.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace
{
enum TextId
{
    WindowCaption = 1904,
    CancelCaption = 1905,
    OkCaption = 1906,
    ErrorTitle = 2546,
    SignatureError = 2607,
    NotSaved = 2608
};

// These places are in twips, 1440 to the inch. At 96 dots per inch 15 twips make a pixel, so the
// OK button's 1095 by 375 becomes 73 by 25 pixels.
const QRect SignatureTextPlace(120, 120, 5655, 2415);
const QRect OkButtonPlace(3480, 2760, 1095, 375);
const QRect CancelButtonPlace(4680, 2760, 1095, 375);
const QSize ClientSize(5895, 3255);
}

DefineSignatureForm::DefineSignatureForm(Services services, QWidget *mainWindow)
    : QDialog(mainWindow), m_services(services)
{
    setObjectName(QStringLiteral("DefineSignatureForm"));
    setModal(false);
    // Closing also destroys the form, so a plain pointer to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    m_signatureText = Named<QPlainTextEdit>(this, QStringLiteral("SignatureText"));
    m_signatureText->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_signatureText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_signatureText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_okButton = Named<QPushButton>(this, QStringLiteral("OKButton"));
    m_cancelButton = Named<QPushButton>(this, QStringLiteral("CancelButton"));
    // Push buttons in a dialog are automatic defaults unless told otherwise, and Enter could then
    // press one.
    m_okButton->setAutoDefault(false);
    m_cancelButton->setAutoDefault(false);

    const ScreenTwips twips(*this);
    m_signatureText->setGeometry(twips.PixelsOf(SignatureTextPlace));
    m_okButton->setGeometry(twips.PixelsOf(OkButtonPlace));
    m_cancelButton->setGeometry(twips.PixelsOf(CancelButtonPlace));
    setFixedSize(twips.PixelsOf(QRect(QPoint(), ClientSize)).size());

    connect(m_okButton, &QPushButton::clicked, this, &DefineSignatureForm::OKButton_Click);
    connect(m_cancelButton, &QPushButton::clicked, this, &DefineSignatureForm::CancelButton_Click);
    connect(&m_services.texts, &Localisation::LanguageChanged, this, &DefineSignatureForm::LocalizeForm);
    LocalizeForm();
    CentreOverMainWindow(*this, mainWindow);
}

void DefineSignatureForm::LocalizeForm()
{
    setWindowTitle(Caption(m_services.texts, WindowCaption, "Define Signature"));
    m_cancelButton->setText(Caption(m_services.texts, CancelCaption, "Cancel"));
    m_okButton->setText(Caption(m_services.texts, OkCaption, "OK"));
}

void DefineSignatureForm::ShowStoredSignature()
{
    QString signature = m_services.settings.GetIniValue(SettingsTable::SignatureName);
    // The box works with LF alone, the stored value with CR LF. OKButton_Click turns them back, so
    // "A", line end, "B" survives a round trip unchanged.
    m_signatureText->setPlainText(signature.replace(TextHelpers::CrLf, QStringLiteral("\n")));
}

void DefineSignatureForm::OKButton_Click()
{
    const QString signature = m_signatureText->toPlainText().replace(u'\n', TextHelpers::CrLf);
    // The settings file is in its language's code page: a letter it has no byte for is named,
    // and the editor stays open with the text.
    if (const QString refusal = UnstorableText::Refusal(m_services.texts, {signature}, m_services.settings.FilePage());
        !refusal.isEmpty()) {
        if (m_services.prompt)
            m_services.prompt->Show(refusal, m_services.texts.LoadResString(ErrorTitle), PromptButtons::Ok);
        return;
    }
    if (!m_services.settings.SetIniValue(SettingsTable::SignatureName, signature, true)) {
        // The editor stays open with the text, for another try.
        const Localisation &texts = m_services.texts;
        QString report = texts.LoadResString(NotSaved);
        int number = 0;
        // With no write error recorded the number stays 0: the report is then the NotSaved text
        // alone and the title ends without a number.
        if (const std::optional<RuntimeError> &error = m_services.settings.LastWriteError()) {
            number = error->number;
            report = FormatMsg(texts.LoadResString(SignatureError), {QString::number(number), error->description})
                     + TextHelpers::CrLf + ErrorReport::FileErrorText(texts, number, ErrorReport::UnknownFileName)
                     + TextHelpers::CrLf + report;
        }
        if (m_services.prompt)
            m_services.prompt->Show(report, texts.LoadResString(ErrorTitle) + (number ? QString::number(number) : QString()),
                                    PromptButtons::Ok);
        return;
    }
    // Reached only after a successful store, since closing discards the text in the box.
    CancelButton_Click();
}

void DefineSignatureForm::CancelButton_Click()
{
    close();
}

// Esc arrives here and is turned into an ordinary close, so it ends the window just as the Cancel
// button does.
void DefineSignatureForm::reject()
{
    CancelButton_Click();
}

// Closing never asks: the dialog's own handling would go round through reject().
void DefineSignatureForm::closeEvent(QCloseEvent *event)
{
    event->accept();
}
