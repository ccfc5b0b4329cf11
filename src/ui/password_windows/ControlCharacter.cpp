/*
 * Takes the control code from the event's text when it holds one, and otherwise works it out from
 * Ctrl and the letter.
 */
#include "ControlCharacter.h"

#include <QKeyEvent>

int ControlCharacter(const QKeyEvent &key)
{
    if (key.text().size() == 1 && key.text().at(0).unicode() >= 1 && key.text().at(0).unicode() < 32)
        return key.text().at(0).unicode();
    // AltGr can arrive as Ctrl with Alt, so Alt held down rules the letter out.
    const bool ctrl = (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
    return ctrl && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z ? key.key() - Qt::Key_A + 1 : 0;
}
