#pragma once

#include <QWidget>

class Localisation;
class QLabel;
class QTimer;

// The window that stands while the program starts: the program's name and "Please Wait....".
// A click or a key closes it at once; otherwise it goes a second after the start is done.
class frmSplash final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int HideDelayMs = 1000;

    explicit frmSplash(const Localisation &texts, QWidget *parent = nullptr);

    // The start is done: the window goes after HideDelayMs.
    void StartUpDone();
    // The delay is over.
    void HideTimer_Timer();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void SetCaptions();

    const Localisation &m_texts;
    QLabel *m_pleaseWait;
    QTimer *m_hideTimer;
};
