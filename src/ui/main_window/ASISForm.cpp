#include "ASISForm.h"

#include "ui_support/Caption.h"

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

ASISForm::ASISForm(const Localisation &texts, QWidget *parent) : QDialog(parent), m_texts(texts)
{
    setObjectName(QStringLiteral("ASISForm"));
    setWindowTitle(Caption(texts, WindowCaption, "IMPORTANT Agreement."));

    auto *label = new QLabel(Caption(texts, PleaseRead, "IMPORTANT!   Please read below agreement!"), this);
    label->setObjectName(QStringLiteral("Label2"));
    auto *disclaimer = new QPlainTextEdit(this);
    disclaimer->setObjectName(QStringLiteral("DisclaimerTextBox"));
    disclaimer->setReadOnly(true);
    auto *accept = new QPushButton(Caption(texts, Accept, "I accept!"), this);
    accept->setObjectName(QStringLiteral("AcceptButton"));
    auto *refuse = new QPushButton(Caption(texts, DontAccept, "I don't accept"), this);
    refuse->setObjectName(QStringLiteral("Command1"));
    connect(accept, &QPushButton::clicked, this, &QDialog::accept);
    connect(refuse, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(accept);
    buttons->addWidget(refuse);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(disclaimer);
    layout->addLayout(buttons);
    resize(560, 420);
}

void ASISForm::LoadText()
{
    findChild<QPlainTextEdit *>(QStringLiteral("DisclaimerTextBox"))->setPlainText(DisclaimerText(m_texts));
}
