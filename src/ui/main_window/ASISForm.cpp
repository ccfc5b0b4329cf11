/*
 * Shows the agreement in a dialog whose two buttons end it as accepted or rejected, the result a
 * caller gets from exec(). The constructor sets the captions but leaves the text box empty, so
 * LoadText has to be called before the dialog is shown. After that a change of language renews
 * both the captions and the text.
 */
#include "ASISForm.h"

#include "ui_support/Caption.h"
#include "ui_support/CentreOverMainWindow.h"

#include "l10n/DisclaimerText.h"
#include "l10n/Localisation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
enum TextId
{
    WindowCaption = 2183,
    DontAccept = 2184,
    Accept = 2185,
    PleaseRead = 2186
};
}

ASISForm::ASISForm(const Localisation &texts, QWidget *parent)
    : QDialog(parent), m_texts(texts), m_pleaseRead(new QLabel(this)), m_accept(new QPushButton(this)),
      m_refuse(new QPushButton(this))
{
    setObjectName(QStringLiteral("ASISForm"));
    m_pleaseRead->setObjectName(QStringLiteral("Label2"));
    auto *disclaimer = new QPlainTextEdit(this);
    // LoadText finds the box again by this name, as no member keeps a pointer to it.
    disclaimer->setObjectName(QStringLiteral("DisclaimerTextBox"));
    disclaimer->setReadOnly(true);
    m_accept->setObjectName(QStringLiteral("AcceptButton"));
    m_refuse->setObjectName(QStringLiteral("Command1"));
    connect(m_accept, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_refuse, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_accept);
    buttons->addWidget(m_refuse);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pleaseRead);
    layout->addWidget(disclaimer);
    layout->addLayout(buttons);
    // With the dialog as its context the connection ends when the dialog is destroyed.
    connect(&texts, &Localisation::LanguageChanged, this, [this] {
        SetCaptions();
        LoadText();
    });
    SetCaptions();
    resize(560, 420);
    // At the program's start the main window exists but is hidden, so it is not passed on as the
    // window to centre over.
    CentreOverMainWindow(*this, parent && parent->isVisible() ? parent : nullptr);
}

void ASISForm::SetCaptions()
{
    setWindowTitle(Caption(m_texts, WindowCaption, "IMPORTANT Agreement."));
    m_pleaseRead->setText(Caption(m_texts, PleaseRead, "IMPORTANT!   Please read below agreement!"));
    m_accept->setText(Caption(m_texts, Accept, "I accept!"));
    m_refuse->setText(Caption(m_texts, DontAccept, "I don't accept"));
}

void ASISForm::LoadText()
{
    findChild<QPlainTextEdit *>(QStringLiteral("DisclaimerTextBox"))->setPlainText(DisclaimerText(m_texts));
}
