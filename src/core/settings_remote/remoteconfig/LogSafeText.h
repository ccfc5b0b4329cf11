#pragma once

#include <QString>

// Text from a packet as it may go into a log line: CR, LF, tab and every other control
// character are written as escapes ("\r", "\n", "\t", "\x1b"), so a sender cannot make a
// line that looks like one the program wrote.
namespace LogSafeText
{
QString Escape(const QString &text);
}
