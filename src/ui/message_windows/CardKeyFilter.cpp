/*
 * Judges key presses before the text box sees them: eventFilter returns true to swallow a key and
 * false to let the box handle it.
 */
#include "CardKeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

CardKeyFilter::CardKeyFilter(QLineEdit &box, Rule rule, Refused refused, DeleteRule deleteAllowed)
    : QObject(&box), m_box(box), m_rule(std::move(rule)), m_refused(std::move(refused)), m_deleteAllowed(std::move(deleteAllowed))
{
    // The box is also the parent, so it deletes the filter along with itself.
    box.installEventFilter(this);
}

int CardKeyFilter::Caret(const QLineEdit &box)
{
    return box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
}

bool CardKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_box || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Without a delete rule the key passes.
    if (key->key() == Qt::Key_Delete)
        return m_deleteAllowed && !m_deleteAllowed(m_box);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;

    QString typed = key->text();
    if (key->key() == Qt::Key_Backspace)
        typed = QString(AddressCardKeys::Backspace);
    else if (typed.isEmpty() || (typed.size() == 1 && typed.front().unicode() < 0x20))
        return false;
    // One event can carry several characters: the first one refused drops them all, with one
    // message at most.
    for (const QChar c : std::as_const(typed)) {
        const AddressCardKeys::Verdict verdict = m_rule(m_box, c);
        if (verdict.accepted)
            continue;
        if (verdict.messageId && m_refused)
            m_refused(verdict.messageId);
        return true;
    }
    return false;
}
