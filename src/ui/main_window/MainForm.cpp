/*
 * Builds the main window and joins it to the services: the link engine, the stored messages, the
 * menus, the status panel and the shutdown. Start runs the program's start, and ApplyStart does
 * the window's share once that has succeeded. Queued notices are shown one box at a time by a
 * timer that rests while the queue is empty. Closing runs through closeEvent and OnCloseDecided,
 * with CloseDownTick in between when the shutdown has to wait, and ends in Unload. The flag
 * m_unloaded, set at that end, lets the next close event pass without questions.
 */
#include "MainForm.h"

#include "ASISForm.h"
#include "DistressMessagePicture.h"
#include "EgcWindows.h"
#include "MainFormFonts.h"
#include "MainFormPlacement.h"
#include "PleaseWait.h"
#include "ProgramStart.h"
#include "ReceivedMessageWindows.h"
#include "ShutDown.h"
#include "WaitForm.h"
#include "WrappedStatusPanel.h"
#include "frmSplash.h"

#include "alarms/AlarmWindows.h"
#include "egcsetup/EgcSetupWindow.h"
#include "link/TerminalModeForm.h"
#include "lists/EgcListHooks.h"
#include "lists/InboxListHooks.h"
#include "lists/MainLists.h"
#include "main_menus/MainMenus.h"
#include "messages/MSG_Transfer.h"
#include "messages/NewMessageForm.h"
#include "status_panel/ProgressSweep.h"
#include "status_panel/StatusPanel.h"

#include "ui_support/MessageBoxLines.h"
#include "ui_support/WaveSoundOutput.h"
#include "ui_support/PcTextPrinter.h"
#include "ui_support/ScreenSaver.h"
#include "ui_support/SystemTrayIcon.h"

#include "egc/CEGC.h"
#include "harbour/InHarbourOutput.h"
#include "engine/PollLoop.h"
#include "engine/WaitWindows.h"
#include "status/ReportIndicators.h"
#include "status/StatusReplies.h"
#include "CommandEngine.h"
#include "ProgramTimers.h"
#include "inbox/ReceivedMessages.h"

#include "l10n/Localisation.h"
#include "l10n/ShownNames.h"
#include "logs/cErrorQueue.h"
#include "settings/AppName.h"
#include "desktop/SoundFilePlayer.h"
#include "system/StatusText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QToolBar>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
// The intervals here are in milliseconds, as QTimer takes them.
constexpr int MessageBoxInterval = 300;
constexpr int CloseDownInterval = 65;
constexpr int ScreenSaverInterval = 2000;
constexpr int ProgressInterval = 100;
constexpr int StatusPanelInterval = 100;
constexpr int HotListInterval = 100;
constexpr int InHarbourHotListId = 1914;
constexpr int CompactScreenWidth = 800;
constexpr int CompactScreenHeight = 600;
// Turns the style a queued message carries into the box's icon; a style not listed here gives a
// box without one.
QMessageBox::Icon QueuedMessageIcon(int style)
{
    switch (style) {
    case cErrorQueue::Critical: return QMessageBox::Critical;
    case cErrorQueue::Question: return QMessageBox::Question;
    case cErrorQueue::Exclamation: return QMessageBox::Warning;
    case cErrorQueue::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// Makes a child control under an object name. The name matters beyond the making:
// ConnectStatusPanelAndMenus, for one, finds the status frame by it with findChild. The parent
// owns the control.
template <class Control>
Control *Named(QWidget *parent, const char *name)
{
    auto *control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    return control;
}
}

// Members are made in the order of their declaration, whatever the order of this list, and some
// need others to exist: m_soundPlayer takes m_desktopSound, m_alarms takes m_soundPlayer, the
// message and EGC windows take m_alarms, and m_progress takes m_pleaseWait and m_heartbeat.
// WaveSoundOutput is made only when the services bring no alarm sound of their own. PleaseWait
// must hold a QProgressBar named "ProgressBar", as the pointer found is dereferenced at once.
MainForm::MainForm(Services services, QWidget *parent)
    : QMainWindow(parent),
      m_services(services),
      m_messageBoxTimer(new QTimer(this)),
      m_closeDownTimer(new QTimer(this)),
      m_screenSaverTimer(new QTimer(this)),
      m_screenSaver(std::make_unique<ScreenSaver>()),
      m_statusPanel(new QLabel(this)),
      m_debugQueue(new QLabel(this)),
      m_debugTicks(new QLabel(this)),
      m_heartbeat(new QLabel(ProgressSweep::HeartbeatStart, this)),
      m_terminalWindow(new TerminalModeForm(services.terminal, services.texts, this)),
      m_waitForm(new WaitForm(services.waits, services.texts, this)),
      m_pleaseWait(new PleaseWait(services.waits, services.texts, this)),
      m_transferProgress(new MSG_Transfer(services.poll, services.texts, this)),
      // The new-message window lends the icon its image and stays, hidden, for the run.
      m_trayIcon(new SystemTrayIcon([this, &texts = services.texts] { return (new NewMessageForm(texts, this))->windowIcon(); },
                                    this)),
      m_desktopSound(services.alarmSound ? nullptr : std::make_unique<WaveSoundOutput>()),
      m_soundPlayer(std::make_unique<SoundFilePlayer>(services.programFolder,
                                                      services.alarmSound ? *services.alarmSound : *m_desktopSound)),
      m_alarms(std::make_unique<AlarmWindows>(AlarmWindows::Services{.texts = services.texts,
                                                                     .sound = *m_soundPlayer,
                                                                     .mainWindow = this,
                                                                     .closeScreenSaver = [this] { m_screenSaver->CloseScreenSaver(); },
                                                                     .showEgcList = [this] { EGCButtonClick(); },
                                                                     .showInbox = [this] { InboxButtonClick(); }})),
      m_messageWindows(std::make_unique<ReceivedMessageWindows>(services.messages, *m_trayIcon, *m_alarms)),
      m_egcWindows(std::make_unique<EgcWindows>(services.messages, *m_alarms)),
      m_printer(std::make_unique<PcTextPrinter>()),
      m_egcSetupWindow(new EgcSetupWindow(services.egcSetup, services.texts, this)),
      m_indicators(new StatusPanel({.session = services.engine.Session(),
                                    .mobileStatus = services.mobileStatus,
                                    .indicator = services.engine.Indicator(),
                                    .texts = services.texts},
                                   this)),
      m_menus(new MainMenus({.commands = services.menuCommands,
                             .gate = services.configGate,
                             .session = services.engine.Session(),
                             .settings = services.settings,
                             .texts = services.texts,
                             .sender = services.engine.Queue(),
                             .info = services.engine.Info(),
                             .format = services.engine.Format()},
                            this)),
      m_progress(new ProgressSweep(*m_pleaseWait->findChild<QProgressBar *>(QStringLiteral("ProgressBar")), *m_heartbeat, this))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(AppName + u' ');
    // The hook is tested when the update is asked for, so an empty one is passed over. Both the
    // messages and the EGCs get the same callback.
    const auto updateFormsMenu = [this] {
        if (m_services.hooks.updateFormsMenu)
            m_services.hooks.updateFormsMenu();
    };
    m_messageWindows->SetFormsMenuUpdate(updateFormsMenu);
    m_egcWindows->SetFormsMenuUpdate(updateFormsMenu);
    resize(900, 640);

    m_messageBoxTimer->setObjectName(QStringLiteral("MBoxTimer"));
    m_messageBoxTimer->setInterval(MessageBoxInterval);
    connect(m_messageBoxTimer, &QTimer::timeout, this, &MainForm::ShowNextQueuedMessage);
    m_closeDownTimer->setObjectName(QStringLiteral("CloseDownTimer"));
    m_closeDownTimer->setInterval(CloseDownInterval);
    connect(m_closeDownTimer, &QTimer::timeout, this, &MainForm::CloseDownTick);
    // A notice on the screen is not to stand behind a screen saver.
    m_screenSaverTimer->setObjectName(QStringLiteral("ScreensaverTimer"));
    m_screenSaverTimer->setInterval(ScreenSaverInterval);
    connect(m_screenSaverTimer, &QTimer::timeout, this, [this] { m_screenSaver->CloseScreenSaver(); });

    statusBar()->setObjectName(QStringLiteral("MainFormStatusBar"));
    m_statusPanel->setObjectName(QStringLiteral("StatusPanel"));
    statusBar()->addWidget(m_statusPanel, 1);
    m_debugQueue->setObjectName(QStringLiteral("Label4"));
    m_debugTicks->setObjectName(QStringLiteral("Label10"));
    m_heartbeat->setObjectName(QStringLiteral("Label12"));
    // The three labels stay hidden until SetDebugMode shows them together.
    for (QLabel *label : {m_debugQueue, m_debugTicks, m_heartbeat}) {
        statusBar()->addPermanentWidget(label);
        label->hide();
    }
    connect(&services.poll, &PollLoop::DebugShown, this, [this](const QString &queue, const QString &ticks) {
        m_debugQueue->setText(queue);
        m_debugTicks->setText(ticks);
    });
    // A repeated start is handled as Start handles the first one. When the outcome ends the
    // program, EndsTheProgram has already set m_unloaded, so the close() here is accepted without
    // asking the shutdown. Another failure changes nothing in the window.
    connect(&services.start, &ProgramStart::Retried, this, [this](StartUpOutcome outcome) {
        if (EndsTheProgram(outcome))
            close();
        else if (outcome == StartUpOutcome::Started)
            ApplyStart();
    });
    ConnectReceivedMessages();
    // Has to come before the steps below: WrappedStatusPanel takes m_clientArea, BuildTimers
    // watches m_editor, and ConnectStatusPanelAndMenus looks for the status frame, all of them
    // made here.
    BuildControls();
    m_statusText = new WrappedStatusPanel(*m_statusPanel, *m_clientArea, [this] { ApplyLayout(); }, this);
    connect(&services.status, &StatusText::Changed, m_statusText, &WrappedStatusPanel::Show);
    BuildTimers();
    connect(&services.texts, &Localisation::LanguageChanged, this, &MainForm::OnLanguageChanged);
    connect(&services.engine.Replies(), &StatusReplies::AutomaticTestModeShown, this, &MainForm::ShowBanner);
    ReportIndicators &reports = services.engine.Indicators();
    connect(&reports, &ReportIndicators::NoticeChanged, this, &MainForm::FollowNotice);
    connect(&reports, &ReportIndicators::MainFormSetUpRequested, this, &MainForm::MainFormSetUp);
    // A filter on the application object sees the events of other windows and controls too, not
    // just those of this window. Qt removes it when the window is destroyed.
    qApp->installEventFilter(this);
    ConnectStatusPanelAndMenus();
    MainFormSetUp();
}

// The controls of the client area, placed by the layout; the status bar's first and last
// panels beside the status text.
void MainForm::BuildControls()
{
    setMinimumSize(MainFormPlacement::MinimumWidth, MainFormPlacement::MinimumHeight);
    m_clientArea = new QWidget(this);
    m_clientArea->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(m_clientArea);
    const auto button = [](const char *name, QWidget *parent) { return Named<QPushButton>(parent, name); };

    connect(button("SendButton", m_clientArea), &QPushButton::clicked, this, [this] {
        if (m_services.hooks.send)
            m_services.hooks.send();
    });
    button("AddrbookButton", m_clientArea);
    connect(button("InHarbourButton", m_clientArea), &QPushButton::clicked, this, [this] {
        InHarbourButton_Click();
        // F11 presses the output too, but only the button counts as a use.
        if (m_services.inHarbour.Enabled())
            CountUse(InHarbourHotListId);
    });
    Named<QGroupBox>(m_clientArea, "StatusFrame");
    m_banner = Named<QFrame>(m_clientArea, "InfoBox");
    m_bannerText = Named<QLabel>(m_banner, "Infofield");
    m_bannerText->setWordWrap(true);

    button("ToButton", m_clientArea);
    m_toField = Named<QLineEdit>(m_clientArea, "ToFieldText");
    button("CCButton", m_clientArea);
    m_ccField = Named<QLineEdit>(m_clientArea, "CCFieldText");
    button("BccButton", m_clientArea);
    m_bccField = Named<QLineEdit>(m_clientArea, "BccFieldText");
    Named<QLabel>(m_clientArea, "SubjectLabel");
    m_subjectField = Named<QLineEdit>(m_clientArea, "SubjectFieldText");

    auto *views = Named<QGroupBox>(m_clientArea, "LogFrame");
    connect(button("EditorButton", views), &QPushButton::clicked, this, &MainForm::EditorButton_Click);
    m_distressEditorButton = button("DistressEditorButton", views);
    // The button has no caption of its own, only its tooltip: a picture says what it opens.
    m_distressEditorButton->setIcon(DistressMessagePicture());
    m_distressEditorButton->setIconSize(QSize(32, 32));
    connect(m_distressEditorButton, &QPushButton::clicked, this, [this] {
        if (m_services.hooks.distressEditor)
            m_services.hooks.distressEditor();
    });
    connect(button("InboxButton", views), &QPushButton::clicked, this, &MainForm::InboxButton_Click);
    connect(button("OutboxButton", views), &QPushButton::clicked, this, &MainForm::OutboxButton_Click);
    connect(button("EGCButton", views), &QPushButton::clicked, this, &MainForm::EGCButton_Click);
    connect(button("FormsButton", views), &QPushButton::clicked, this, &MainForm::FormsButton_Click);

    m_editor = Named<QPlainTextEdit>(m_clientArea, "Editor");
    // The order must follow the View values from View::Inbox on, because ListView turns a view
    // into an index into this list.
    m_listViews = {Named<QTableView>(m_clientArea, "InboxMSGrid"), Named<QTableView>(m_clientArea, "OutboxMSGrid"),
                   Named<QTableView>(m_clientArea, "EGCMSGrid"), Named<QTableView>(m_clientArea, "MessageGrid")};
    // The form's browser engine is put in when the first form is shown.
    auto *formArea = Named<QWidget>(m_clientArea, "oWebBrowser");
    auto *formLayout = new QVBoxLayout(formArea);
    formLayout->setContentsMargins(0, 0, 0, 0);

    // The first panel is the transceiver's UTC time, which the status panel keeps.
    m_statusBarPanel1 = m_indicators->findChild<QLabel *>(QStringLiteral("StatusBarPanel1"));
    // Index 0 puts the clock before m_statusPanel, which the constructor added earlier.
    statusBar()->insertWidget(0, m_statusBarPanel1);
    m_statusBarPanel3 = Named<QLabel>(this, "StatusBarPanel3");
    statusBar()->addPermanentWidget(m_statusBarPanel3);
}

// The timers of the window's own work besides the queued messages and closing; their work
// is given to the window.
void MainForm::BuildTimers()
{
    // Makes a named timer without starting it; the interval and the work are set, and the start is
    // left to the code that needs the ticks.
    const auto timer = [this](const char *name, int interval, const std::function<void()> &tick) {
        auto *made = new QTimer(this);
        made->setObjectName(QLatin1String(name));
        made->setInterval(interval);
        connect(made, &QTimer::timeout, this, tick);
        return made;
    };
    m_progressTimer = timer("ProgressTimer", ProgressInterval, [this] { m_progress->ProgressTimer_Timer(); });
    m_guiTimer = timer("GUITimer", StatusPanelInterval, [this] {
        m_indicators->Refresh();
        UpdateEditCommands();
        // The transceiver says what it is after the start.
        UpdateDistressEditorButton();
    });
    // One refresh answers many requests: the timer fires once and then waits until
    // RefreshStatusPanelSoon starts it again. While nothing happens the panel costs no ticks.
    m_guiTimer->setSingleShot(true);
    CommandEngine &engine = m_services.engine;
    // These signals are the occasions for a refresh. They arrive often and in bursts, so they go
    // through the single-shot timer instead of calling Refresh directly.
    connect(&m_services.poll, &PollLoop::ReplyHandled, this, &MainForm::RefreshStatusPanelSoon);
    connect(&engine.Indicator(), &ControlUnitIndicator::IndicatorChanged, this, &MainForm::RefreshStatusPanelSoon);
    connect(&m_services.timers, &ProgramTimers::EventsTicked, this, &MainForm::RefreshStatusPanelSoon);
    // The Edit menu follows the editor's selection and the clipboard as they change.
    connect(m_editor, &QPlainTextEdit::selectionChanged, this, &MainForm::RefreshStatusPanelSoon);
    if (const QClipboard *clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &MainForm::RefreshStatusPanelSoon);
    connect(&m_services.waits, &WaitWindows::PleaseWaitChanged, this, &MainForm::FollowProgressTimer);
    // A newly posted message wakes the notice timer, but only if it had stopped because the queue
    // was empty. A timer stopped by StopMessageBoxTimer, for an open box or for the program's end,
    // stays stopped, since that method clears the flag tested here. The exchange clears the flag
    // as it reads it, so a second message posted at once does not start the timer anew.
    m_services.messages.SetPostedListener([this] {
        if (std::exchange(m_messageBoxTimerResting, false))
            m_messageBoxTimer->start();
    });
    // One tick after F12, so the key is done with before the pop-up opens.
    m_hotListTimer = timer("HotListTimer", HotListInterval, [this] {
        // A QTimer repeats until it is stopped. Stopping it before the hook runs makes one start
        // give one pop-up, however long the hook takes.
        m_hotListTimer->stop();
        if (m_services.hooks.showHotList)
            m_services.hooks.showHotList();
    });
}

// Takes back what the window lent to the services: the listener captures this window, and the
// window and printer pointers lead to objects that its members own. Without it the services would
// keep pointers to destroyed objects. The services must still exist when the window is destroyed.
MainForm::~MainForm()
{
    m_services.messages.SetPostedListener({});
    ReceivedMessages &messages = m_services.received;
    messages.Transfer().SetWindows(nullptr);
    messages.Printer().SetPrinter(nullptr);
    EgcTransfer &egcs = m_services.egc.Storing();
    egcs.SetWindows(nullptr);
    egcs.Printer().SetPrinter(nullptr);
}

// Stored messages and EGCs are announced here and printed on the PC's printer; a click on
// the new-message icon brings the window up.
void MainForm::ConnectReceivedMessages()
{
    ReceivedMessages &messages = m_services.received;
    // These windows serve until AttachLists puts the list hooks in their place. The services get
    // plain pointers; the window stays the owner.
    messages.Transfer().SetWindows(m_messageWindows.get());
    messages.Printer().SetPrinter(m_printer.get());
    EgcTransfer &egcs = m_services.egc.Storing();
    egcs.SetWindows(m_egcWindows.get());
    egcs.Printer().SetPrinter(m_printer.get());
    connect(m_trayIcon, &SystemTrayIcon::Activated, this, &MainForm::TrayIconActivated);
}

void MainForm::TrayIconActivated()
{
    NewMessageTrayIcon &icon = m_messageWindows->TrayIcon();
    // Without a shown icon there is no new message to lead to, so the click leaves the view and
    // the window as they are.
    if (!icon.IsShown())
        return;
    // The inbox view brings a minimised window back itself; the icon brings it back maximised.
    const bool minimised = isMinimized();
    InboxButtonClick();
    if (minimised)
        showMaximized();
    else
        show();
    icon.RemoveTrayIcon();
}

void MainForm::RemoveNewMessageIcon()
{
    m_messageWindows->TrayIcon().RemoveTrayIcon();
}

// The panel's lamps and labels lead to the menu commands that explain them; the menus follow
// the link as the panel sees it, and a lost link shows in both at once.
void MainForm::ConnectStatusPanelAndMenus()
{
    // The link status and the mobile number stand in the "Mobile status:" frame of the top
    // strip; the lamps, pictures, ocean and clock in a strip of their own above it.
    auto *statusFrame = findChild<QGroupBox *>(QStringLiteral("StatusFrame"));
    auto *statusColumn = new QVBoxLayout(statusFrame);
    statusColumn->setContentsMargins(4, 0, 4, 2);
    statusColumn->setSpacing(0);
    // The status panel makes these two labels, but the frame's layout takes them over as children
    // of the frame. From here on findChild on m_indicators no longer reaches them.
    for (const QString &name : {QStringLiteral("MobileStatusField"), QStringLiteral("MobileNumberLabel")})
        statusColumn->addWidget(m_indicators->findChild<QLabel *>(name));
    auto *statusStrip = addToolBar(QStringLiteral("Status"));
    statusStrip->setObjectName(QStringLiteral("StatusStrip"));
    statusStrip->setMovable(false);
    statusStrip->addWidget(m_indicators);
    CommandEngine &engine = m_services.engine;
    connect(m_indicators, &StatusPanel::ConnectionChanged, m_menus, &MainMenus::UpdateMenu);
    // A lost link makes the panel look at the session again, and the panel's ConnectionChanged
    // carries the news on to the menus.
    connect(&engine, &CommandEngine::ConnectionLost, m_indicators, &StatusPanel::Refresh);
    // The link state is read from the session when the signal fires, not when the connection is
    // made.
    connect(&engine, &CommandEngine::TransceiverChanged, m_menus,
            [this, &engine] { m_menus->UpdateMenu(engine.Session().MesConnected()); });
    connect(&engine.Replies(), &StatusReplies::IdentityChanged, m_menus, &MainMenus::UpdateModelDependentControls);
    // The status report's colours and the alarm reports, held together by the engine.
    connect(&engine.Indicators(), &ReportIndicators::StatusColoursChanged, m_indicators, &StatusPanel::SetStatusColours);
    connect(&engine.Replies(), &StatusReplies::PreferredOceanChanged, m_menus, &MainMenus::CheckPreferredOcean);
    connect(m_menus, &MainMenus::DebugModeChanged, this, &MainForm::SetDebugMode);
    // Gives a click handler that triggers the menu's own action, so a lamp and its menu entry do
    // the same thing. The handler keeps just the pointer to the name, which therefore has to be a
    // string literal.
    const auto trigger = [this](const char *item) { return [this, item] { m_menus->Item(QLatin1String(item))->trigger(); }; };
    connect(m_indicators, &StatusPanel::TransceiverStatusClicked, this, trigger("TransceiverStatusMenu"));
    connect(m_indicators, &StatusPanel::GpsStatusClicked, this, trigger("GPSStatusMenu"));
    connect(m_indicators, &StatusPanel::MobileNumberClicked, this, trigger("mobileNoMenu"));
    connect(m_indicators, &StatusPanel::ModelPictureClicked, this, trigger("SystemInfoMenu"));
    connect(m_indicators, &StatusPanel::UtcTimeClicked, this, trigger("SetPcTimeMenu"));
    m_indicators->WatchStatusMessagePanel(m_statusPanel);
    connect(m_indicators, &StatusPanel::StatusMessageClicked, this, [this] { mnuInfoLog_Click(); });
    // close() goes through closeEvent, so leaving by the menu asks the same questions as closing
    // the window by its frame.
    m_menus->SetHandler(QStringLiteral("mnuExit"), [this] { close(); });
    m_menus->SetHandler(QStringLiteral("InboxMenu"), [this] { InboxButtonClick(); });
    m_menus->SetHandler(QStringLiteral("EgcMenu"), [this] { EGCButtonClick(); });
    m_menus->SetHandler(QStringLiteral("ConfigEGCMenu"), [this] { RequestEgcConfiguration(); });
    m_menus->SetHandler(QStringLiteral("mnuTestSound"), [this] { mnuTestSound_Click(); });
    m_menus->SetHandler(QStringLiteral("mnuRepairEgcLog"), [this] { m_services.egc.RepairEgcLog(); });
    m_menus->SetHandler(QStringLiteral("mnuViewEditor"), [this] { EditorButton_Click(); });
    m_menus->SetHandler(QStringLiteral("SentItemsMenu"), [this] { OutboxButton_Click(); });
    m_menus->SetHandler(QStringLiteral("mnuInfoLog"), [this] { mnuInfoLog_Click(); });
    m_menus->SetHandler(QStringLiteral("mnuCompactMode"), [this] { mnuCompactMode_Click(); });
    m_menus->SetHandler(QStringLiteral("mnuMsgTextSizeInc"), [this] { mnuMsgTextSizeInc_Click(); });
    m_menus->SetHandler(QStringLiteral("mnuMsgTextSizeDec"), [this] { mnuMsgTextSizeDec_Click(); });
    // The menus show what the window's state is: the compact check mark, the text-size steps
    // left, and the distress editor's entry on SOLAS terminals.
    connect(this, &MainForm::CompactModeMenuChanged, m_menus, [this](bool checked, bool enabled) {
        QAction *compact = m_menus->Item(QStringLiteral("mnuCompactMode"));
        compact->setChecked(checked);
        compact->setEnabled(enabled);
    });
    // After a menu update the screen is measured again and the compact entry gets its check mark
    // and its enabled state anew.
    connect(m_menus, &MainMenus::MenuUpdated, this, &MainForm::FollowScreenForCompactMode);
    connect(this, &MainForm::TextSizeMenuChanged, m_menus, [this](bool incEnabled, bool decEnabled) {
        m_menus->Item(QStringLiteral("mnuMsgTextSizeInc"))->setEnabled(incEnabled);
        m_menus->Item(QStringLiteral("mnuMsgTextSizeDec"))->setEnabled(decEnabled);
    });
    connect(this, &MainForm::DistressEditorMenuShown, m_menus,
            [this](bool shown) { m_menus->Item(QStringLiteral("mnuViewDistressEditor"))->setVisible(shown); });
    // The developers' menus open only after the configuration password.
    auto *debugMenus = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+F12")), this);
    connect(debugMenus, &QShortcut::activated, m_menus, &MainMenus::OpenDebugMenus);
    // Comes after the connections above, so that a ConnectionChanged sent by this first refresh
    // already reaches the menus.
    m_indicators->Refresh();
}

// Takes over the lists and builds the two hooks on them. The hooks also get the message and EGC
// windows that have served alone so far, and then take their place in the services. The destructor
// clears these pointers as well.
void MainForm::AttachLists(std::unique_ptr<MainLists> lists)
{
    m_lists = std::move(lists);
    m_inboxListHooks = std::make_unique<InboxListHooks>(*m_lists, *m_messageWindows);
    m_egcListHooks = std::make_unique<EgcListHooks>(*m_lists, *m_egcWindows);
    m_services.received.Transfer().SetWindows(m_inboxListHooks.get());
    m_services.egc.Storing().SetWindows(m_egcListHooks.get());
}

// Counts the views from View::Inbox: that view gives index 0 and the first grid, the next value
// gives 1 and the outbox grid, up to 3 for the message grid. A view outside this range gives
// nullptr, so a caller has to test the result.
QTableView *MainForm::ListView(View view) const
{
    const int index = static_cast<int>(view) - static_cast<int>(View::Inbox);
    return index >= 0 && index < int(m_listViews.size()) ? m_listViews[index] : nullptr;
}

void MainForm::RequestEgcConfiguration()
{
    m_egcSetupWindow->RequestEgcConfiguration();
}

void MainForm::mnuTestSound_Click()
{
    m_alarms->OpenTestSound();
}

// The alarm windows, the tray icon and the menu come this way, because the main window may be
// minimised or behind others then. The window's own button calls InboxButton_Click alone.
void MainForm::InboxButtonClick()
{
    InboxButton_Click();
    BringToFront();
}

void MainForm::EGCButtonClick()
{
    EGCButton_Click();
    BringToFront();
}

// raise() and activateWindow() do not restore a minimised window, so that is done first. A window
// that is not minimised, a maximised one included, keeps its size.
void MainForm::BringToFront()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

// Returns false when the program is to end and true when the window is to stay, which includes a
// failed start. The captions and fonts are set before the start runs, so the window is already in
// the user's language if the start stops halfway.
bool MainForm::Start(const QStringList &arguments, std::function<bool()> acceptDisclaimer)
{
    ProgramStart &start = m_services.start;
    // The third value is the number of colours, two to the power of the colour depth: a depth of
    // 24 gives 16777216. The limit of 62 keeps the shift within a signed 64-bit number. Without a
    // primary screen nothing is reported.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        start.SetScreen({screen->size().width(), screen->size().height(), qint64(1) << std::min(screen->depth(), 62)});
    // A caller can bring its own way of asking; an empty function means the dialog is used.
    if (!acceptDisclaimer)
        acceptDisclaimer = [this] { return AcceptDisclaimer(); };
    SetMainFormCaptions();
    MainFormFonts::UpdateFonts(*this, m_services.texts.Language());
    // A language without a height of its own leaves the present one unchanged.
    m_inboxOutboxButtonHeight = MainFormFonts::InboxOutboxButtonHeight(m_services.texts.Language()).value_or(m_inboxOutboxButtonHeight);
    const StartUpOutcome outcome = start.Run(arguments, std::move(acceptDisclaimer));
    if (EndsTheProgram(outcome))
        return false;
    if (outcome == StartUpOutcome::Started) {
        ApplyStart();
        return true;
    }
    // After a failed start the window stays open to tell the user why.
    m_messageBoxTimer->start();
    // ApplyStart has not run here, so the window's timers are switched on directly. If a later
    // retry succeeds, the Retried handler in the constructor calls ApplyStart then.
    SwitchWindowTimers(true);
    return true;
}

// The steps of the start that are the window's: the text size, the timers, the placement,
// the distress editor's button and the compact layout.
void MainForm::ApplyStart()
{
    m_started = true;
    m_menus->CheckStoredPreferredOcean();
    ApplyTextSize();
    EnableTimers(true);
    m_splash = new frmSplash(m_services.texts, this);
    m_splash->show();
    // show() leaves the painting to the event loop. repaint() paints at once, before the steps
    // below keep the loop waiting.
    m_splash->repaint();
    RestoreWindowPlacement();
    UpdateDistressEditorButton();
    ApplyStartCompactMode();
    if (m_services.hooks.startForms)
        m_services.hooks.startForms();
    if (m_services.hooks.loadHotList)
        m_services.hooks.loadHotList();
    // Told last, after the forms and the hot list hooks have had their turn.
    m_splash->StartUpDone();
}

frmSplash *MainForm::Splash() const
{
    return m_splash;
}

// Does more than answer: when it returns true, m_unloaded is set and the next close event passes
// without questions. After AlreadyRunning the flag is set without calling Unload, so neither the
// window placement nor the shutdown's own unloading is run. DisclaimerRefused goes through Unload
// in full. The other two outcomes change nothing.
bool MainForm::EndsTheProgram(StartUpOutcome outcome)
{
    switch (outcome) {
    case StartUpOutcome::AlreadyRunning:
        // The data folder is the other program's: nothing of it is saved or marked from here.
        StopMessageBoxTimer();
        m_unloaded = true;
        return true;
    case StartUpOutcome::DisclaimerRefused:
        // Nothing was started that a question could protect.
        m_services.shutDown.ForceExit();
        Unload();
        return true;
    case StartUpOutcome::Started:
    case StartUpOutcome::Failed:
        break;
    }
    return false;
}

// Runs the dialog in an event loop of its own until the user has chosen. Closing it with Escape or
// by its frame counts as a refusal, because exec() then returns Rejected.
bool MainForm::AcceptDisclaimer()
{
    ASISForm disclaimer(m_services.texts, this);
    disclaimer.LoadText();
    return disclaimer.exec() == QDialog::Accepted;
}

void MainForm::ShowNextQueuedMessage()
{
    // An empty queue stops the timer and marks it as resting, which allows the posted listener to
    // start it again. This uses a plain stop, as StopMessageBoxTimer would clear the mark.
    if (m_services.messages.Count() == 0) {
        m_messageBoxTimer->stop();
        m_messageBoxTimerResting = true;
        return;
    }
    // This also clears the resting mark, so a message posted while the box is open waits in the
    // queue and does not start the timer.
    StopMessageBoxTimer();   // one box at a time
    m_queuedBoxOpen = true;
    const cErrorQueue::Message message = m_services.messages.DequeueMessage();
    // Opened, not run: the link and every timer go on while the crew reads it. The text may
    // carry what the transceiver said: it is shown as it stands, never as markup.
    // The fixed titles ("Info", "Error", "Brevanto Info") are read in the user's language.
    auto *box = new QMessageBox(QueuedMessageIcon(message.style), ShownNames::Shown(message.title, m_services.texts), message.text,
                                QMessageBox::Ok, this);
    box->setTextFormat(Qt::PlainText);
    box->setObjectName(QStringLiteral("QueuedMessageBox"));
    // Without this each box read would remain as a hidden child of the window until the window
    // itself is destroyed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    KeepMessageBoxLinesWhole(*box);
    connect(box, &QMessageBox::finished, this, [this] {
        m_queuedBoxOpen = false;
        m_screenSaverTimer->stop();
        // The next notice may follow unless the program has unloaded. During a shutdown notices go
        // on only while the close-down timer runs, that is while the program is waiting and the
        // user can still read them.
        if (!m_unloaded && (!m_services.shutDown.Closing() || m_closeDownTimer->isActive()))
            m_messageBoxTimer->start();
    });
    // Runs as long as the box is open: the screen saver is closed after 2000 ms and again every
    // 2000 ms, until the finished handler stops the timer.
    m_screenSaverTimer->start();
    box->open();
}

void MainForm::SetDebugMode(bool on)
{
    // Has to come before FollowProgressTimer at the end, which asks the poll loop whether debug
    // mode is on.
    m_services.poll.SetDebugMode(on);
    m_debugQueue->setVisible(on);
    m_debugTicks->setVisible(on);
    m_heartbeat->setVisible(on);
    m_indicators->SetDebugMode(on);
    m_progress->SetDebugMode(on);
    FollowProgressTimer();
}

// Stops the notice timer for good, as far as new messages go: with the mark cleared the posted
// listener leaves it alone, and it runs again only when code starts it.
void MainForm::StopMessageBoxTimer()
{
    m_messageBoxTimer->stop();
    m_messageBoxTimerResting = false;
}

void MainForm::SwitchWindowTimers(bool on)
{
    // Stored first, because FollowProgressTimer reads it, and so does RefreshStatusPanelSoon
    // later: with the flag off neither of them starts its timer.
    m_windowTimersOn = on;
    on ? m_guiTimer->start() : m_guiTimer->stop();
    FollowProgressTimer();
}

void MainForm::RefreshStatusPanelSoon()
{
    // A running timer is left alone, since start() would begin its 100 ms anew. With a signal
    // every 50 ms the refresh would then be put off without end; this way it comes 100 ms after
    // the first signal, and those in between are covered by it.
    if (m_windowTimersOn && !m_guiTimer->isActive())
        m_guiTimer->start();
}

void MainForm::FollowProgressTimer()
{
    // The sweep has something to move only while the please-wait window is visible or the
    // heartbeat is shown in debug mode. Called whenever one of these conditions may have changed.
    // A timer already running is not restarted, which keeps its beat even.
    const bool wanted = m_windowTimersOn && (m_services.waits.PleaseWaitVisible() || m_services.poll.DebugMode());
    if (!wanted)
        m_progressTimer->stop();
    else if (!m_progressTimer->isActive())
        m_progressTimer->start();
}

void MainForm::closeEvent(QCloseEvent *event)
{
    // The second pass: Unload has run, or the start ended the program, so there is nothing left to
    // ask.
    if (m_unloaded) {
        event->accept();
        return;
    }
    // The answers may come at once or later, when the crew has read the questions.
    m_deciding = true;
    m_closeNow = false;
    // The decision may arrive inside this call or after it. Inside, m_deciding is true and
    // OnCloseDecided sets m_closeNow, so this same event is accepted. If none has come by the time
    // the call returns, the event is refused and the window stays; a later decision to close calls
    // close() again, and that event is let through at the top.
    m_services.shutDown.QueryUnload([this](ShutDown::Decision decision) { OnCloseDecided(decision); });
    m_deciding = false;
    event->setAccepted(m_closeNow);
}

// Carries out the shutdown's decision, whether it comes during closeEvent or later. Close unloads
// first, so that m_unloaded is set before the window gets its next close event. Stay leaves
// everything running.
void MainForm::OnCloseDecided(ShutDown::Decision decision)
{
    switch (decision) {
    case ShutDown::Decision::Close:
        Unload();
        // Inside closeEvent the event in hand is still open, so the answer is left in m_closeNow
        // and no second close() is nested in it.
        if (m_deciding)
            m_closeNow = true;
        else
            close();
        return;
    case ShutDown::Decision::Wait:
        // The window remains open for now; CloseDownTick closes it when the wait is over.
        m_closeDownTimer->start();
        return;
    case ShutDown::Decision::Stay:
        return;
    }
}

void MainForm::CloseDownTick()
{
    // The shutdown is no longer closing, so the wait ends here and the window stays open.
    if (!m_services.shutDown.Closing()) {
        m_closeDownTimer->stop();
        return;
    }
    m_services.status.ShowStatusText(m_services.shutDown.WaitText());
    // Shown whenever it is hidden (the link's loss hides it): the program still waits to close.
    if (!m_services.waits.PleaseWaitVisible())
        m_services.waits.ShowPleaseWait(m_services.shutDown.WaitText());
    // True means there is nothing more to wait for. Unload has to precede close(), or closeEvent
    // would ask the shutdown all over again.
    if (m_services.shutDown.CloseDownTick()) {
        m_closeDownTimer->stop();
        Unload();
        close();
    }
}

// Ends the window's work once, however many paths lead here: a decision to close, the last
// close-down tick or a refused disclaimer.
void MainForm::Unload()
{
    if (m_unloaded)
        return;
    // Set before the steps below, so a further call to Unload, or a close event that arrives
    // during them, finds the work already taken. The finished handler of a notice still open reads
    // it too and does not start the timer again.
    m_unloaded = true;
    SaveWindowPlacement();
    StopMessageBoxTimer();
    m_closeDownTimer->stop();
    m_screenSaverTimer->stop();
    // Also clears m_windowTimersOn, so signals that still arrive cannot start the status panel's
    // timer again.
    SwitchWindowTimers(false);
    m_hotListTimer->stop();
    // Comes after the timers are stopped, so none of the timers stopped above fires once the
    // program's parts are shut down.
    m_services.start.Stop();
    m_services.shutDown.Unload();
}

// Cut and Copy need a selection in the editor, Paste a text on the clipboard; outside the
// editor Paste has nowhere to go, and Cut and Copy keep what they were.
void MainForm::UpdateEditCommands()
{
    QAction *paste = m_menus->Item(QStringLiteral("mnuPaste"));
    if (m_view != View::Editor) {
        paste->setEnabled(false);
        return;
    }
    const QClipboard *clipboard = QGuiApplication::clipboard();
    // A clipboard that holds just a picture gives an empty text and leaves Paste disabled.
    paste->setEnabled(clipboard && !clipboard->text().isEmpty());
    const bool selection = m_editor->textCursor().hasSelection();
    m_menus->Item(QStringLiteral("mnuCut"))->setEnabled(selection);
    m_menus->Item(QStringLiteral("mnuCopy"))->setEnabled(selection);
}

// Compact mode is offered only on a screen of at least 800 by 600 pixels.
void MainForm::FollowScreenForCompactMode()
{
    // This is the screen the window stands on, not necessarily the primary one, so the result can
    // differ after a move. Both sides must reach the limit: 1024 by 600 is enough, 1280 by 599 is
    // not.
    const QSize size = screen()->size();
    m_compactMenuEnabled = size.width() >= CompactScreenWidth && size.height() >= CompactScreenHeight;
    // Sent even when nothing has changed, so the menu entry is brought back in line with the
    // window after each menu update.
    emit CompactModeMenuChanged(m_compactChecked, m_compactMenuEnabled);
}
