#pragma once

#include <QString>
#include <optional>

// What the program has learnt about the transceiver's replies: the line ending it puts
// after its echo and every line (LF, CR LF or CR CR LF, from the echo of the status poll)
// and the prompt that ended the last reply. Every reply matcher uses them.
class ReplyFormat
{
public:
    enum Kind
    {
        Unknown = 0,
        Lf = 1,
        CrLf = 2,
        CrCrLf = 3
    };

    // Empty while no "st -l" echo has been seen.
    const QString &LineEnd() const { return m_lineEnd; }
    int LineEndKind() const { return m_kind; }
    // "can0:/$ ", "can1:/$ ", "can2:/$ ", "qx6490:/$ " or CR LF ": "; empty until one is seen.
    // The "> " and " >" of the transceiver's questions leave it as it was.
    const QString &LastPrompt() const { return m_lastPrompt; }
    void SetLastPrompt(const QString &prompt) { m_lastPrompt = prompt; }
    // The prompt that ended the reply in hand, whatever its kind ("> " too): what a reader
    // takes off the end of the reply. The last prompt for a reply no prompt ended.
    const QString &ReplyPrompt() const { return m_replyPrompt ? *m_replyPrompt : m_lastPrompt; }
    void SetReplyPrompt(std::optional<QString> prompt) { m_replyPrompt = std::move(prompt); }

    // Whether the reply in hand ended with the prompt of the transceiver itself and was not
    // handed on by the time-out or for its length. Only such a reply is known to be whole;
    // the control unit's shell prompt never makes one.
    bool ReplyComplete() const { return m_replyComplete; }
    void SetReplyComplete(bool complete) { m_replyComplete = complete; }
    // The reply ends with the prompt of the transceiver that ended it, and is whole.
    bool IsWholeReply(const QString &reply) const;

    // Learns the line ending from a reply to "st -l"; true when the reply is one.
    bool LearnFrom(const QString &reply);

    // The reply begins with the echo of command: the command and the line ending.
    bool IsEcho(const QString &reply, const QString &command) const { return reply.startsWith(command + m_lineEnd); }

private:
    QString m_lineEnd;
    int m_kind = Unknown;
    QString m_lastPrompt;
    std::optional<QString> m_replyPrompt;
    bool m_replyComplete = true;
};
