/*
 * Shows the wait for a transceiver reply as a frameless window driven by WaitWindows. Follow
 * applies each state change, while the timer, Escape and a close ask WaitWindows to unload the
 * wait. The shared state therefore decides whether the window should stand, and the window keeps
 * no flag of its own.
 */
#include "WaitForm.h"

#include "engine/WaitWindows.h"
#include "l10n/Localisation.h"

#include "ui_support/BusyWindowLayout.h"
#include "ui_support/CentreOverMainWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QTimer>

namespace
{
enum TextId
{
    WaitCaption = 2529,
    WaitText = 2530
};
}

WaitForm::WaitForm(WaitWindows &waits, const Localisation &texts, QWidget *owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_waits(waits),
      m_texts(texts),
      m_owner(owner),
      m_label(BusyWindowLayout(*this)),
      m_progTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("WaitForm"));
    // The text starts at the window's top left corner.
    layout()->setContentsMargins(0, 0, 0, 0);
    SetCaptions();

    m_progTimer->setObjectName(QStringLiteral("ProgTimer"));
    m_progTimer->setInterval(WaitWindows::WaitFormCheckMs);
    connect(m_progTimer, &QTimer::timeout, this, &WaitForm::ProgTimer_Timer);
    connect(&texts, &Localisation::LanguageChanged, this, &WaitForm::SetCaptions);
    connect(&waits, &WaitWindows::WaitFormChanged, this, &WaitForm::Follow);
    // Catches a wait that was already on when the window was built, for which no signal will come.
    Follow(waits.WaitFormShown());
}

void WaitForm::SetCaptions()
{
    // An empty resource string leaves the present caption in place, and the label below is treated
    // likewise.
    if (const QString caption = m_texts.LoadResString(WaitCaption); !caption.isEmpty())
        setWindowTitle(caption);
    if (const QString text = m_texts.LoadResString(WaitText); !text.isEmpty())
        m_label->setText(text);
}

// Each showing is a new window, placed afresh, with its check running.
void WaitForm::Follow(bool shown)
{
    if (!shown) {
        m_progTimer->stop();
        hide();
        return;
    }
    // Sizing comes before centring, and both before show(), so the window appears in its final
    // place.
    adjustSize();
    CentreOverMainWindow(*this, m_owner);
    show();
    // Restarts the interval if the timer is already running, so the first check comes a full
    // interval after the latest showing.
    m_progTimer->start();
}

void WaitForm::ProgTimer_Timer()
{
    m_waits.UnloadWaitFormWithoutLink();
    // The state is read again because the call above may just have ended the wait; only a window
    // still wanted is brought to the front.
    if (m_waits.WaitFormShown())
        raise();
}

void WaitForm::keyPressEvent(QKeyEvent *event)
{
    // Escape changes the shared state rather than hiding the window directly; other keys keep
    // their normal handling.
    if (event->key() == Qt::Key_Escape)
        m_waits.UnloadWaitForm();
    else
        QWidget::keyPressEvent(event);
}

void WaitForm::closeEvent(QCloseEvent *event)
{
    // Without this the window would vanish while WaitWindows still held the wait as shown.
    m_waits.UnloadWaitForm();
    event->accept();
}
