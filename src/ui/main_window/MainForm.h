#pragma once

#include "MainFormHooks.h"
#include "MainFormLayout.h"
#include "ShutDown.h"
#include "StartUp.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>

class AlarmWindows;
class ProgramTimers;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class SettingsTable;
class UserSettings;
class cFont;
class CEGC;
class CommandEngine;
class ConfigPasswordGate;
class LinkMenuCommands;
class MainMenus;
class ProgressSweep;
class StatusPanel;
class EgcListHooks;
class EgcWindows;
class InboxListHooks;
class MainLists;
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
class WrappedStatusPanel;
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
class frmSplash;

// The main window. It runs the start-up, shows the queued user messages one at a time, the
// link status and the status text, and closes the program through the closing questions.
class MainForm : public QMainWindow
{
    Q_OBJECT

public:
    // What the window shows and starts: the program's start (with its timers) and close, the
    // queued user messages, the link status, the status text, the received messages and EGCs
    // it announces, and what its menus, views, fonts and placement work with.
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
        QString programFolder;               // holds "alarm.wav"
        ISoundOutput *alarmSound = nullptr;   // the desktop's audio when not given
        SettingsTable &settings;
        UserSettings &user;                  // the window's placement and the text size
        cFont &font;
        ProgramTimers &timers;
        MainFormHooks hooks = {};
    };

    // The view selector: the one view the window shows.
    enum class View
    {
        Editor = MainFormLayout::EditorView,
        Inbox = MainFormLayout::InboxView,
        SentItems = MainFormLayout::SentItemsView,
        EgcList = MainFormLayout::EgcView,
        InfoLog = MainFormLayout::InfoLogView,
        ElectronicForm = MainFormLayout::FormView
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
    // The grid of the inbox, sent items, EGC list or info log; null for the other views.
    QTableView *ListView(View view) const;
    // The lists of views 1 to 4, made over the tables of ListView; from now on they are built
    // when their view is shown and take what is stored while the program runs.
    void AttachLists(std::unique_ptr<MainLists> lists);

    // The view commands: each sets the view and lays the window out for it; a list view is
    // filled first.
    void EditorButton_Click();
    void InboxButton_Click();
    void OutboxButton_Click();
    void EGCButton_Click();
    void mnuInfoLog_Click();
    void FormsButton_Click();
    // The electronic-form view in place of the compose area, at routine priority; the compose
    // texts kept for the distress editor come back.
    void PrepareFormMessage();
    // Where the electronic form is shown; its browser is put in on the first form.
    QWidget *FormViewArea() const;
    // The editor view in routine mode: compose texts kept for the distress editor come back
    // when the distress address is still in the To field.
    void ChangeViewEditor();
    // The editor view in the mode it had: the distress editor while the priority is distress.
    void ChangeToEditor();
    // The compose fields may be changed: the editor view at routine priority.
    bool IsComposeEditable() const;
    // Keeps the compose texts while the distress editor uses the fields.
    void SaveComposeTexts();
    // The crew has typed a message and not sent it: the editor, a recipient or the subject
    // holds text (sending empties them all), those kept for the distress editor too.
    bool HoldsUnsentMessage() const;
    // The editor view in the mode it had, in front with the caret in the text.
    void BackToMessage();
    // The distress editor is offered on SOLAS terminals only (SOLAS type 2 or 3).
    void UpdateDistressEditorButton();
    // Switches the timers of the program's work: the poll loop, the status poll, the minute's
    // checks, the queued user messages, the status panel and the progress display.
    void EnableTimers(bool enabled);

    // Lays the window out for the view; Form_Resize fits it to the window's size.
    void MainFormSetUp();
    void Form_Resize();
    // Compact mode drops the view-button column and the Cc and Bcc rows; save keeps the
    // choice in "[Compact Mode]".
    void SetCompactMode(bool compact, bool save);
    void mnuCompactMode_Click();
    bool CompactModeChecked() const { return m_compactChecked; }
    bool CompactModeMenuEnabled() const { return m_compactMenuEnabled; }

    // The message text size, one step larger or smaller, kept in "MsgFontSize".
    void mnuMsgTextSizeInc_Click();
    void mnuMsgTextSizeDec_Click();
    bool TextSizeIncEnabled() const { return m_textSizeIncEnabled; }
    bool TextSizeDecEnabled() const { return m_textSizeDecEnabled; }

    // Every caption and tool tip of the window in the current language.
    void SetMainFormCaptions();

    // The in-harbour button and F11 press the in-harbour output.
    void InHarbourButton_Click();

    // "Test Brevanto sound...": opens the sound test.
    void mnuTestSound_Click();
    AlarmWindows &Alarms() { return *m_alarms; }
    StatusPanel &Indicators() { return *m_indicators; }
    MainMenus &Menus() { return *m_menus; }
    // The window that stands while the program starts; null once it has gone.
    frmSplash *Splash() const;
    // What the window starts but does not do itself, given by the windows that do it.
    MainFormHooks &Hooks() { return m_services.hooks; }
    // A click on the new-message icon: the inbox comes up and the icon goes, once.
    void TrayIconActivated();
    // A message is being read: the new-message icon goes.
    void RemoveNewMessageIcon();

signals:
    // What the menus show of the window's state.
    void CompactModeMenuChanged(bool checked, bool enabled);
    void TextSizeMenuChanged(bool incEnabled, bool decEnabled);
    void DistressEditorMenuShown(bool shown);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // The window's keys work whichever of its controls has the focus.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void UpdateEditCommands();
    void FollowScreenForCompactMode();
    bool AcceptDisclaimer();
    // Ends the program after a start that says so; false for any other outcome.
    bool EndsTheProgram(StartUpOutcome outcome);
    void OnCloseDecided(ShutDown::Decision decision);
    void CloseDownTick();
    void Unload();
    void ConnectReceivedMessages();
    void BringToFront();
    void BuildControls();
    // The window's timers run only while they have work: the queued messages' timer while a
    // message waits, the status panel's refresh once after a change, the busy bar while
    // "Please wait" shows or the debug display is on.
    void BuildTimers();
    void StopMessageBoxTimer();
    // Switches the status panel's refresh and the busy bar, which then follow their work.
    void SwitchWindowTimers(bool on);
    // The status panel and the Edit menu look again soon, once for any number of changes
    // meanwhile.
    void RefreshStatusPanelSoon();
    void FollowProgressTimer();
    // Ctrl+Enter sends, F11 presses the in-harbour output, F12 opens the hot list, F1 to F8
    // load their default message; true when the key was taken.
    bool Form_KeyDown(const QKeyEvent &event);
    // What the window applies once the program has started.
    void ApplyStart();
    void ApplyStartCompactMode();
    void RestoreWindowPlacement();
    QRect NormalGeometryTwips() const;
    void SetDefaultWindowSize();
    void SaveWindowPlacement();
    void ShowListView(View view);
    void ApplyLayout();
    // Each placed button's caption whole within its width, in the button's design font or smaller.
    void FitButtonCaptions();
    MainFormLayout::Input LayoutInput() const;
    QString Setting(const QString &name) const;
    double TwipsPerPixelX() const;
    double TwipsPerPixelY() const;
    int CaptionHeightPixels() const;
    void ApplyTextSize();
    // The editor and an open viewer take the size, which is kept for the next start.
    void StoreTextSize();
    void OnLanguageChanged();
    void ShowBanner(const QString &text);
    // The transceiver's reports show or hide the notice; the panels follow when asked.
    void FollowNotice(bool visible, const QString &text);
    void CountUse(int itemId);
    void RestoreComposeTexts();
    void ConnectStatusPanelAndMenus();

    Services m_services;
    QTimer *m_messageBoxTimer;
    QTimer *m_closeDownTimer;
    QTimer *m_screenSaverTimer;
    std::unique_ptr<ScreenSaver> m_screenSaver;
    QLabel *m_statusPanel;
    WrappedStatusPanel *m_statusText = nullptr;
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
    std::unique_ptr<MainLists> m_lists;
    std::unique_ptr<InboxListHooks> m_inboxListHooks;
    std::unique_ptr<EgcListHooks> m_egcListHooks;
    std::unique_ptr<PcTextPrinter> m_printer;
    EgcSetupWindow *m_egcSetupWindow;
    QWidget *m_clientArea = nullptr;
    QPlainTextEdit *m_editor = nullptr;
    std::array<QTableView *, 4> m_listViews{};   // views 1 to 4
    QLineEdit *m_toField = nullptr;
    QLineEdit *m_ccField = nullptr;
    QLineEdit *m_bccField = nullptr;
    QLineEdit *m_subjectField = nullptr;
    QPushButton *m_distressEditorButton = nullptr;
    QWidget *m_banner = nullptr;
    QLabel *m_bannerText = nullptr;
    QLabel *m_statusBarPanel1 = nullptr;
    QLabel *m_statusBarPanel3 = nullptr;
    QTimer *m_progressTimer = nullptr;
    QTimer *m_guiTimer = nullptr;
    QTimer *m_hotListTimer = nullptr;
    StatusPanel *m_indicators;
    MainMenus *m_menus;
    QPointer<frmSplash> m_splash;
    ProgressSweep *m_progress;
    View m_view = View::Editor;
    QStringList m_savedComposeTexts{QString(), QString(), QString(), QString()};   // To, Cc, Bcc, Subject
    CcBccFields m_recipientFields{true, true};
    int m_logFrameBottom = 0;        // twips; where the view-button column last stood, its buttons at their own heights
    int m_inboxOutboxButtonHeight = MainFormLayout::ViewButtonHeight;
    bool m_bannerShown = false;
    bool m_distressEditorShown = false;
    bool m_compactChecked = false;
    bool m_compactMenuEnabled = true;
    bool m_textSizeIncEnabled = true;
    bool m_textSizeDecEnabled = true;
    bool m_resizing = false;
    bool m_started = false;
    bool m_queuedBoxOpen = false;
    bool m_messageBoxTimerResting = false;   // stopped for want of a message: a posted one wakes it
    bool m_windowTimersOn = false;
    bool m_unloaded = false;
    bool m_deciding = false;   // inside the close event, waiting for closing's decision
    bool m_closeNow = false;
};
