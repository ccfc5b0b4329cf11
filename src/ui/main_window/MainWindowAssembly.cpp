#include "MainWindowAssembly.h"

#include "MainForm.h"
#include "MessageBoxPrompt.h"

#include "compose/ComposeWindows.h"
#include "egc_distress/DistressModeForm.h"
#include "egc_distress/DistressWindows.h"
#include "egc_distress/LandMobileWindows.h"
#include "electronic_forms/ElectronicFormsWindows.h"
#include "info_windows/InfoWindows.h"
#include "link/DeveloperWindows.h"
#include "lists/MainLists.h"
#include "main_menus/MainMenus.h"
#include "message_windows/AddressBookWindows.h"
#include "message_windows/MessageWindows.h"
#include "password_windows/PasswordWindows.h"
#include "pc_time/PcTimeWindows.h"
#include "quick_access/QuickAccessWindows.h"
#include "reporting_windows/ReportingWindows.h"
#include "reporting_windows/StationWindows.h"
#include "setup_windows/SetupWindows.h"
#include "ui_support/CommonDialogs.h"
#include "ui_support/PlainTextLabels.h"
#include "ui_support/QtPlatformDialogs.h"

#include "AppRoot.h"

namespace
{
MainForm::Services WindowServices(AppRoot &root, const MainWindowOptions &options, MainFormHooks hooks)
{
    CommandEngine &engine = root.Engine();
    hooks.readDefaultIsp = [&root] { return root.ReadDefaultIsp(); };
    return {.start = root.Starter(),
            .shutDown = root.ShutDownSteps(),
            .messages = root.ErrorQueue(),
            .mobileStatus = engine.MobileStatus(),
            .status = root.Status(),
            .texts = root.Texts(),
            .received = root.Messages(),
            .terminal = engine.Terminal(),
            .waits = engine.Waits(),
            .poll = engine.Poll(),
            .egc = root.Egc(),
            .egcSetup = root.EgcSetup(),
            .inHarbour = root.InHarbour(),
            .engine = engine,
            .menuCommands = root.MenuCommands(),
            .configGate = root.ConfigGate(),
            .programFolder = options.programFolder,
            .alarmSound = options.alarmSound,
            .settings = root.Settings(),
            .user = root.User(),
            .font = root.Font(),
            .timers = root.Timers(),
            .hooks = std::move(hooks)};
}

IPlatformDialogs *OwnDialogsUnlessGiven(const MainWindowOptions &options, std::unique_ptr<IPlatformDialogs> &own)
{
    if (options.platformDialogs)
        return options.platformDialogs;
    own = std::make_unique<QtPlatformDialogs>();
    return own.get();
}
}

MainWindowAssembly::MainWindowAssembly(AppRoot &root, const MainWindowOptions &options)
    : m_plainText(std::make_unique<PlainTextLabels>())
{
    m_dialogs = std::make_unique<CommonDialogs>(*OwnDialogsUnlessGiven(options, m_ownDialogs), root.Saved(), root.Engine().Printer(),
                                                root.User(), root.Texts(), root.ErrorQueue(), options.makePrinter);
    // The windows that do what the main window starts are made over it; until then its
    // hooks find none.
    MainFormHooks hooks;
    hooks.send = [this] {
        if (m_compose)
            m_compose->SendMessage_Click();
    };
    hooks.enableEditorGui = [this](bool editable) {
        if (m_compose)
            m_compose->EnableEditorGUI(editable);
    };
    hooks.textSizeChanged = [this](int size) {
        if (m_messageWindows)
            m_messageWindows->TextSizeChanged(size);
    };
    hooks.countUse = [&root](int itemId, int parentId) { root.HotList().add(itemId, parentId); };
    hooks.distressEditor = [this] {
        if (m_quickAccess)
            m_quickAccess->DistressEditorButton_Click();
    };
    hooks.showHotList = [this] {
        if (m_quickAccess)
            m_quickAccess->ShowHotList();
    };
    hooks.functionKey = [this](int n) {
        if (m_quickAccess)
            m_quickAccess->Defaults().LoadDefaultMessage(n);
    };
    hooks.startForms = [this] {
        if (m_forms)
            m_forms->StartForms();
    };
    hooks.updateFormsMenu = [this] {
        if (m_forms)
            m_forms->UpdateElectronicFormsMenu();
    };
    hooks.formsButton = [this] {
        if (m_forms)
            m_forms->FormsButton_Click();
    };
    hooks.loadHotList = [this] {
        if (m_quickAccess)
            m_quickAccess->LoadHotList();
    };
    m_window = std::make_unique<MainForm>(WindowServices(root, options, std::move(hooks)));
    if (options.messageBoxes)
        options.messageBoxes->SetOwner(m_window.get());
    AttachLists(root, options);
    BuildWindowOpeners(root, options);
}

MainWindowAssembly::~MainWindowAssembly() = default;

// The lists open their messages in the viewer.
void MainWindowAssembly::AttachLists(AppRoot &root, const MainWindowOptions &options)
{
    MainForm &window = *m_window;
    m_messageWindows = new MessageWindows({.texts = root.Texts(),
                                           .user = root.User(),
                                           .settings = root.Settings(),
                                           .messages = root.ErrorQueue(),
                                           .errorLog = root.ErrorLog(),
                                           .prompt = root.Prompt(),
                                           .dialogs = *m_dialogs,
                                           .font = root.Font(),
                                           .folders = root.State().Folders,
                                           .countUse = [&window](int itemId, int parentId) {
                                               if (window.Hooks().countUse)
                                                   window.Hooks().countUse(itemId, parentId);
                                           }},
                                          window);
    auto lists = std::make_unique<MainLists>(
        MainLists::Services{.texts = root.Texts(),
                            .user = root.User(),
                            .folders = root.State().Folders,
                            .sentItems = root.SentItems(),
                            .infoLog = root.InfoLog(),
                            .errorLog = root.ErrorLog(),
                            .messages = root.ErrorQueue(),
                            .prompt = root.Prompt(),
                            .confirmation = root.Confirmation(),
                            .opener = m_messageWindows},
        MainLists::Tables{.inbox = *window.ListView(MainForm::View::Inbox),
                          .sentItems = *window.ListView(MainForm::View::SentItems),
                          .egc = *window.ListView(MainForm::View::EgcList),
                          .infoLog = *window.ListView(MainForm::View::InfoLog)});
    m_lists = lists.get();
    lists->ReadInboxInBackground(options.readInboxInBackground);
    m_messageWindows->SetLists(*lists);
    window.AttachLists(std::move(lists));
}

// The windows the menus open, each over the main window, which releases them.
void MainWindowAssembly::BuildWindowOpeners(AppRoot &root, const MainWindowOptions &options)
{
    MainForm &window = *m_window;
    CommandEngine &engine = root.Engine();
    MainMenus &menus = window.Menus();
    // Through the window's hook, so that what the window counts and what its windows count
    // go the same way.
    const auto countUse = [&window](int itemId, int parentId) {
        if (window.Hooks().countUse)
            window.Hooks().countUse(itemId, parentId);
    };
    m_messageWindows->SetMenuHandlers(menus);

    auto *stations = new StationWindows({.lists = root.Stations(),
                                         .listEditor = root.StationNames(),
                                         .services = root.StationServices(),
                                         .defaultLes = root.DefaultLes(),
                                         .defaultIsp = root.DefaultIsp(),
                                         .providers = root.ProviderEdits(),
                                         .statusReplies = engine.Replies(),
                                         .dialogs = *m_dialogs,
                                         .texts = root.Texts()},
                                        &window);
    stations->SetMenuHandlers(menus);

    auto *reporting = new ReportingWindows({.programs = root.PositionReports(),
                                            .dnids = root.Dnids(),
                                            .enids = root.Enids(),
                                            .position = root.Position(),
                                            .messageReporting = root.Reporting(),
                                            .session = engine.Session(),
                                            .format = engine.Format(),
                                            .userSettings = root.User(),
                                            .configuration = root.Configuration(),
                                            .clock = root.Clock(),
                                            .texts = root.Texts()},
                                           &window);
    reporting->SetMenuHandlers(menus);

    // The distress windows open as the transceiver's reports say.
    auto *distress = new DistressWindows({.generator = root.Distress(),
                                          .latest = root.Latest(),
                                          .session = engine.Session(),
                                          .configuration = root.Configuration(),
                                          .texts = root.Texts(),
                                          .prompt = *root.Prompt()},
                                         &window);
    distress->SetMenuHandlers(menus);
    auto *landMobile = new LandMobileWindows({.alert = root.LandMobile(),
                                              .generator = root.Distress(),
                                              .session = engine.Session(),
                                              .texts = root.Texts(),
                                              .stations = root.Stations()},
                                             &window);
    landMobile->SetMenuHandlers(menus);
    // One item for both kinds of terminal: each set of windows opens only for its own kind.
    menus.SetHandler(QStringLiteral("DistressGeneratorMenu"), [distress, landMobile] {
        distress->DistressGeneratorMenu_Click();
        landMobile->DistressGeneratorMenu_Click();
    });
    menus.SetHandler(QStringLiteral("DistressTestModeMenu"), [&root] { root.DistressTest().StartTest(); });
    // The distress test window lives for the run, shown and hidden as the test says.
    new DistressModeForm(root.DistressTest(), root.Texts(), &window);

    auto *addressBook = new AddressBookWindows({.book = root.Book(),
                                                .texts = root.Texts(),
                                                .messages = root.ErrorQueue(),
                                                .changeToEditor = [&window] { window.ChangeToEditor(); },
                                                .readDefaultIsp = [&root] { return root.ReadDefaultIsp(); },
                                                .countUse = countUse},
                                               &window);
    addressBook->SetMenuHandlers(menus);

    m_compose = std::make_unique<ComposeWindows>(
        ComposeWindows::Services{
            .fields = {.session = engine.Session(),
                       .book = root.Book(),
                       .addressWindows = options.addressWindows ? options.addressWindows : addressBook,
                       .prompt = root.Prompt(),
                       .texts = root.Texts()},
            .editor = {.session = engine.Session(),
                       .texts = root.Texts(),
                       .settings = root.Settings(),
                       .user = root.User(),
                       .folders = root.State().Folders,
                       .prompt = root.Prompt(),
                       .dialogs = *m_dialogs,
                       .commands = root.Commands(),
                       .waits = engine.Waits(),
                       .replies = engine.Replies(),
                       .clock = root.Clock(),
                       .countUse = countUse,
                       .chooseFile = options.chooseFile},
            .send = {.mobileStatus = engine.MobileStatus(),
                     .configuration = root.Configuration(),
                     .settings = root.Settings(),
                     .passwords = root.Passwords(),
                     .countUse = countUse,
                     .dialog = {.sending = root.Sending(),
                                .session = engine.Session(),
                                .user = root.User(),
                                .texts = root.Texts(),
                                .prompt = root.Prompt(),
                                .printer = root.Messages().Printer(),
                                .draftsFolder = root.State().Folders.DraftsDir,
                                .chooseFile = options.chooseFile}}},
        window);
    m_compose->SetMenuHandlers(menus);

    m_quickAccess = new QuickAccessWindows({.hotList = root.HotList(),
                                            .session = engine.Session(),
                                            .texts = root.Texts(),
                                            .prompt = root.Prompt(),
                                            .dataPath = root.Configuration().DataPath(),
                                            .editor = m_compose->Editor(),
                                            .enableEditorGui = window.Hooks().enableEditorGui},
                                           window);
    m_quickAccess->SetMenuHandlers(menus);

    m_forms = new ElectronicFormsWindows({.listener = root.FormsServer(),
                                          .configuration = root.Configuration(),
                                          .user = root.User(),
                                          .settings = root.Settings(),
                                          .messages = root.ErrorQueue(),
                                          .texts = root.Texts()},
                                         window);
    m_forms->SetMenuHandlers(menus);

    auto *passwords = new PasswordWindows({.passwords = root.Passwords(), .texts = root.Texts(), .prompt = root.Prompt()}, &window);
    passwords->SetMenuHandlers(menus);

    auto *setup = new SetupWindows({.connection = engine.Setup(),
                                    .discovery = engine.Discovery(),
                                    .configuration = root.Configuration(),
                                    .settings = root.Settings(),
                                    .options = root.Options(),
                                    .routing = root.Routing(),
                                    .gate = root.ConfigGate(),
                                    .user = root.User(),
                                    .texts = root.Texts(),
                                    .shutDown = root.ShutDownSteps(),
                                    .resetHotList = [this] { m_quickAccess->ResetHotList(); }},
                                   &window);
    setup->SetMenuHandlers(menus);
    QObject::connect(setup, &SetupWindows::SettingsSaved, &window, &MainForm::MainFormSetUp);

    auto *info = new InfoWindows({.commands = root.MenuCommands(),
                                  .replies = engine.Replies(),
                                  .dialogs = *m_dialogs,
                                  .texts = root.Texts(),
                                  .session = engine.Session(),
                                  .settings = root.Settings(),
                                  .serial = engine.Serial(),
                                  .versionText = root.State().VersionText,
                                  .buildText = root.State().BuildText},
                                 &window);
    info->SetMenuHandlers(menus);
    auto *developer = new DeveloperWindows(
        {.debugLog = root.Debug(), .user = root.User(), .egcs = root.Egc().Storing(), .messages = root.Messages().Transfer()},
        &window);
    developer->SetMenuHandlers(menus);
    auto *pcTime = new PcTimeWindows(root.PcTime(), root.Texts(), &window);
    pcTime->SetMenuHandlers(menus);
}
