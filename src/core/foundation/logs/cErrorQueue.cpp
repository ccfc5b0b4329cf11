/*
 * Keeps waiting user messages in a list with the newest in front: posting prepends, dequeuing
 * takes from the back, which gives first in, first out. The listener is called after the message
 * is in the list, so it may dequeue at once.
 */
#include "cErrorQueue.h"

#include <algorithm>

void cErrorQueue::PostMessageBox(const QString &text, const QString &title, int style)
{
    // Only the text is compared: an equal text with another title or style is dropped too. Enqueue
    // makes no such check.
    if (Seekelement(text) != -1)
        return;
    m_messages.prepend({text, title, style});
    TellPosted();
}

void cErrorQueue::Enqueue(const QString &text)
{
    m_messages.prepend({text, {}, Plain});
    TellPosted();
}

void cErrorQueue::TellPosted()
{
    if (m_posted)
        m_posted();
}

cErrorQueue::Message cErrorQueue::DequeueMessage()
{
    // takeLast must not be called on an empty list.
    if (m_messages.isEmpty())
        return {};
    Message message = m_messages.takeLast();
    if (message.title.isEmpty())
        message.title = QLatin1String(DefaultTitle);
    return message;
}

int cErrorQueue::Seekelement(const QString &text) const
{
    const auto found = std::find_if(m_messages.cbegin(), m_messages.cend(), [&text](const Message &m) { return m.text == text; });
    return found == m_messages.cend() ? -1 : static_cast<int>(found - m_messages.cbegin());
}
