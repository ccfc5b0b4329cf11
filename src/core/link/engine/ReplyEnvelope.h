#pragma once

#include <QString>

// A typed file as the transceiver prints it: the echo of the type command "ty", a heading line,
// an empty line, the file's bytes and the prompt. A report file typed with "type" has no
// heading: its bytes follow the echo.
namespace ReplyEnvelope
{
// The file's text: everything after the third line ending, without the closing prompt. With
// fewer than three line endings nothing is cut at the front.
QString StripReplyEnvelope(const QString &reply, const QString &lineEnd, const QString &lastPrompt);
// Where the file's text starts: just past the third line ending; -1 while there are fewer.
qsizetype TextStart(QStringView reply, QStringView lineEnd);
// Where the text of a typed reply starts, after the heading of "ty" or the echo of "type"; -1
// while that is not in.
qsizetype TypedTextStart(QStringView reply, QStringView lineEnd);
}
