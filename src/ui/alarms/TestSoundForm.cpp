/*
 * Lets the operator start and stop a repeated test of the alarm sound. The start and stop buttons
 * go through SetPlaying, which switches the timer, and the timer's ticks start the sound. Whether
 * the test runs is held only in the timer itself: LoadCaptions reads it to choose the status text,
 * so the timer has to change before the captions are loaded.
 */
#include "TestSoundForm.h"

#include "AlarmPopup.h"

#include "ui_support/Caption.h"
#include "ui_support/CentreOverMainWindow.h"
#include "ui_support/GrowToContents.h"

#include "desktop/SoundFilePlayer.h"
#include "l10n/Localisation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
enum TextId
{
    Cancel = 9,
    NoAudioDevice = 4764,
    WindowCaption = 4960,
    Explanation = 4961,
    SoundStopped = 4962,
    SoundPlaying = 4963,
    StartSound = 4964,
    StopSound = 4965
};
}

TestSoundForm::TestSoundForm(SoundFilePlayer &sound, const Localisation &texts, const QWidget *mainWindow)
    : QWidget(nullptr, Qt::Window),
      m_sound(sound),
      m_texts(texts),
      m_status(new QLabel(this)),
      m_start(new QPushButton(this)),
      m_stop(new QPushButton(this)),
      m_cancel(new QPushButton(this)),
      m_label(new QLabel(this)),
      m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("TestSoundForm"));
    // The window has no parent, so it frees itself on closing. Without the second attribute,
    // closing it as the last visible window could end the application.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_status->setObjectName(QStringLiteral("StatusLabel"));
    m_start->setObjectName(QStringLiteral("StartButton"));
    m_stop->setObjectName(QStringLiteral("StopButton"));
    m_cancel->setObjectName(QStringLiteral("Command1"));
    m_timer->setObjectName(QStringLiteral("Timer1"));
    // The interval is only set here; the first sound comes one second after Start, not at once.
    m_timer->setInterval(IntervalMs);
    connect(m_timer, &QTimer::timeout, this, &TestSoundForm::Tick);
    connect(m_start, &QPushButton::clicked, this, [this] { SetPlaying(true); });
    connect(m_stop, &QPushButton::clicked, this, [this] { SetPlaying(false); });
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_start);
    buttons->addWidget(m_stop);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_status);
    layout->addLayout(buttons);
    LoadCaptions();
    // Sets the stopped status before the window is measured, so that adjustSize fits the texts and
    // the centring uses the final size.
    SetPlaying(false);
    adjustSize();
    CentreOverMainWindow(*this, mainWindow);
    connect(&texts, &Localisation::LanguageChanged, this, [this] {
        LoadCaptions();
        GrowToContents(*this);
    });
}

void TestSoundForm::LoadCaptions()
{
    setWindowTitle(Caption(m_texts, WindowCaption, "Test sound"));
    m_label->setText(Caption(m_texts, Explanation, "Test the Brevanto alarm sound. "));
    m_start->setText(Caption(m_texts, StartSound, "Start sound"));
    m_stop->setText(Caption(m_texts, StopSound, "Stop sound"));
    m_cancel->setText(Caption(m_texts, Cancel, "Cancel"));
    // Without an audio device nothing is heard: the window says so rather than "playing".
    if (!m_timer->isActive())
        m_status->setText(Caption(m_texts, SoundStopped, "Sound stopped"));
    else if (m_sound.CanPlay())
        m_status->setText(Caption(m_texts, SoundPlaying, "Sound playing..."));
    else
        m_status->setText(m_texts.LoadResString(NoAudioDevice));
}

void TestSoundForm::SetPlaying(bool playing)
{
    if (playing)
        m_timer->start();
    else
        m_timer->stop();
    m_start->setEnabled(!playing);
    m_stop->setEnabled(playing);
    LoadCaptions();
}

void TestSoundForm::Tick()
{
    // A sound of 2.5 s begun by the tick at 1 s makes the ticks at 2 s and 3 s return here; the
    // tick at 4 s plays again.
    if (*m_soundPlaying)
        return;
    *m_soundPlaying = true;
    // The callback shares ownership of the flag, so it can still run after the window is gone. The
    // flag is set before the call, so a callback run at once would still leave it false.
    m_sound.PlaySoundFile(AlarmPopup::SoundFile, [playing = m_soundPlaying] { *playing = false; });
}
