/*
 * Gives a copy of the editor's text with each bare line feed made a CR LF pair.
 */
#include "EditorText.h"

#include <QPlainTextEdit>

QString EditorText(const QPlainTextEdit &editor)
{
    return editor.toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}
