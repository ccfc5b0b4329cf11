#pragma once

#include <QList>
#include <QString>

// The user messages waiting to be shown. Code that runs from timers and replies never opens a
// box: it posts here, and the main window shows the oldest text whenever it is free, one at a
// time, titled "Brevanto Info" with a single OK button.
class cErrorQueue
{
public:
    // Queues text unless an equal text (exact case) is already waiting, so a failure that
    // repeats every tick gives one box until the user has seen it. Title and style are kept
    // for the callers' sake; every queued text is shown the same way.
    void PostMessageBox(const QString &text, const QString &title = QString(), int style = 0);

    int Count() const { return static_cast<int>(m_texts.size()); }
    void Enqueue(const QString &text);
    // The oldest waiting text; an empty text when nothing waits.
    QString Dequeue();
    // -1 when no waiting text equals text, else its position counted from the newest (0).
    int Seekelement(const QString &text) const;

private:
    QList<QString> m_texts;   // newest first
};
