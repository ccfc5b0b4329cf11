/*
 * Builds the whole object graph of the program and connects its parts. The constructor makes each
 * member from references to members declared before it, then fills in what could not be passed
 * that way: reply routes, hand-offs to later members and signal connections. Replies and ticks
 * enter through the command engine and the timers and go from there to the subsystems.
 * FollowEvents is run after replies, ticks and a lost link, to switch the event timer on or off as
 * the subsystems' state demands. Starting is a separate step, made through the program start
 * object.
 */
#include "AppRoot.h"

#include "harbour/PpdevParallelPort.h"

#include "ReplyRoutes.h"

#include "addressbook/AddressBookFile.h"
#include "sent/StaleOutboxCleanUp.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{
// Texts that tell what closing is waiting for. The EGC fetch stands before the message fetch in
// m_participants, so with both running the wait is named by 2738, and by 2739 once only the
// message fetch is left.
enum TextId
{
    DownloadingEgcs = 2738,
    DownloadingMessages = 2739
};

// Sets the data path while the member is being initialised, because later members receive the
// configuration in their own constructors, before the body of the AppRoot constructor runs.
CConfiguration ConfigurationFor(const QString &dataPath)
{
    CConfiguration configuration;
    configuration.SetDataPath(dataPath);
    return configuration;
}

// The remote password's file stands beside the per-user settings.
QString RemotePasswordPath(const QString &userSettingsFile)
{
    // With "/tmp/run/user.ini" the result is "/tmp/run/RemotePassword"; a relative settings path
    // is resolved against the current directory. With no settings file, Qt derives the folder from
    // the application's name, so that name has to be set before the root is built.
    const QString folder = userSettingsFile.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                                                      : QFileInfo(userSettingsFile).absolutePath();
    return folder + QStringLiteral("/RemotePassword");
}
}

// Members are initialised in the order the header declares them, whatever the order of this list.
// A member whose constructor uses another, as m_puReporting is given m_dnidLists and m_configGate
// asks m_passwords, must therefore stay declared after it. Many members keep working with folders
// in m_state, which start out as RunState makes them. m_startUp and m_shutDown receive the root
// while m_timers and m_programStart do not exist yet, so their constructors must not use those.
// The clock and the port factory are moved out of options; the data path is not, and the body
// still reads it.
AppRoot::AppRoot(AppRootOptions options)
    : m_clock(options.clock ? std::move(options.clock) : std::make_unique<SystemClock>()),
      m_prompt(options.prompt),
      m_siblingDir(options.siblingDir),
      m_texts(Localisation::BuiltInTables()),
      m_configuration(ConfigurationFor(options.dataPath)),
      m_settings(options.dataPath, m_prompt, m_errorQueue, m_texts),
      m_userSettings(options.userSettingsFile, m_settings, m_errorQueue, m_texts),
      m_isps(options.dataPath, m_prompt, m_errorQueue, m_texts),
      m_files(options.dataPath, m_settings, m_errorQueue, m_texts),
      m_errorLog(options.dataPath, *m_clock, m_texts),
      m_infoLog(options.dataPath, m_texts, m_errorQueue, m_errorLog),
      m_debugLog(options.dataPath, *m_clock, m_texts),
      m_commLog(options.dataPath),
      m_file(m_texts, m_errorQueue),
      m_statusText(*m_clock),
      m_paths(m_prompt, m_texts, m_errorQueue),
      m_savedFiles(m_state.Folders, m_settings, m_texts, m_errorQueue, m_prompt),
      m_addressChecks(m_prompt, m_texts, m_errorQueue),
      m_engine({m_settings, m_userSettings, m_configuration, m_texts, m_errorQueue, m_errorLog, m_infoLog, m_commLog,
                m_statusText, *m_clock, m_state.Folders}),
      m_messages({{m_userSettings, m_configuration, m_texts, m_errorQueue, *m_clock, m_state.Folders}, m_errorLog},
                 m_engine.Session(), m_engine.Queue(), m_engine.Format()),
      m_addressBook({m_settings, m_state.Folders, m_configuration, m_texts, m_errorQueue, m_prompt}, m_engine.Session()),
      m_hotList(m_texts),
      m_languageChange({options.dataPath, m_settings, m_addressBook, m_state.Folders, m_texts, m_userSettings, m_errorQueue, m_errorLog}),
      m_providers(m_isps, m_configuration, m_settings),
      m_sentItems({m_state.Folders, m_files, m_configuration, m_texts, m_errorQueue, m_errorLog, m_prompt, *m_clock}),
      m_confirmationRequest({m_sentItems, m_settings, m_engine.Queue(), m_prompt, m_texts}),
      m_deliveryReports({m_sentItems, m_settings, m_userSettings, m_engine.Session(), m_texts, m_errorQueue, m_errorLog},
                        [this](const QString &record) { m_messages.Printer().PrintStoredText(record); }),
      m_egc({m_settings, m_userSettings, m_configuration, m_texts, m_errorQueue, m_errorLog, m_infoLog, m_statusText, *m_clock,
             m_state.Folders},
            m_engine.Session(), m_engine.Queue(), m_engine.Format()),
      m_egcSetup({m_userSettings, m_configuration, m_texts}, m_engine.Session(), m_engine.Queue(), m_engine.Format(),
                 m_engine.Waits()),
      m_distressGenerator({m_configuration, m_texts, m_errorQueue, m_prompt}, m_engine.Session(), m_engine.Queue(), m_engine.Format(),
                          m_engine.Waits()),
      m_distressReports(m_engine.Session(), m_engine.Queue(),
                        {[this](quint8 alertStatus, bool all) { return m_sentItems.UpdateDistressAlerts(alertStatus, all); },
                         [this](quint8 alertStatus) { m_sentItems.AddDistressAlert(alertStatus); }}),
      m_latestDistress(m_engine.Queue(), m_engine.Waits(), m_texts),
      m_stations(m_configuration, m_prompt, m_texts),
      m_stationNames(options.dataPath, m_prompt, m_texts),
      m_stationServices(m_engine.Session(), m_engine.Queue(), m_engine.Format(), m_engine.Waits()),
      m_defaultLes(m_settings, m_configuration),
      m_defaultIsp(m_isps, m_providers, m_settings, m_configuration, m_engine.Session(), m_state.RecipientFields),
      m_providerEditor(m_isps, m_providers, m_prompt, m_texts, m_errorQueue),
      m_sending({m_addressBook, m_isps, m_providers, m_settings, m_configuration, m_engine.Session(), m_engine.Queue(),
                 m_engine.Transmissions(), m_sentItems, m_state.Folders, *m_clock, m_texts},
                m_engine.Format(), m_errorQueue),
      m_distressTest({m_texts, m_errorQueue, *m_clock}, m_engine.Session(), m_engine.Queue(), m_engine.Format()),
      m_landMobile({m_configuration, m_texts, m_errorQueue}, m_engine.Session(), m_engine.Queue(), m_engine.Format(),
                   m_engine.Waits()),
      m_inHarbour({m_settings, m_engine.Session(), m_texts, m_statusText, m_infoLog, m_errorQueue, *m_clock},
                  options.parallelPort ? std::move(options.parallelPort) : [](const QString &device) -> std::unique_ptr<IParallelPort> {
                      // The default factory makes a port object only when it is called with a
                      // device name; building the root makes none.
                      return std::make_unique<PpdevParallelPort>(device);
                  }),
      m_dnidLists({m_errorQueue, options.dataPath}, m_engine.Session(), m_engine.Queue(), m_engine.Format(),
                  m_engine.Waits()),
      m_puReporting({m_errorQueue, m_prompt, m_texts}, m_engine.Session(), m_engine.Queue(), m_engine.Format(),
                    m_engine.Waits(), m_dnidLists),
      m_enidLists(m_errorQueue, m_errorLog, m_engine.Session(), m_engine.Queue(), m_engine.Format(), m_engine.Waits()),
      m_manualPosition(m_errorQueue, m_texts, m_engine.Session(), m_engine.Queue(), m_engine.Waits()),
      m_messageReporting({m_errorQueue, m_texts,
                          [this] {
                              // Looked up at each call, so the fields come from the address book
                              // folder and code page in force at that moment, not from those at
                              // construction.
                              return AddressBookFile::LineFields(m_state.Folders.AddressBookDir, m_addressBook.FilePage());
                          }},
                         m_engine.Session(), m_engine.Queue(), m_engine.Waits()),
      m_passwords(m_userSettings, RemotePasswordPath(options.userSettingsFile)),
      m_configGate(m_passwords.Config()),
      m_menuCommands({m_engine.Queue(), m_engine.Session(), m_engine.Waits(), m_engine.Replies(), m_engine.Status(), m_settings,
                      m_engine.Terminal(), m_errorQueue, m_texts}),
      m_remoteConfig({m_userSettings, m_passwords.Remote(), m_engine.Session(), m_errorQueue},
                     {m_settings, m_configuration, m_state.Folders, m_addressChecks, m_texts, *m_clock, m_sending}),
      m_routing({m_engine.Queue(), m_engine.Session(), m_engine.Format(), m_engine.Waits(), m_settings, m_state.Folders,
                 m_errorQueue, m_texts, [this] { m_engine.DiskWatch().ForgetWarning(); }}),
      m_options({m_userSettings, m_settings, m_engine.Session(), m_engine.Queue(), m_engine.Printer()}),
      m_pcTime({m_settings, m_engine.Queue(), m_engine.Session(), *m_clock, QTimeZone::systemTimeZone(), options.pcClock,
                m_errorLog, m_errorQueue, m_texts}),
      m_webSender(m_sending),
      m_formsServer({{m_engine.Session(), m_settings, m_userSettings, m_configuration, m_state.Folders, m_sentItems, m_texts,
                      m_debugLog, *m_clock, m_webSender},
                     m_userSettings, m_errorQueue, m_errorLog}),
      m_participants({{[this] { return m_egc.FetchRunning(); }, DownloadingEgcs},
                      {[this] { return m_messages.FetchRunning(); }, DownloadingMessages},
                      {{}, 0, [this] { return CountUnsentMessages(m_sentItems); },
                       [this] { MarkUnsentMessagesPcCleared(m_sentItems); }}}),
      m_startUp(*this),
      m_shutDown(*this),
      m_timers({[this] { m_engine.Poll().tick(); },
                [this] {
                    m_engine.Status().tick();
                    m_engine.FollowHostInterface();
                },
                [this] {
                    m_egc.EventTick();
                    m_messages.EventTick();
                    m_engine.EventTick();
                    m_distressTest.Tick();
                    m_pcTime.EventTick();
                    // Judged after all the ticks above, since one of them may have ended the last
                    // reason for ticking; the event timer then stops with this tick.
                    FollowEvents();
                },
                [this] { m_engine.Status().MinuteTick(); }, [this] { m_engine.LanLinkTick(); }}),
      m_programStart(m_startUp, m_timers)
{
    // The language chosen for this start, before anything shows a text or reads a file.
    m_languageChange.TakeStartLanguage();
    // The routes are set in the body because they take the whole root, whose members all exist by
    // now. They have to be in place before the timers run the first poll, or a reply would find no
    // route.
    m_engine.Router().SetStatusPollReaders(ReplyRoutes::StatusPollReaders(*this));
    m_engine.Router().SetStatusAnswerUnread([this](bool echoRead) { m_sentItems.StatusAnswerLost(echoRead); });
    m_hotList.SetFilePath(QDir(options.dataPath).filePath(QStringLiteral("Hotlist.xml")));
    m_engine.Router().SetRoutes(ReplyRoutes::Table(*this));
    m_engine.Info().SetReportRoutes(ReplyRoutes::ReportTable(*this));
    // m_remoteConfig is built from the sending side and so is declared after m_messages and m_egc;
    // they can only be given its address here. They do not own it.
    m_messages.Transfer().SetRemoteConfigHandOff(&m_remoteConfig);
    m_egc.Storing().SetRemoteConfigHandOff(&m_remoteConfig);
    QObject::connect(&m_engine.Replies(), &StatusReplies::PrinterChoicesChanged, &m_routing, &RoutingSetup::SetPrinterChoices);
    // The connections to lambdas have no receiver object, so they last as long as the sender. Each
    // lambda uses members through this.
    QObject::connect(&m_engine, &CommandEngine::ConnectionLost, [this] {
        m_egc.OnConnectionLost();
        m_messages.OnConnectionLost();
        m_sending.Uploads().StopForLostLink();
        m_distressTest.OnConnectionLost();
        m_landMobile.OnConnectionLost();
        // A unit that rebooted drops its connection without a word.
        m_sentItems.ReportsMayBeLost();
        // Comes last because the calls above may have ended a fetch or the distress test, and the
        // event timer must follow the state they leave.
        FollowEvents();
    });
    QObject::connect(&m_engine.Poll(), &PollLoop::CommandWriting, &m_sending.Replies(), &TransmitReplies::NoteTransmitGoing);
    QObject::connect(&m_engine, &CommandEngine::RepliesSkipped, [this] { m_sentItems.ReportsMayBeLost(); });
    // The poll loop asks for an upload's content by file name when it needs it. The engine is
    // built before m_sending and so cannot be given it in its constructor.
    m_engine.Poll().SetUploadSource([this](const QString &fileName) { return m_sending.UploadContent(fileName); });
    // m_timers is the receiver here, so Qt drops the connection when it is destroyed, which
    // happens before m_engine goes.
    QObject::connect(&m_engine.Poll(), &PollLoop::TicksWanted, &m_timers, &ProgramTimers::SetPollTicking);
    // A handled reply can start or finish a fetch, so the need for event ticks is judged again
    // after each one.
    QObject::connect(&m_engine.Poll(), &PollLoop::ReplyHandled, [this] { FollowEvents(); });
    QObject::connect(&m_distressTest, &DistressTestMode::TickNeeded, [this] { FollowEvents(); });
    QObject::connect(&m_engine, &CommandEngine::LanTicksWanted, &m_timers, &ProgramTimers::SetLanLinkTicking);
    // The sense is inverted: entering terminal mode passes true and stops the status polling,
    // leaving it passes false and resumes it.
    QObject::connect(&m_engine.Terminal(), &TerminalSession::ModeChanged, &m_timers,
                     [this](bool terminalMode) { m_timers.SetStatusPolling(!terminalMode); });
    // The operator closing "Please wait" while the program waits to close calls the closing off.
    QObject::connect(&m_engine.Waits(), &WaitWindows::PleaseWaitClosed, [this] { m_shutDown.CancelCloseDown(); });
}

// The session events' tick runs while a fetch's watchdog, a change of transceiver, the
// distress test or the PC clock's unanswered question waits for it.
void AppRoot::FollowEvents()
{
    // One reason is enough. With a message fetch running and nothing else pending the timer ticks;
    // when the fetch ends and the PC clock question is decided, the next call turns it off. A new
    // user of the event tick has to be added here as well as to the tick's callback, or it is
    // served only while another reason holds.
    m_timers.SetEventTicking(m_egc.FetchRunning() || m_messages.FetchRunning() || m_engine.EventTickWanted()
                             || m_distressTest.TickWanted() || !m_pcTime.Decided());
}

// Names() is null until this has run. A second call would replace the tables and leave pointers
// obtained from Names() dangling.
void AppRoot::BuildFixedNames()
{
    m_names = std::make_unique<FixedNames>([this](int id) { return m_texts.LoadResString(id); });
}

// Members go in reverse order of declaration: the program start and the timers first, then the
// subsystems the timer callbacks call, then the engine, and the clock last. Moving m_timers up in
// the header would let it outlive what its callbacks use.
AppRoot::~AppRoot() = default;
