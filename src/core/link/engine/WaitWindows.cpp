/*
 * Keeps the shown state and text of two busy windows and announces changes by signals; the link
 * checks reuse the ordinary unload and hide.
 */
#include "WaitWindows.h"

#include "session/CSession.h"

WaitWindows::WaitWindows(const CSession &session, QObject *parent) : QObject(parent), m_session(session) {}

void WaitWindows::ShowWaitForm()
{
    if (m_waitFormShown)
        return;
    m_waitFormShown = true;
    emit WaitFormChanged(true);
}

void WaitWindows::UnloadWaitForm()
{
    if (!m_waitFormShown)
        return;
    m_waitFormShown = false;
    emit WaitFormChanged(false);
}

void WaitWindows::UnloadWaitFormWithoutLink()
{
    if (!m_session.MesConnected())
        UnloadWaitForm();
}

void WaitWindows::ShowPleaseWait(const QString &text)
{
    m_pleaseWaitText = text;
    m_pleaseWaitVisible = true;
    // Sent even when already visible, so that a replaced text is announced; the text is stored
    // first for slots that read it.
    emit PleaseWaitChanged(true);
}

void WaitWindows::HidePleaseWait()
{
    if (!m_pleaseWaitVisible)
        return;
    m_pleaseWaitVisible = false;
    emit PleaseWaitChanged(false);
}

void WaitWindows::ClosePleaseWait()
{
    HidePleaseWait();
    emit PleaseWaitClosed();
}

void WaitWindows::HidePleaseWaitWithoutLink()
{
    if (!m_session.MesConnected())
        HidePleaseWait();
}
