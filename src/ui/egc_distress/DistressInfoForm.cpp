/*
 * Shows a two-sentence notice whose OK button starts the way to the maritime set-up window. OK
 * asks the generator for a report, and the outcome decides who opens that window: on OpenSetUpNow
 * this dialog runs the callback it was given, otherwise it merely closes. The captions are found
 * by object name and are set again on each language change.
 */
#include "DistressInfoForm.h"

#include "ui_support/Caption.h"

#include "distress/DistressGenerator.h"

#include "l10n/Localisation.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
enum TextId
{
    Ok = 1906,
    WindowCaption = 2248,
    UseAlarmPanel = 2249,
    SetsNoAlert = 2250
};
}

DistressInfoForm::DistressInfoForm(DistressGenerator &generator, const Localisation &texts,
                                   std::function<void()> openSetUp, QWidget *parent)
    : QDialog(parent), m_generator(generator), m_texts(texts), m_openSetUp(std::move(openSetUp))
{
    setObjectName(QStringLiteral("DistressInfoForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *label1 = new QLabel(this);
    label1->setObjectName(QStringLiteral("Label1"));
    auto *label2 = new QLabel(this);
    label2->setObjectName(QStringLiteral("Label2"));
    auto *ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &DistressInfoForm::OKButton_Click);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addWidget(label2);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    LoadCaptions();
    connect(&texts, &Localisation::LanguageChanged, this, &DistressInfoForm::LoadCaptions);
}

void DistressInfoForm::LoadCaptions()
{
    setWindowTitle(Caption(m_texts, WindowCaption, "Distress Info."));
    findChild<QLabel *>(QStringLiteral("Label1"))
        ->setText(Caption(m_texts, SetsNoAlert, "This does not send a Distress Alert, it only sets the distress message."));
    findChild<QLabel *>(QStringLiteral("Label2"))
        ->setText(Caption(m_texts, UseAlarmPanel,
                          "In case of an emergency, use the dedicated alarm panel to send a Distress Alert."));
    findChild<QPushButton *>(QStringLiteral("OKButton"))->setText(Caption(m_texts, Ok, "OK"));
}

void DistressInfoForm::OKButton_Click()
{
    // The outcome is kept before closing, so that the notice is gone when the set-up window
    // appears. Calling m_openSetUp after close() works because delete-on-close is carried out
    // later by the event loop; deleting the dialog directly here would destroy the callback before
    // its use.
    const bool openNow = m_generator.RequestReport() == DistressGenerator::RequestOutcome::OpenSetUpNow;
    close();
    if (openNow)
        m_openSetUp();
}
