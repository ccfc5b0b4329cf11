#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

// Shows a window as a modal dialog over its owner while the rest of the program keeps
// running: the owner takes no input until the window is hidden or closed, then comes to the
// front again. No loop of its own runs meanwhile, so the program's timers, the link and other
// windows go on, and a second modal window may stand over the first.
class cShowModal : public QObject
{
    Q_OBJECT

public:
    // Returns at once; closed is called when the window has been hidden or destroyed.
    static void ShowModal(QWidget *form, QWidget *owner, std::function<void()> closed = {});

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    cShowModal(QWidget *form, QWidget *owner, std::function<void()> closed);
    void End();

    QPointer<QWidget> m_form;
    QPointer<QWidget> m_owner;
    std::function<void()> m_closed;
};
