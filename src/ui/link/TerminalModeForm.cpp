/*
 * Serves as the screen and keyboard of a TerminalSession, which owns the conversation. Key presses
 * in the text box are caught by eventFilter and sorted by HandleKey, which passes them to the
 * session or leaves them to the box. The session's TextChanged signal then has ShowText replace
 * the box's contents with the session's text. Its Opened and Closed signals show and hide the
 * window, which is reused and not deleted between sessions.
 */
#include "TerminalModeForm.h"

#include "engine/TerminalSession.h"
#include "l10n/Localisation.h"
#include "ui_support/CentreOverMainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace
{
enum TextId
{
    TerminalModeCaption = 2503,
    TerminalModeNotice = 2504
};
}

TerminalModeForm::TerminalModeForm(TerminalSession &terminal, const Localisation &texts, QWidget *parent)
    : QWidget(parent, Qt::Window),
      m_terminal(terminal),
      m_texts(texts),
      m_terminalWindow(new QPlainTextEdit(this)),
      m_title(new QLabel(this)),
      m_notice(new QLabel(this))
{
    setObjectName(QStringLiteral("TerminalModeForm"));
    m_terminalWindow->setObjectName(QStringLiteral("TerminalWindow"));
    m_terminalWindow->setFont(QFont(QStringLiteral("Courier New"), 11));
    m_terminalWindow->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Lets this window see the keys before the text box does; without it typing would change the
    // box and not reach the session.
    m_terminalWindow->installEventFilter(this);
    m_title->setObjectName(QStringLiteral("Label1"));
    m_title->setFont(QFont(QStringLiteral("Arial"), 24, QFont::Bold));
    m_title->setAlignment(Qt::AlignHCenter);
    m_notice->setObjectName(QStringLiteral("Label2"));
    m_notice->setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    m_notice->setAlignment(Qt::AlignHCenter);
    m_notice->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_terminalWindow, 1);
    layout->addWidget(m_title);
    layout->addWidget(m_notice);
    resize(720, 520);
    SetCaptions();

    connect(&texts, &Localisation::LanguageChanged, this, &TerminalModeForm::SetCaptions);
    connect(&terminal, &TerminalSession::TextChanged, this, &TerminalModeForm::ShowText);
    connect(&terminal, &TerminalSession::Opened, this, [this] {
        // The text is filled in and the window placed before it is shown; the focus then goes to
        // the box, where the keys are caught.
        ShowText();
        CentreOverMainWindow(*this, parentWidget());
        show();
        raise();
        activateWindow();
        m_terminalWindow->setFocus();
    });
    connect(&terminal, &TerminalSession::Closed, this, [this] {
        m_terminalWindow->clear();
        hide();
    });
}

// A text the table does not have leaves the caption as it was.
void TerminalModeForm::SetCaptions()
{
    if (const QString caption = m_texts.LoadResString(TerminalModeCaption); !caption.isEmpty()) {
        setWindowTitle(caption);
        m_title->setText(caption);
    }
    if (const QString notice = m_texts.LoadResString(TerminalModeNotice); !notice.isEmpty())
        m_notice->setText(notice);
}

void TerminalModeForm::ShowText()
{
    // A working copy: the session's text keeps its own line ends, and only what is shown gets
    // single line feeds.
    QString text = m_terminal.Text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_terminalWindow->setPlainText(text);
    // Replacing the text sends the caret to the start; it belongs at the end, where typing goes
    // on.
    m_terminalWindow->moveCursor(QTextCursor::End);
}

bool TerminalModeForm::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true from here stops the key from reaching the box. Other events, such as mouse
    // clicks, go the usual way.
    if (watched == m_terminalWindow && event->type() == QEvent::KeyPress)
        return HandleKey(static_cast<const QKeyEvent &>(*event));
    return QWidget::eventFilter(watched, event);
}

// The session keeps the text: typed characters, Enter, Backspace, Escape and a paste go to
// it, and the box shows what it then holds. Copying and moving the caret are the box's own,
// except where the caret would step into the prompt or off the last line.
bool TerminalModeForm::HandleKey(const QKeyEvent &key)
{
    using CaretKey = TerminalSession::CaretKey;
    // Checked before the single keys, since a paste is a key combination. The box's own paste
    // would insert the text without the session knowing.
    if (key.matches(QKeySequence::Paste)) {
        m_terminal.Paste(QApplication::clipboard()->text());
        return true;
    }
    if (key.matches(QKeySequence::Copy))
        return false;
    // For the caret keys the session's answer is turned round: true from KeyDown means the box may
    // act, so the filter returns false; false from KeyDown means the key is swallowed here.
    switch (key.key()) {
    case Qt::Key_Delete:
        return !m_terminal.KeyDown(CaretKey::Delete);
    case Qt::Key_Up:
        return !m_terminal.KeyDown(CaretKey::Up);
    case Qt::Key_Left:
        return !m_terminal.KeyDown(CaretKey::Left);
    case Qt::Key_Escape:
        m_terminal.KeyPress(TerminalSession::EscapeKey);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_terminal.KeyPress(TerminalSession::EnterKey);
        return true;
    case Qt::Key_Backspace:
        m_terminal.KeyPress(TerminalSession::BackspaceKey);
        return true;
    default:
        break;
    }
    const QString text = key.text();
    // The size test comes first, since front needs a character to look at. The letter "a" passes
    // and goes to the session, while a function key has no text and is left to the box.
    if (text.size() != 1 || !text.front().isPrint())
        return false;
    m_terminal.KeyPress(text.front());
    return true;
}

void TerminalModeForm::closeEvent(QCloseEvent *event)
{
    // Closing the window by hand ends the session too, so it does not stay open without its
    // screen.
    m_terminal.Close();
    event->accept();
}
