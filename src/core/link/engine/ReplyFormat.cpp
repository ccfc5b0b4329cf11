/*
 * Learns the line ending that IsEcho later matches with, and judges from the recorded prompt
 * whether a reply is whole.
 */
#include "ReplyFormat.h"

#include "ReplyPrompts.h"

bool ReplyFormat::LearnFrom(const QString &reply)
{
    static const QString Echo = QStringLiteral("st -l");
    const struct
    {
        const char *ending;
        Kind kind;
    } endings[] = {{"\n", Lf}, {"\r\n", CrLf}, {"\r\r\n", CrCrLf}};
    // The order is free, as "\r\r\n" does not begin with "\r\n"; without a match the earlier
    // ending stays.
    for (const auto &e : endings) {
        if (reply.startsWith(Echo + QLatin1String(e.ending))) {
            m_lineEnd = QLatin1String(e.ending);
            m_kind = e.kind;
            return true;
        }
    }
    return false;
}

bool ReplyFormat::IsWholeReply(const QString &reply) const
{
    const QString &prompt = ReplyPrompt();
    return m_replyComplete && !prompt.isEmpty() && prompt != ReplyPrompts::ControlUnit && reply.endsWith(prompt);
}
