#include "ReplyEnvelope.h"

QString ReplyEnvelope::StripReplyEnvelope(const QString &reply, const QString &lineEnd, const QString &lastPrompt)
{
    // Each search starts one line ending past the last one found, as the transceiver's own
    // tools read it.
    qsizetype position = 0;
    for (int line = 0; line < 3 && position >= 0; ++line)
        position = reply.indexOf(lineEnd, position + lineEnd.size());
    QString text = position >= 0 ? reply.mid(position + lineEnd.size()) : reply;
    if (!lastPrompt.isEmpty() && text.endsWith(lastPrompt))
        text.chop(lastPrompt.size());
    return text;
}
