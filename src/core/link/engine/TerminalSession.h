#pragma once

#include <QObject>
#include <QString>

class CommandQueue;
class CSession;
class ReplyFormat;
class WaitWindows;

// Terminal mode: the operator talks to the transceiver directly. While it lasts the status
// poll rests; once the poll loop is idle with nothing queued it opens the terminal, and from
// then on every reply is shown here instead of reaching a handler. Typed lines go into the
// command queue as they stand (after a password prompt what is typed is shown as "*"); after
// an upload command each key goes to the transceiver on its own until the prompt is back.
// Escape ends terminal mode.
//
// The conversation is held here as text, typed at its end; the window shows it and passes
// the keys on.
class TerminalSession : public QObject
{
    Q_OBJECT

public:
    static constexpr QChar EscapeKey = QChar(27);
    static constexpr QChar EnterKey = QChar(13);
    static constexpr QChar BackspaceKey = QChar(8);
    static constexpr QChar CopyKey = QChar(3);
    static constexpr QChar PasteKey = QChar(22);
    // The text the terminal keeps before it shows a reply.
    static constexpr qsizetype KeptText = 10000;

    enum class CaretKey
    {
        Left,
        Up,
        Delete,
        Other
    };

    TerminalSession(CommandQueue &queue, const CSession &session, const ReplyFormat &format, WaitWindows &waits,
                    QObject *parent = nullptr);

    // The main window's terminal-mode command.
    void Enter();
    // Terminal mode is on: asked for, and not yet ended.
    bool Mode() const { return m_mode; }
    // The terminal is open: replies are shown here, not handled.
    bool IsOpen() const { return m_open; }
    // Ends terminal mode; the conversation is emptied and the status poll resumes.
    void Close();

    // The poll loop is idle with nothing queued: the wait window goes, the terminal opens
    // and, while it holds no text, asks the transceiver for its prompt.
    void IdleTick();

    const QString &Text() const { return m_text; }
    // Whether a caret key may move the caret (the transceiver's prompt cannot be edited).
    bool KeyDown(CaretKey key) const;
    // A typed character, Enter, Backspace or Escape.
    void KeyPress(QChar key);
    void Paste(const QString &clipboardText);

    // A reply that reached the open terminal: what follows its echo line is shown.
    void ShowReply(const QString &reply);
    // The key typed during an upload, for the transceiver; 0 when none waits.
    QChar TakeKey() { return std::exchange(m_key, QChar()); }
    bool UploadActive() const { return m_uploadActive; }
    // A GPS test summary that arrives in the terminal after the minute's position poll is
    // the program's own and is kept out of it, once.
    void KeepOutGpsTestSummary() { m_checkGps = true; }

signals:
    void ModeChanged(bool on);
    void Opened();
    void Closed();
    void TextChanged();
    // Each key restarts the wait for the reply in flight.
    void KeyTyped();
    // A key for the transceiver waits (TakeKey).
    void KeyWaiting();

private:
    void InitPrompt();
    QString LastLine() const;
    // What Enter sends; nothing when the key is to be discarded.
    void PressEnter(const QString &lastLine);
    void PressBackspace(const QString &lastLine);
    // The key as the text box takes it: a character at the end (a "*" on a password line),
    // Enter a line break, Backspace the last character.
    void TypeIntoBox(QChar key, const QString &lastLine);
    void Append(const QString &text);

    CommandQueue &m_queue;
    const CSession &m_session;
    const ReplyFormat &m_format;
    WaitWindows &m_waits;
    bool m_mode = false;
    bool m_open = false;
    QString m_text;
    QString m_password;
    bool m_firstEnter = true;   // no Enter yet taken at a recognised prompt
    bool m_uploadActive = false;
    QChar m_key;
    bool m_checkGps = false;
};
