#pragma once

#include "ShutDown.h"
#include "StartUp.h"

#include <QMainWindow>
#include <QStringList>
#include <functional>

class AlarmWindows;
class CEGC;
class CommandEngine;
class ConfigPasswordGate;
class LinkMenuCommands;
class MainMenus;
class ProgressSweep;
class SettingsTable;
class StatusPanel;
class EgcWindows;
class EgcReceiverSetup;
class EgcSetupWindow;
class ISoundOutput;
class InHarbourOutput;
class Localisation;
class MSG_Transfer;
class MobileStatusField;
class PcTextPrinter;
class PleaseWait;
class PollLoop;
class ScreenSaver;
class SoundFilePlayer;
class ProgramStart;
class QLabel;
class ReceivedMessageWindows;
class ReceivedMessages;
class QTimer;
class StatusText;
class SystemTrayIcon;
class TerminalModeForm;
class TerminalSession;
class WaitForm;
class WaitWindows;
class cErrorQueue;

// The main window. It runs the start-up, shows the queued user messages one at a time, the
// link status and the status text, and closes the program through the closing questions.
class MainForm : public QMainWindow
{
    Q_OBJECT

public:
    // What the window shows and starts: the program's start (with its timers) and close, the
    // queued user messages, the link status, the status text, and the received messages and
    // EGCs it announces.
    struct Services
    {
        ProgramStart &start;
        ShutDown &shutDown;
        cErrorQueue &messages;
        MobileStatusField &mobileStatus;
        StatusText &status;
        const Localisation &texts;
        ReceivedMessages &received;
        TerminalSession &terminal;
        WaitWindows &waits;
        PollLoop &poll;
        CEGC &egc;
        EgcReceiverSetup &egcSetup;
        InHarbourOutput &inHarbour;
        CommandEngine &engine;
        LinkMenuCommands &menuCommands;
        ConfigPasswordGate &configGate;
        SettingsTable &settings;
        QString programFolder;               // holds "alarm.wav"
        ISoundOutput *alarmSound = nullptr;   // the desktop's audio when not given
    };

    // What the main window shows; the views themselves are not built yet, so the window only
    // keeps which one the operator was sent to.
    enum class View
    {
        Editor,
        Inbox,
        EgcList
    };

    explicit MainForm(Services services, QWidget *parent = nullptr);
    ~MainForm() override;

    // Runs the start-up; false when the program is to end at once (another instance runs,
    // or the disclaimer was refused). acceptDisclaimer replaces the disclaimer window. After a
    // start that failed the window stays open while the start is tried again; the window
    // closes when a later try ends the program.
    bool Start(const QStringList &arguments, std::function<bool()> acceptDisclaimer = {});

    // Shows the oldest queued user message, if any; the queue timer calls it.
    void ShowNextQueuedMessage();
    // The debug display: the command queue and the poll loop's tick counter in the status bar.
    void SetDebugMode(bool on);

    // The "&EGCs..." command of the set-up menu, after the configuration password: asks the
    // transceiver for its EGC receiver settings and shows them in the EGC set-up window.
    void RequestEgcConfiguration();

    // What the inbox and EGC buttons do: the view becomes the inbox or the EGC list, and the
    // window comes to the front.
    void InboxButtonClick();
    void EGCButtonClick();
    View ShownView() const { return m_view; }
    // "Test Brevanto sound...": opens the sound test.
    void mnuTestSound_Click();
    AlarmWindows &Alarms() { return *m_alarms; }
    StatusPanel &Indicators() { return *m_indicators; }
    MainMenus &Menus() { return *m_menus; }
    // A click on the new-message icon: the inbox comes up and the icon goes, once.
    void TrayIconActivated();

protected:
    void closeEvent(QCloseEvent *event) override;
    // F11 presses the in-harbour output.
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool AcceptDisclaimer();
    // Ends the program after a start that says so; false for any other outcome.
    bool EndsTheProgram(StartUpOutcome outcome);
    void OnCloseDecided(ShutDown::Decision decision);
    void CloseDownTick();
    void Unload();
    void ConnectReceivedMessages();
    void ShowView(View view);
    void ConnectStatusPanelAndMenus();

    Services m_services;
    QTimer *m_messageBoxTimer;
    QTimer *m_closeDownTimer;
    QTimer *m_screenSaverTimer;
    std::unique_ptr<ScreenSaver> m_screenSaver;
    QLabel *m_statusPanel;
    QLabel *m_debugQueue;
    QLabel *m_debugTicks;
    QLabel *m_heartbeat;
    TerminalModeForm *m_terminalWindow;
    WaitForm *m_waitForm;
    PleaseWait *m_pleaseWait;
    MSG_Transfer *m_transferProgress;
    SystemTrayIcon *m_trayIcon;
    std::unique_ptr<ISoundOutput> m_desktopSound;
    std::unique_ptr<SoundFilePlayer> m_soundPlayer;
    std::unique_ptr<AlarmWindows> m_alarms;
    std::unique_ptr<ReceivedMessageWindows> m_messageWindows;
    std::unique_ptr<EgcWindows> m_egcWindows;
    std::unique_ptr<PcTextPrinter> m_printer;
    EgcSetupWindow *m_egcSetupWindow;
    StatusPanel *m_indicators;
    MainMenus *m_menus;
    ProgressSweep *m_progress;
    View m_view = View::Editor;
    bool m_unloaded = false;
    bool m_deciding = false;   // inside the close event, waiting for closing's decision
    bool m_closeNow = false;
};
