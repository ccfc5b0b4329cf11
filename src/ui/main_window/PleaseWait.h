#pragma once

#include <QWidget>

class Localisation;
class QLabel;
class QTimer;
class WaitWindows;

// "Working, please wait": a window without border that stands while settings are written to
// the transceiver. It shows the text it was last shown with, and every 2 s it checks that
// the transceiver is still connected; once it is not, the window hides. The program only
// hides it, so a close is the operator's (Alt+F4), which calls off a waiting close-down.
class PleaseWait : public QWidget
{
    Q_OBJECT

public:
    // owner: the main window it is centred over.
    PleaseWait(WaitWindows &waits, const Localisation &texts, QWidget *owner);

    // The check timer's work.
    void Check_MES_Timer_Timer();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void SetCaptions();
    void Follow(bool visible);

    WaitWindows &m_waits;
    const Localisation &m_texts;
    QWidget *m_owner;
    QLabel *m_label;
    QTimer *m_checkTimer;
};
