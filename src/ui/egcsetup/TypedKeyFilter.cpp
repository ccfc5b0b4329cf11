#include "TypedKeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

TypedKeyFilter::TypedKeyFilter(QLineEdit &box, Accepts accepts, int maxLength)
    : QObject(&box), m_box(box), m_accepts(accepts), m_maxLength(maxLength)
{
    box.installEventFilter(this);
}

bool TypedKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_box || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const QString text = key->text();
    if (text.isEmpty() || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)
        return false;
    if (text.size() != 1 || text.front().unicode() > 127)
        return true;
    const QChar typed = text.front();
    if (m_accepts == Accepts::Digits)
        return !typed.isDigit();
    if (!typed.isLetter())
        return true;
    if (m_maxLength > 0 && m_box.text().size() - m_box.selectedText().size() >= m_maxLength)
        return true;
    m_box.insert(typed.toUpper());
    return true;
}
