#pragma once

#include "desktop/UserPrompt.h"

#include <QObject>

class QWidget;

// Shows core's immediate messages and questions as message boxes that keep their owner
// window waiting but never run a loop of their own: the program's timers go on as usual.
class MessageBoxPrompt final : public QObject, public IUserPrompt
{
    Q_OBJECT

public:
    explicit MessageBoxPrompt(QWidget *owner = nullptr) : m_owner(owner) {}
    void SetOwner(QWidget *owner) { m_owner = owner; }
    void Show(const QString &text, const QString &title, PromptButtons buttons, Answered answered = {}) override;
    // Whether a box is still open.
    bool Showing() const { return m_open > 0; }

signals:
    // The last open box was closed.
    void AllClosed();

private:
    QWidget *m_owner;
    int m_open = 0;
};
