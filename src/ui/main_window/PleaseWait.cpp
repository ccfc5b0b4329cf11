/*
 * Mirrors the please-wait state held by WaitWindows in a frameless window. State changes arrive in
 * Follow, which shows or hides the window and starts or stops its periodic check. The check and an
 * operator's close go the other way, as calls into WaitWindows.
 */
#include "PleaseWait.h"

#include "engine/WaitWindows.h"
#include "l10n/Localisation.h"

#include "ui_support/BusyWindowLayout.h"
#include "ui_support/CentreOverMainWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

namespace
{
enum TextId
{
    PleaseWaitCaption = 2403,
    PleaseWaitText = 2404
};
}

PleaseWait::PleaseWait(WaitWindows &waits, const Localisation &texts, QWidget *owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint),
      m_waits(waits),
      m_texts(texts),
      m_owner(owner),
      m_label(BusyWindowLayout(*this)),
      m_checkTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("PleaseWait"));
    SetCaptions();

    m_checkTimer->setObjectName(QStringLiteral("Check_MES_Timer"));
    m_checkTimer->setInterval(WaitWindows::PleaseWaitCheckMs);
    connect(m_checkTimer, &QTimer::timeout, this, &PleaseWait::Check_MES_Timer_Timer);
    connect(&texts, &Localisation::LanguageChanged, this, &PleaseWait::SetCaptions);
    connect(&waits, &WaitWindows::PleaseWaitChanged, this, &PleaseWait::Follow);
    // The wait may have begun before this window was built, and no signal would report that, so
    // the present state is applied once by hand.
    Follow(waits.PleaseWaitVisible());
}

void PleaseWait::SetCaptions()
{
    if (const QString caption = m_texts.LoadResString(PleaseWaitCaption); !caption.isEmpty())
        setWindowTitle(caption);
    // A text supplied with the wait takes precedence, so a change of language must not overwrite
    // it with the standard one.
    if (m_waits.PleaseWaitText().isEmpty())
        if (const QString text = m_texts.LoadResString(PleaseWaitText); !text.isEmpty())
            m_label->setText(text);
}

// The check runs only while the window shows: a hidden one has nothing to hide.
void PleaseWait::Follow(bool visible)
{
    if (!visible) {
        m_checkTimer->stop();
        hide();
        return;
    }
    // Starting a running QTimer begins its interval again; without this test, frequent changes of
    // text could keep putting the check off.
    if (!m_checkTimer->isActive())
        m_checkTimer->start();
    if (!m_waits.PleaseWaitText().isEmpty())
        m_label->setText(m_waits.PleaseWaitText());
    // The size must follow the new text before the window is centred by it.
    adjustSize();
    CentreOverMainWindow(*this, m_owner);
    show();
}

// Only passes the check on; the window itself is hidden in Follow when the state changes.
void PleaseWait::Check_MES_Timer_Timer()
{
    m_waits.HidePleaseWaitWithoutLink();
}

// hide() sends no close event, so Follow's own hiding does not come through here.
void PleaseWait::closeEvent(QCloseEvent *event)
{
    m_waits.ClosePleaseWait();
    event->accept();
}
