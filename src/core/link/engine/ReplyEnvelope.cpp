/*
 * Cuts a typed file's text out of a reply by counting line endings from the front and matching the
 * prompt at the back.
 */
#include "ReplyEnvelope.h"

QString ReplyEnvelope::StripReplyEnvelope(const QString &reply, const QString &lineEnd, const QString &lastPrompt)
{
    const qsizetype start = TextStart(reply, lineEnd);
    QString text = start >= 0 ? reply.mid(start) : reply;
    if (!lastPrompt.isEmpty() && text.endsWith(lastPrompt))
        text.chop(lastPrompt.size());
    return text;
}

qsizetype ReplyEnvelope::TextStart(QStringView reply, QStringView lineEnd)
{
    if (lineEnd.isEmpty())
        return -1;
    // Each search starts one line ending past the last one found, as the transceiver's own
    // tools read it.
    qsizetype position = 0;
    // For "ty a\r\nHead\r\n\r\nText" with CR LF, the endings are found at 4, 10 and 12, so the
    // text starts at 14.
    for (int line = 0; line < 3 && position >= 0; ++line)
        position = reply.indexOf(lineEnd, position + lineEnd.size());
    return position >= 0 ? position + lineEnd.size() : -1;
}

qsizetype ReplyEnvelope::TypedTextStart(QStringView reply, QStringView lineEnd)
{
    if (!reply.startsWith(QStringLiteral("type "), Qt::CaseInsensitive))
        return TextStart(reply, lineEnd);
    // Only the echo line is skipped here, so one line ending is enough.
    const qsizetype echoEnd = lineEnd.isEmpty() ? -1 : reply.indexOf(lineEnd);
    return echoEnd < 0 ? -1 : echoEnd + lineEnd.size();
}
