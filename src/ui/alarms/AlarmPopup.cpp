/*
 * Shows an alarm in red with a blinking headline and a repeated sound until the window is closed.
 * Two single steps keep it going: the flash tick shows the window, brings it to the front and
 * toggles the headline, and the beep tick plays the sound. Each stops its timer and has it started
 * again afterwards, the beep's from the player's callback. The constructor starts only the
 * flashing; the first sound needs Raise. closeEvent ends both and sets m_closed, which a late
 * callback checks.
 */
#include "AlarmPopup.h"

#include "ui_support/Caption.h"
#include "ui_support/CentreOverMainWindow.h"

#include "l10n/Localisation.h"
#include "desktop/SoundFilePlayer.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
enum TextId
{
    ReceivedText = 4790,
    ResetHint = 4791
};

QLabel *RedLabel(const char *name, qreal points, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
    // The blinking headline keeps its place, so the lines below it stand still.
    QSizePolicy policy = label->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
    return label;
}
}

AlarmPopup::AlarmPopup(const Design &design, const Localisation &texts, SoundFilePlayer &sound, const QWidget *mainWindow,
                       std::function<void()> closeScreenSaver, std::function<void()> acknowledged)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint),
      m_design(design),
      m_texts(texts),
      m_sound(sound),
      m_closeScreenSaver(std::move(closeScreenSaver)),
      m_acknowledged(std::move(acknowledged)),
      m_headline(RedLabel("Label1", 24, this)),
      m_received(RedLabel("Label2", 13.5, this)),
      m_resetHint(RedLabel("Label3", 9.75, this)),
      m_ok(new QPushButton(this)),
      m_dummy(new QRadioButton(this)),
      m_flashTimer(new QTimer(this)),
      m_beepTimer(new QTimer(this))
{
    setObjectName(QLatin1String(design.objectName));
    // Closing also deletes the object, so a plain pointer to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // The program ends with its main window, whatever alarm still stands.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_ok->setObjectName(QStringLiteral("OKButton"));
    m_ok->setAutoDefault(false);
    // The button goes through close(), so it ends in closeEvent just as the window's own close
    // control does.
    connect(m_ok, &QPushButton::clicked, this, &QWidget::close);
    m_dummy->setObjectName(QLatin1String(design.dummyName));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_headline);
    layout->addWidget(m_received);
    layout->addWidget(m_resetHint);
    layout->addWidget(m_ok, 0, Qt::AlignHCenter);
    LoadCaptions();
    // The size must be set before the next step, which works from width(): 560 + 100 puts the
    // radio button at 660.
    resize(560, 260);
    // Outside the layout and beyond the right edge: it holds the focus unseen.
    m_dummy->setGeometry(width() + 100, 0, 100, 20);
    setTabOrder(m_dummy, m_ok);
    // Focus given to the window goes to the radio button and not to OK, so a Space typed at that
    // moment does not close the alarm.
    setFocusProxy(m_dummy);
    CentreOverMainWindow(*this, mainWindow);

    m_flashTimer->setObjectName(QStringLiteral("FlashTimer"));
    m_flashTimer->setInterval(FlashIntervalMs);
    connect(m_flashTimer, &QTimer::timeout, this, &AlarmPopup::FlashTick);
    // If nobody has shown the window by then, the first tick does.
    m_flashTimer->start();
    m_beepTimer->setObjectName(QStringLiteral("BeepTimer"));
    m_beepTimer->setInterval(BeepIntervalMs);
    connect(m_beepTimer, &QTimer::timeout, this, &AlarmPopup::BeepTick);
    connect(&texts, &Localisation::LanguageChanged, this, &AlarmPopup::LoadCaptions);
}

void AlarmPopup::LoadCaptions()
{
    setWindowTitle(Caption(m_texts, m_design.captionId, m_design.caption));
    // A headline given through SetHeadline survives a change of language; the design's own is
    // translated anew.
    if (!m_headlineSet)
        m_headline->setText(Caption(m_texts, m_design.headlineId, m_design.headline));
    m_received->setText(Caption(m_texts, ReceivedText, "RECEIVED"));
    m_resetHint->setText(
        Caption(m_texts, ResetHint, "Reset alarm using Reset/Test button on remote Alarm/Distress box or Distress --> Reset Alarm menu."));
    m_ok->setText(QStringLiteral("OK"));
    m_dummy->setText(QLatin1String(m_design.dummyCaption));
}

void AlarmPopup::Raise()
{
    // Starting a running timer would begin its interval again, so repeated calls could keep
    // putting off the next tick.
    if (!m_beepTimer->isActive())
        m_beepTimer->start();
    if (!m_flashTimer->isActive())
        m_flashTimer->start();
}

void AlarmPopup::SetHeadline(const QString &text)
{
    m_headlineSet = true;
    m_headline->setText(text);
}

QString AlarmPopup::Headline() const
{
    return m_headline->text();
}

void AlarmPopup::FlashTick()
{
    m_flashTimer->stop();
    // show() comes before the focus call and the toggle below, as isVisible() of the headline is
    // false while its window is hidden.
    if (!isVisible()) {
        show();
        m_dummy->setFocus();
    }
    m_closeScreenSaver();
    raise();
    m_headline->setVisible(!m_headline->isVisible());
    m_flashTimer->start();
}

void AlarmPopup::BeepTick()
{
    m_beepTimer->stop();
    // The next sound starts a second after this one ended; a pop-up closed meanwhile stays quiet.
    m_sound.PlaySoundFile(SoundFile, [popup = QPointer<AlarmPopup>(this)] {
        // The sound can outlast the window. The QPointer is null once the pop-up is deleted, and
        // m_closed covers the time between closing and deletion.
        if (popup && !popup->m_closed)
            popup->m_beepTimer->start();
    });
}

void AlarmPopup::closeEvent(QCloseEvent *event)
{
    m_flashTimer->stop();
    m_beepTimer->stop();
    // A second close event does not acknowledge the alarm again.
    if (!m_closed) {
        m_closed = true;
        m_acknowledged();
    }
    event->accept();
}
