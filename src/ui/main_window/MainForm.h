#pragma once

#include <QMainWindow>
#include <QStringList>
#include <functional>

class AppRoot;
class BeepSoundOutput;
class PcTextPrinter;
class QLabel;
class ReceivedMessageWindows;
class QTimer;
class ShutDown;
class SystemTrayIcon;

// The main window. It runs the start-up, shows the queued user messages one at a time and
// the status text, and closes the program through the closing questions.
class MainForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainForm(AppRoot &root, QWidget *parent = nullptr);
    ~MainForm() override;

    // Runs the start-up; false when the program is to end at once (another instance runs,
    // or the disclaimer was refused). acceptDisclaimer replaces the disclaimer window.
    bool Start(const QStringList &arguments, std::function<bool()> acceptDisclaimer = {});

    // Shows the oldest queued user message, if any; the queue timer calls it.
    void ShowNextQueuedMessage();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool AcceptDisclaimer();
    void StartLinkTimers();
    void CloseDownTick();
    void Unload();
    void ConnectReceivedMessages();

    AppRoot &m_root;
    std::unique_ptr<ShutDown> m_shutDown;
    QTimer *m_messageBoxTimer;
    QTimer *m_closeDownTimer;
    QTimer *m_pollTimer;          // the conversation with the transceiver
    QTimer *m_statusPollTimer;
    QTimer *m_eventTimer;
    QTimer *m_minuteTimer;
    QTimer *m_winsockTimer;       // the network link to the control unit
    QLabel *m_statusPanel;
    SystemTrayIcon *m_trayIcon;
    std::unique_ptr<BeepSoundOutput> m_alarmSound;
    std::unique_ptr<ReceivedMessageWindows> m_messageWindows;
    std::unique_ptr<PcTextPrinter> m_printer;
    bool m_unloaded = false;
};
