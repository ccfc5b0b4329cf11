#pragma once

#include <QList>
#include <QString>

#include <functional>

// The user messages waiting to be shown. Code that runs from timers and replies never opens a
// box: it posts here, and the main window shows the oldest message whenever it is free, one at
// a time, with a single OK button, under the title it was posted with ("Brevanto Info" when
// none was given).
class cErrorQueue
{
public:
    // A message box's style as callers give it: 0 plain, or one of these icons.
    enum Style
    {
        Plain = 0,
        Critical = 16,
        Question = 32,
        Exclamation = 48,
        Information = 64
    };

    struct Message
    {
        QString text;
        QString title;
        int style = Plain;
    };

    static constexpr const char *DefaultTitle = "Brevanto Info";

    // Queues text unless an equal text (exact case) is already waiting, so a failure that
    // repeats every tick gives one box until the user has seen it.
    void PostMessageBox(const QString &text, const QString &title = QString(), int style = Plain);

    int Count() const { return static_cast<int>(m_messages.size()); }
    // Told after each message that was queued, so whatever shows them needs no polling.
    void SetPostedListener(std::function<void()> listener) { m_posted = std::move(listener); }
    void Enqueue(const QString &text);
    // The oldest waiting text; an empty text when nothing waits.
    QString Dequeue() { return DequeueMessage().text; }
    // The oldest waiting message with its title (never empty) and style.
    Message DequeueMessage();
    // -1 when no waiting text equals text, else its position counted from the newest (0).
    int Seekelement(const QString &text) const;

private:
    void TellPosted();

    QList<Message> m_messages;   // newest first
    std::function<void()> m_posted;
};
