#pragma once

#include <QString>

// A typed file as the transceiver prints it: the echo of the type command, a heading line, an
// empty line, the file's bytes and the prompt.
namespace ReplyEnvelope
{
// The file's text: everything after the third line ending, without the closing prompt. With
// fewer than three line endings nothing is cut at the front.
QString StripReplyEnvelope(const QString &reply, const QString &lineEnd, const QString &lastPrompt);
// Where the file's text starts: just past the third line ending; -1 while there are fewer.
qsizetype TextStart(QStringView reply, QStringView lineEnd);
}
