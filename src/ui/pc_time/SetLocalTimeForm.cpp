/*
 * Lets the operator choose whether the PC time is set from the transceiver, with the UTC and local
 * times kept up to date while the dialog is open. ShowTimes reads both from PcTimeFromTransceiver,
 * once during construction and then at each timer tick. OK hands the choice over through
 * ChooseSetting and closes.
 */
#include "SetLocalTimeForm.h"

#include "ui_support/Caption.h"
#include "ui_support/CentreOverMainWindow.h"

#include "pctime/PcTimeFromTransceiver.h"

#include "l10n/Localisation.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
enum TextId
{
    Cancel = 9,
    Ok = 1906,
    No = 2206,
    WindowCaption = 2446,
    YesNow = 2449,
    ChoiceFrame = 2453,
    LocalFrame = 3051,
    UtcFrame = 3052,
    Note = 4901
};

// Makes a control and names it in one expression, so members can be built and named in the
// constructor's initialiser list.
template <class Control>
Control *Named(QWidget *parent, const char *name)
{
    auto *control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    return control;
}

// Moves the content from its first parent into a new frame, which owns it from then on. The title
// is left empty here, for SetCaptions to fill in.
QGroupBox *Framed(QWidget *parent, const char *name, QWidget *content)
{
    auto *frame = Named<QGroupBox>(parent, name);
    auto *layout = new QVBoxLayout(frame);
    content->setParent(frame);
    layout->addWidget(content);
    return frame;
}
}

// The radio buttons take m_choice as their parent, so the class must declare it before them:
// members are built in order of declaration, whatever the order of this list.
SetLocalTimeForm::SetLocalTimeForm(PcTimeFromTransceiver &pcTime, const Localisation &texts, QWidget *owner)
    : QDialog(owner), m_pcTime(pcTime), m_texts(texts), m_choice(Named<QGroupBox>(this, "Frame1")),
      m_always(Named<QRadioButton>(m_choice, "SetPcTimeAlways")), m_never(Named<QRadioButton>(m_choice, "SetPcTimeNever")),
      m_utc(Named<QLabel>(this, "UtcTimeEx")), m_local(Named<QLabel>(this, "LocalTimeEx")), m_note(Named<QLabel>(this, "Label1")),
      m_ok(Named<QPushButton>(this, "OKButton")), m_cancel(Named<QPushButton>(this, "CancelButton")), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("SetLocalTimeForm"));
    auto *choices = new QVBoxLayout(m_choice);
    choices->addWidget(m_always);
    choices->addWidget(m_never);
    // Both frames must exist before SetCaptions runs, since it sets their titles.
    m_utcFrame = Framed(this, "Frame2", m_utc);
    m_localFrame = Framed(this, "Frame3", m_local);
    m_note->setWordWrap(true);
    auto *times = new QHBoxLayout;
    times->addWidget(m_utcFrame);
    times->addWidget(m_localFrame);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_choice);
    layout->addLayout(times);
    layout->addWidget(m_note);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &SetLocalTimeForm::OKButton_Click);
    // Cancel does not pass through ChooseSetting, so a changed radio button has no effect.
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(&texts, &Localisation::LanguageChanged, this, &SetLocalTimeForm::SetCaptions);
    // Captions and times are filled in before adjustSize, so the dialog is measured with the texts
    // it will show.
    SetCaptions();
    ShowTimes();
    (pcTime.AlwaysChosen() ? m_always : m_never)->setChecked(true);
    m_ok->setDefault(true);
    // The note wraps and could be squeezed into a narrow column, so the least width is tied to the
    // font: with an x of 7 pixels it is 52 * 7 = 364 pixels.
    setMinimumWidth(fontMetrics().horizontalAdvance(QString(52, u'x')));
    adjustSize();
    CentreOverMainWindow(*this, owner);

    m_timer->setObjectName(QStringLiteral("UpdateUTCAndLocalDateTimer"));
    m_timer->setInterval(UpdateIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &SetLocalTimeForm::ShowTimes);
    // finished follows accept and reject alike, so the ticks stop whichever way the dialog ends,
    // even if the object lives on.
    connect(this, &QDialog::finished, m_timer, &QTimer::stop);
    m_timer->start();
}

void SetLocalTimeForm::SetCaptions()
{
    setWindowTitle(Caption(m_texts, WindowCaption, "Set PC time"));
    m_choice->setTitle(Caption(m_texts, ChoiceFrame, "Set PC time to GPS time on startup:"));
    m_always->setText(Caption(m_texts, YesNow, "Yes (Updates PC time now)"));
    m_never->setText(Caption(m_texts, No, "No"));
    m_utcFrame->setTitle(Caption(m_texts, UtcFrame, "Current UTC time"));
    m_localFrame->setTitle(Caption(m_texts, LocalFrame, "New local time"));
    m_note->setText(Caption(m_texts, Note, "The PC time will be set to local time according to the desktop's time zone settings"));
    m_ok->setText(Caption(m_texts, Ok, "OK"));
    m_cancel->setText(Caption(m_texts, Cancel, "Cancel"));
}

void SetLocalTimeForm::ShowTimes()
{
    // One call gives both texts, so the two labels are renewed together.
    const PcTimeFromTransceiver::ShownTimes times = m_pcTime.Times();
    m_utc->setText(times.utc);
    m_local->setText(times.local);
}

void SetLocalTimeForm::OKButton_Click()
{
    // Radio buttons with the same parent exclude each other and one is checked from the start, so
    // m_always alone tells the choice: true for yes, false for no. It is handed over before
    // accept, and so before anything connected to finished runs.
    m_pcTime.ChooseSetting(m_always->isChecked());
    accept();
}
