/*
 * Puts a yes/no question to the crew and passes the answer to
 * PcTimeFromTransceiver::AnswerQuestion before it closes. Both answers end in accept(), so the
 * dialog's result says only that an answer was given, not which one. Closing the window without a
 * button records no answer. The texts are set at construction and again at each change of
 * language.
 */
#include "SetTimeForm.h"

#include "ui_support/Caption.h"
#include "ui_support/CentreOverMainWindow.h"

#include "pctime/PcTimeFromTransceiver.h"

#include "l10n/Localisation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
enum TextId
{
    YesCaption = 1,
    NoCaption = 2,
    WindowCaption = 2118,
    Question = 2120
};
}

SetTimeForm::SetTimeForm(PcTimeFromTransceiver &pcTime, const Localisation &texts, QWidget *owner)
    : QDialog(owner), m_pcTime(pcTime), m_texts(texts), m_question(new QLabel(this)), m_yes(new QPushButton(this)),
      m_no(new QPushButton(this))
{
    setObjectName(QStringLiteral("SetTimeForm"));
    m_question->setObjectName(QStringLiteral("Label2"));
    m_question->setWordWrap(true);
    m_yes->setObjectName(QStringLiteral("CommandYes"));
    m_no->setObjectName(QStringLiteral("CommandNo"));
    // Setting the PC's clock takes a deliberate "Yes": Enter presses no button here.
    for (QPushButton *button : {m_yes, m_no}) {
        // A push button in a QDialog is auto-default unless told otherwise, so clearing the
        // default flag alone would still let Enter press one.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_yes);
    buttons->addWidget(m_no);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_question);
    layout->addLayout(buttons);
    connect(m_yes, &QPushButton::clicked, this, &SetTimeForm::CommandYes_Click);
    connect(m_no, &QPushButton::clicked, this, &SetTimeForm::CommandNo_Click);
    connect(&texts, &Localisation::LanguageChanged, this, &SetTimeForm::SetCaptions);
    SetCaptions();
    // The text must already be in the label, as its width is measured here. Half of it plus 40
    // pixels lets the question wrap: a text 400 pixels wide gives a minimum of 240, room for two
    // lines.
    m_question->setMinimumWidth(m_question->fontMetrics().horizontalAdvance(m_question->text()) / 2 + 40);
    adjustSize();
    CentreOverMainWindow(*this, owner);
}

void SetTimeForm::SetCaptions()
{
    setWindowTitle(Caption(m_texts, WindowCaption, "Adjust PC time ?"));
    m_question->setText(Caption(m_texts, Question, "Do you want to adjust the time of the PC to GPS local time ?"));
    // The answers in the crew's language: an English "Yes" in a Russian question reads as
    // a word left over.
    m_yes->setText(Caption(m_texts, YesCaption, "&Yes"));
    m_no->setText(Caption(m_texts, NoCaption, "&No"));
}

void SetTimeForm::CommandYes_Click()
{
    m_pcTime.AnswerQuestion(true);
    accept();
}

void SetTimeForm::CommandNo_Click()
{
    m_pcTime.AnswerQuestion(false);
    accept();
}
