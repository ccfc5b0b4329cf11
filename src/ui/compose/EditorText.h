#pragma once

#include <QString>

class QPlainTextEdit;

// The editor's text with CR LF line ends, as messages and files carry it.
QString EditorText(const QPlainTextEdit &editor);
