#pragma once

#include <QWidget>

class Localisation;
class QLabel;
class QTimer;
class WaitWindows;

// "Communicating with transceiver": a window without border that stands, on top of the
// others, while a command's reply is awaited. It follows the wait window's state; Escape
// unloads it, and every 100 ms it checks that the transceiver is still connected.
class WaitForm : public QWidget
{
    Q_OBJECT

public:
    // owner: the main window it is centred over.
    WaitForm(WaitWindows &waits, const Localisation &texts, QWidget *owner);

    // The check timer's work: a lost link unloads the window; otherwise it stays on top.
    void ProgTimer_Timer();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Closed from its window menu it is unloaded, as by Escape, so the next wait shows it again.
    void closeEvent(QCloseEvent *event) override;

private:
    void SetCaptions();
    void Follow(bool shown);

    WaitWindows &m_waits;
    const Localisation &m_texts;
    QWidget *m_owner;
    QLabel *m_label;
    QTimer *m_progTimer;
};
