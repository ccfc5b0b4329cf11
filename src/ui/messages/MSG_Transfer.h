#pragma once

#include <QWidget>

class Localisation;
class PollLoop;
class QProgressBar;

// The transfer progress window: it stands while the poll loop writes a message file to the
// transceiver, its bar following the pieces written. It is placed once, over the main
// window, the first time it is shown, and keeps that place for later uploads.
class MSG_Transfer : public QWidget
{
    Q_OBJECT

public:
    MSG_Transfer(PollLoop &poll, const Localisation &texts, QWidget *mainWindow);

private:
    void SetCaptions();
    void Start(int maximum);

    const Localisation &m_texts;
    QWidget *m_mainWindow;
    QProgressBar *m_progressBar;
    bool m_placed = false;
};
