/*
 * Turns keystrokes into command lines by reading them back from the conversation: the last line of
 * m_text is the input line, and Enter takes the prompt off it and queues the rest. IdleTick opens
 * the session and presses Enter on an empty text; ShowReply appends what comes back, including the
 * prompt that the next Enter looks for. Typed passwords are kept in m_password, since the text
 * holds only stars for them.
 */
#include "TerminalSession.h"

#include "CommandQueue.h"
#include "ReplyFormat.h"
#include "TerminalPrompts.h"
#include "WaitWindows.h"

#include "session/CSession.h"

#include "text/TextHelpers.h"

namespace
{
const QString MenuPrompt = QStringLiteral("\r\n: ");
const QString GpsTestSummary = QStringLiteral("Test Summary:");

bool StartsAnUpload(const QString &command)
{
    return command.startsWith(QStringLiteral("transfer ")) || command.startsWith(QStringLiteral("tr "));
}
}

TerminalSession::TerminalSession(CommandQueue &queue, const CSession &session, const ReplyFormat &format, WaitWindows &waits,
                                 QObject *parent)
    : QObject(parent), m_queue(queue), m_session(session), m_format(format), m_waits(waits)
{
}

void TerminalSession::Enter()
{
    if (m_mode)
        return;
    m_mode = true;
    emit ModeChanged(true);
}

void TerminalSession::Close()
{
    if (!m_mode && !m_open)
        return;
    m_mode = false;
    m_open = false;
    // All state is cleared before the signals go out, so their receivers find the session already
    // closed.
    m_text.clear();
    m_password.clear();
    m_uploadActive = false;
    m_key = QChar();
    m_checkGps = false;
    emit ModeChanged(false);
    emit Closed();
}

void TerminalSession::IdleTick()
{
    m_waits.UnloadWaitForm();
    if (!m_open) {
        m_open = true;
        m_password.clear();
        // Lets the Enter that InitPrompt presses on the empty line get past the blank-line test in
        // PressEnter.
        m_firstEnter = true;
        m_uploadActive = false;
        emit Opened();
    }
    InitPrompt();
}

// An empty terminal asks for the prompt as an Enter would; while it stays empty (the link
// is down), every idle tick asks again.
void TerminalSession::InitPrompt()
{
    if (m_text.isEmpty())
        KeyPress(EnterKey);
}

QString TerminalSession::LastLine() const
{
    const qsizetype at = m_text.lastIndexOf(TextHelpers::CrLf);
    return at < 0 ? m_text : m_text.mid(at + 2);
}

bool TerminalSession::KeyDown(CaretKey key) const
{
    switch (key) {
    case CaretKey::Delete:
    case CaretKey::Up:
        return false;
    case CaretKey::Left:
        // Left stops only at a prompt with nothing typed after it. The range ends at 10, so a bare
        // ": " does not stop it, though it does stop Backspace.
        return !TerminalPrompts::IsBarePrompt(LastLine(), 1, 10);
    case CaretKey::Other:
        return true;
    }
    return true;
}

void TerminalSession::KeyPress(QChar key)
{
    emit KeyTyped();
    if (key == EscapeKey) {
        Close();
        return;
    }
    const QString lastLine = LastLine();
    // Without a connection keys only edit the text and nothing is queued.
    if (!m_session.MesConnected()) {
        TypeIntoBox(key, lastLine);
        return;
    }
    if (m_uploadActive) {
        if (lastLine.endsWith(m_format.LastPrompt())) {
            m_uploadActive = false;
        } else {
            // Stored before the signal, so that a receiver called directly can already fetch it
            // with TakeKey.
            m_key = key;
            emit KeyWaiting();
        }
    }
    if (key == EnterKey)
        PressEnter(lastLine);
    else if (key == BackspaceKey)
        PressBackspace(lastLine);
    else
        TypeIntoBox(key, lastLine);
}

// The command is the text after the prompt the line begins with; a line without a prompt is
// sent as it stands, unless it is blank after the first recognised Enter.
void TerminalSession::PressEnter(const QString &lastLine)
{
    const QString &prompt = m_format.LastPrompt();
    QString command;
    bool recognised = true;
    bool password = false;
    qsizetype at = -1;
    // An unknown prompt (none seen yet) matches nothing: what is typed is still sent.
    if (!prompt.isEmpty() && lastLine.endsWith(prompt)) {
        // Nothing was typed after the prompt: the command stays empty but counts as recognised, so
        // a bare line ending is sent.
        m_firstEnter = false;
    } else if (prompt == MenuPrompt && lastLine.startsWith(QStringLiteral(": "))) {
        // LastLine cuts at the CR LF that belongs to the menu prompt, so only ": " is left to
        // match; ": 5" sends "5".
        command = lastLine.mid(2);
        m_firstEnter = false;
    } else if (!prompt.isEmpty() && prompt != MenuPrompt && lastLine.startsWith(prompt)) {
        command = lastLine.mid(prompt.size());
        m_firstEnter = false;
    } else if ((at = lastLine.indexOf(QStringLiteral("> "))) >= 0) {
        // Question prompts are not kept as the last prompt, so they are looked for anywhere in the
        // line: "Enter filenumber > 12" sends "12".
        command = lastLine.mid(at + 2);
    } else if ((at = lastLine.indexOf(QStringLiteral(" >"))) >= 0) {
        command = lastLine.mid(at + 2);
    } else if (TerminalPrompts::IsPasswordLine(lastLine)) {
        // The line shows only stars, so the command comes from m_password, which is emptied for
        // the next password.
        command = std::exchange(m_password, QString());
        password = true;
    } else {
        command = lastLine;
        recognised = false;
    }
    if (command.trimmed().isEmpty() && !recognised && !m_firstEnter)
        return;
    // During an upload KeyPress has already offered the Enter as a single key; queueing the line
    // too would send it twice.
    if (!m_uploadActive) {
        m_queue.AppendLine(command + TextHelpers::CrLf, password);
        if (StartsAnUpload(command))
            m_uploadActive = true;
    }
    Append(TextHelpers::CrLf);
}

void TerminalSession::PressBackspace(const QString &lastLine)
{
    // Keeps the prompt from being erased, since PressEnter needs it to find where the command
    // starts.
    if (TerminalPrompts::IsBarePrompt(lastLine, 1, 11))
        return;
    TypeIntoBox(BackspaceKey, lastLine);
}

void TerminalSession::TypeIntoBox(QChar key, const QString &lastLine)
{
    const bool passwordLine = TerminalPrompts::IsPasswordLine(lastLine);
    if (key == EnterKey) {
        Append(TextHelpers::CrLf);
    } else if (key == BackspaceKey) {
        if (m_text.isEmpty())
            return;
        // The "*" taken back takes its character out of the password too.
        if (passwordLine && !m_password.isEmpty())
            m_password.chop(1);
        // A CR LF counts as one character here; taking only its LF would leave a lone CR that
        // LastLine does not split at.
        m_text.chop(m_text.endsWith(TextHelpers::CrLf) ? 2 : 1);
        emit TextChanged();
    } else if (key.isPrint()) {
        // Control characters such as CopyKey and PasteKey are not printable and leave the text
        // unchanged.
        if (passwordLine) {
            m_password += key;
            Append(QStringLiteral("*"));
        } else {
            Append(key);
        }
    }
}

void TerminalSession::Paste(const QString &clipboardText)
{
    const QString pasted = m_session.MesConnected() ? TextHelpers::LfToCrLf(clipboardText) : QString();
    if (pasted.isEmpty())
        return;
    const qsizetype lf = m_text.lastIndexOf(u'\n');
    if (lf >= 0 && TerminalPrompts::IsPasswordLine(m_text.mid(lf + 1))) {
        m_password += pasted;
        // One star for each pasted character keeps the stars in step with m_password, as Backspace
        // removes one of each.
        Append(QString(pasted.size(), u'*'));
    } else {
        Append(pasted);
    }
}

void TerminalSession::ShowReply(const QString &reply)
{
    const QString &lineEnd = m_format.LineEnd();
    QString text;
    // A bare prompt has no echo line to remove, and before the line ending is learnt the echo's
    // end cannot be found; both are shown whole.
    if (reply == m_format.LastPrompt() || lineEnd.isEmpty()) {
        text = reply;
    } else {
        const qsizetype at = reply.indexOf(lineEnd);
        text = at < 0 ? QString() : reply.mid(at + lineEnd.size());
    }
    // The front is dropped, so the current input line survives. The reply is added afterwards, so
    // the text can exceed KeptText by its length.
    if (m_text.size() > KeptText)
        m_text = m_text.right(KeptText);
    text = TextHelpers::LfToCrLf(TextHelpers::RemoveStxEtx(text));
    if (text.contains(GpsTestSummary) && m_checkGps) {
        m_checkGps = false;
        // The summary is not appended, but the trimming above may have changed the text.
        emit TextChanged();
        return;
    }
    Append(text);
}

void TerminalSession::Append(const QString &text)
{
    m_text += text;
    emit TextChanged();
}
