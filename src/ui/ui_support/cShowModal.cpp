/*
 * Makes a window modal to its owner and leaves a heap-allocated watcher on it; when the window is
 * hidden or destroyed, the watcher brings the owner forward, runs the callback and disposes of
 * itself.
 */
#include "cShowModal.h"

#include <QEvent>

cShowModal::cShowModal(QWidget *form, QWidget *owner, std::function<void()> closed)
    : m_form(form), m_owner(owner), m_closed(std::move(closed))
{
}

void cShowModal::ShowModal(QWidget *form, QWidget *owner, std::function<void()> closed)
{
    // Modal to its owner's windows only: the owner must be its parent.
    if (form->parentWidget() != owner) {
        Qt::WindowFlags flags = form->windowFlags();
        if (!(flags & Qt::Window))
            flags |= Qt::Dialog;
        form->setParent(owner, flags);
    }
    form->setWindowModality(Qt::WindowModal);
    auto *wait = new cShowModal(form, owner, std::move(closed));
    form->installEventFilter(wait);
    connect(form, &QObject::destroyed, wait, &cShowModal::End);
    form->show();
}

bool cShowModal::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form && event->type() == QEvent::Hide)
        End();
    return false;
}

void cShowModal::End()
{
    if (m_form)
        m_form->removeEventFilter(this);
    if (m_owner) {
        m_owner->raise();
        m_owner->activateWindow();
    }
    // Emptying m_closed before the call keeps a second End, such as a hide followed by the
    // window's destruction, from running the callback twice.
    if (auto closed = std::exchange(m_closed, {}))
        closed();
    deleteLater();
}
