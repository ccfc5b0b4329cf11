#pragma once

#include <QString>

// The message viewer's word wrap. A line holds at most width + 1 characters (72 for the
// viewer's fixed width of 71): a line broken at a blank ends with that blank; a word longer
// than a line is cut every width + 1 characters. A short line of the text that
// follows a wrapped one is joined to it, a blank taking the place of its line break, unless
// it ends a sentence, so a paragraph that was wrapped narrower by its sender flows again.
// The result always ends in CR LF. Only CR (with an optional LF after it) counts as a line
// break; normalise LF-only text first.
QString WrapText(const QString &text, int width);
