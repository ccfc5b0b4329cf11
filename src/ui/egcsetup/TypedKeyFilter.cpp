/*
 * Checks input in two places: eventFilter judges single key presses before the box sees them, and
 * FilterEdit cuts down edits that come by other ways, such as pasting. Both use Passing, and
 * m_before holds the last text for comparison.
 */
#include "TypedKeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

TypedKeyFilter::TypedKeyFilter(QLineEdit &box, Accepts accepts, int maxLength)
    : QObject(&box), m_box(box), m_accepts(accepts), m_maxLength(maxLength), m_before(box.text())
{
    box.installEventFilter(this);
    connect(&box, &QLineEdit::textEdited, this, &TypedKeyFilter::FilterEdit);
    // Reads the box, not the signal's argument, since FilterEdit may have corrected the text
    // meanwhile. FilterEdit needs the older text, so it relies on textEdited coming before
    // textChanged.
    connect(&box, &QLineEdit::textChanged, this, [this] { m_before = m_box.text(); });
}

bool TypedKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_box || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const QString text = key->text();
    if (text.isEmpty() || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)
        return false;
    // Shortcuts such as Ctrl+V type nothing of their own: their edit is checked afterwards.
    if (key->modifiers() & Qt::ControlModifier)
        return false;
    const QString passing = Passing(text);
    if (text.size() != 1 || passing.isEmpty())
        return true;
    if (m_accepts == Accepts::Digits)
        return false;
    // Selected characters will be replaced and do not count: with a maximum of 5, a full box with
    // 2 selected counts as 3.
    if (m_maxLength > 0 && m_box.text().size() - m_box.selectedText().size() >= m_maxLength)
        return true;
    m_box.insert(passing);
    return true;
}

QString TypedKeyFilter::Passing(const QString &text) const
{
    QString passing;
    for (const QChar c : text) {
        // isDigit and isLetter also accept other scripts, so only ASCII goes on to them.
        if (c.unicode() > 127)
            continue;
        if (m_accepts == Accepts::Digits ? c.isDigit() : c.isLetter())
            passing += c.toUpper();
    }
    return passing;
}

void TypedKeyFilter::FilterEdit(const QString &edited)
{
    // The new characters lie between what the edit left alone at either end.
    const QString before = m_before;
    qsizetype head = 0;
    while (head < before.size() && head < edited.size() && before.at(head) == edited.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < edited.size() - head
           && before.at(before.size() - 1 - tail) == edited.at(edited.size() - 1 - tail))
        ++tail;
    QString added = Passing(edited.mid(head, edited.size() - head - tail));
    // "AB" edited to "Ax1yB" has head 1 and tail 1; "x1y" passes as "XY", and a maximum of 3
    // leaves "X", giving "AXB".
    if (m_maxLength > 0)
        added.truncate(std::max<qsizetype>(0, m_maxLength - head - tail));
    const QString kept = edited.left(head) + added + edited.right(tail);
    if (kept == edited)
        return;
    m_box.setText(kept);
    // setText moves the cursor to the end, so it is put back behind the added characters.
    m_box.setCursorPosition(int(head + added.size()));
}
