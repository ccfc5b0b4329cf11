#include "MainForm.h"

#include "ASISForm.h"
#include "ReceivedMessageWindows.h"
#include "ui_support/BeepSoundOutput.h"
#include "ui_support/PcTextPrinter.h"
#include "ui_support/SystemTrayIcon.h"

#include "AppRoot.h"
#include "ShutDown.h"
#include "StartUp.h"
#include "engine/CommandEngine.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>

namespace
{
constexpr int MessageBoxInterval = 300;
constexpr int CloseDownInterval = 65;
constexpr int PollInterval = 60;
constexpr int StatusPollInterval = 10000;
constexpr int EventInterval = 100;
constexpr int MinuteInterval = 60000;
constexpr int LanLinkInterval = 500;
const QString QueuedMessageTitle = QStringLiteral("Brevanto Info");
}

MainForm::MainForm(AppRoot &root, QWidget *parent)
    : QMainWindow(parent),
      m_root(root),
      m_shutDown(std::make_unique<ShutDown>(root)),
      m_messageBoxTimer(new QTimer(this)),
      m_closeDownTimer(new QTimer(this)),
      m_pollTimer(new QTimer(this)),
      m_statusPollTimer(new QTimer(this)),
      m_eventTimer(new QTimer(this)),
      m_minuteTimer(new QTimer(this)),
      m_winsockTimer(new QTimer(this)),
      m_statusPanel(new QLabel(this)),
      m_trayIcon(new SystemTrayIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation), this)),
      m_alarmSound(std::make_unique<BeepSoundOutput>()),
      m_messageWindows(std::make_unique<ReceivedMessageWindows>(root.ErrorQueue(), *m_trayIcon, *m_alarmSound,
                                                                root.Configuration().DataPath())),
      m_printer(std::make_unique<PcTextPrinter>())
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(AppRoot::AppName + u' ');
    resize(900, 640);

    m_messageBoxTimer->setObjectName(QStringLiteral("MBoxTimer"));
    m_messageBoxTimer->setInterval(MessageBoxInterval);
    connect(m_messageBoxTimer, &QTimer::timeout, this, &MainForm::ShowNextQueuedMessage);
    m_closeDownTimer->setObjectName(QStringLiteral("CloseDownTimer"));
    m_closeDownTimer->setInterval(CloseDownInterval);
    connect(m_closeDownTimer, &QTimer::timeout, this, &MainForm::CloseDownTick);

    CommandEngine &engine = root.Engine();
    const struct
    {
        QTimer *timer;
        const char *name;
        int interval;
        std::function<void()> tick;
    } linkTimers[] = {{m_pollTimer, "Timer1", PollInterval, [&engine] { engine.Poll().tick(); }},
                      {m_statusPollTimer, "Timer2", StatusPollInterval, [&engine] { engine.Status().tick(); }},
                      {m_eventTimer, "EventTimer", EventInterval, [&engine] { engine.EventTick(); }},
                      {m_minuteTimer, "Timer_60S", MinuteInterval, [&engine] { engine.Status().MinuteTick(); }},
                      {m_winsockTimer, "Winsock_timer", LanLinkInterval, [&engine] { engine.LanLinkTick(); }}};
    for (const auto &t : linkTimers) {
        t.timer->setObjectName(QLatin1String(t.name));
        t.timer->setInterval(t.interval);
        connect(t.timer, &QTimer::timeout, this, t.tick);
    }

    statusBar()->setObjectName(QStringLiteral("MainFormStatusBar"));
    m_statusPanel->setObjectName(QStringLiteral("StatusPanel"));
    statusBar()->addWidget(m_statusPanel, 1);
    connect(&root.Status(), &StatusText::Changed, m_statusPanel, &QLabel::setText);
    ConnectReceivedMessages();
}

MainForm::~MainForm()
{
    ReceivedMessages &messages = m_root.Engine().Messages();
    messages.Transfer().SetWindows(nullptr);
    messages.Printer().SetPrinter(nullptr);
}

// Stored messages are announced here and printed on the PC's printer; a click on the
// new-message icon brings the window up.
void MainForm::ConnectReceivedMessages()
{
    ReceivedMessages &messages = m_root.Engine().Messages();
    messages.Transfer().SetWindows(m_messageWindows.get());
    messages.Printer().SetPrinter(m_printer.get());
    connect(m_trayIcon, &SystemTrayIcon::Activated, this, [this] {
        showNormal();
        raise();
        activateWindow();
        m_messageWindows->TrayIcon().RemoveTrayIcon();
    });
}

bool MainForm::Start(const QStringList &arguments, std::function<bool()> acceptDisclaimer)
{
    StartUp startUp(m_root);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        startUp.SetScreen({screen->size().width(), screen->size().height(), qint64(1) << std::min(screen->depth(), 62)});
    const auto outcome = startUp.Run(arguments, acceptDisclaimer ? acceptDisclaimer : [this] { return AcceptDisclaimer(); });
    if (outcome == StartUpOutcome::AlreadyRunning)
        return false;
    if (outcome == StartUpOutcome::DisclaimerRefused) {
        // Nothing was started that a question could protect.
        m_root.State().ForceExit = true;
        Unload();
        return false;
    }
    // After a failed start the window stays open to tell the user why.
    m_messageBoxTimer->start();
    if (outcome == StartUpOutcome::Started)
        StartLinkTimers();
    return true;
}

void MainForm::StartLinkTimers()
{
    for (QTimer *timer : {m_pollTimer, m_statusPollTimer, m_eventTimer, m_minuteTimer, m_winsockTimer})
        timer->start();
}

bool MainForm::AcceptDisclaimer()
{
    ASISForm disclaimer(m_root.Texts(), this);
    disclaimer.LoadText();
    return disclaimer.exec() == QDialog::Accepted;
}

void MainForm::ShowNextQueuedMessage()
{
    if (m_root.ErrorQueue().Count() == 0)
        return;
    m_messageBoxTimer->stop();   // one box at a time
    const QString text = m_root.ErrorQueue().Dequeue();
    QMessageBox box(QMessageBox::NoIcon, QueuedMessageTitle, text, QMessageBox::Ok, this);
    box.exec();
    if (!m_root.State().Closing || m_closeDownTimer->isActive())
        m_messageBoxTimer->start();
}

void MainForm::closeEvent(QCloseEvent *event)
{
    if (m_unloaded) {
        event->accept();
        return;
    }
    switch (m_shutDown->QueryUnload()) {
    case ShutDown::Decision::Close:
        Unload();
        event->accept();
        return;
    case ShutDown::Decision::Wait:
        m_closeDownTimer->start();
        [[fallthrough]];
    case ShutDown::Decision::Stay:
        event->ignore();
        return;
    }
}

void MainForm::CloseDownTick()
{
    if (!m_root.State().Closing) {
        m_closeDownTimer->stop();
        return;
    }
    m_root.Status().ShowStatusText(m_shutDown->WaitText());
    if (m_shutDown->CloseDownTick()) {
        m_closeDownTimer->stop();
        Unload();
        close();
    }
}

void MainForm::Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    for (QTimer *timer :
         {m_messageBoxTimer, m_closeDownTimer, m_pollTimer, m_statusPollTimer, m_eventTimer, m_minuteTimer, m_winsockTimer})
        timer->stop();
    m_shutDown->Unload();
}
