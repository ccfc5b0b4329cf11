#pragma once

#include <QWidget>

class Localisation;
class QLabel;
class QPlainTextEdit;
class TerminalSession;

// The terminal window: it shows the conversation the terminal session holds and hands it
// the operator's keys. It appears when the poll loop opens the terminal and goes when
// terminal mode ends; closing it ends terminal mode.
class TerminalModeForm : public QWidget
{
    Q_OBJECT

public:
    TerminalModeForm(TerminalSession &terminal, const Localisation &texts, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void SetCaptions();
    void ShowText();
    // Whether the key went to the session (true) or is left to the text box.
    bool HandleKey(const QKeyEvent &key);

    TerminalSession &m_terminal;
    const Localisation &m_texts;
    QPlainTextEdit *m_terminalWindow;
    QLabel *m_title;
    QLabel *m_notice;
};
