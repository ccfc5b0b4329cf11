#include "cErrorQueue.h"

void cErrorQueue::PostMessageBox(const QString &text, const QString &title, int style)
{
    Q_UNUSED(title);
    Q_UNUSED(style);
    if (Seekelement(text) == -1)
        Enqueue(text);
}

void cErrorQueue::Enqueue(const QString &text)
{
    m_texts.prepend(text);
}

QString cErrorQueue::Dequeue()
{
    return m_texts.isEmpty() ? QString() : m_texts.takeLast();
}

int cErrorQueue::Seekelement(const QString &text) const
{
    return static_cast<int>(m_texts.indexOf(text));
}
