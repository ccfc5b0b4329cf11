#include "MainWindowAssembly.h"

#include "MainForm.h"
#include "MessageBoxPrompt.h"

#include "egc_distress/DistressModeForm.h"
#include "egc_distress/DistressWindows.h"
#include "egc_distress/LandMobileWindows.h"
#include "lists/MainLists.h"
#include "main_menus/MainMenus.h"
#include "reporting_windows/ReportingWindows.h"
#include "reporting_windows/StationWindows.h"
#include "ui_support/PcTextPrinter.h"

#include "AppRoot.h"

namespace
{
MainForm::Services WindowServices(AppRoot &root, const MainWindowOptions &options)
{
    CommandEngine &engine = root.Engine();
    MainFormHooks hooks;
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
}

MainWindowAssembly::MainWindowAssembly(AppRoot &root, const MainWindowOptions &options)
    : m_printer(std::make_unique<PcTextPrinter>()), m_window(std::make_unique<MainForm>(WindowServices(root, options)))
{
    if (options.messageBoxes)
        options.messageBoxes->SetOwner(m_window.get());
    AttachLists(root);
    BuildWindowOpeners(root);
}

MainWindowAssembly::~MainWindowAssembly() = default;

// No message viewer yet: the lists open nothing and their open commands stay disabled.
void MainWindowAssembly::AttachLists(AppRoot &root)
{
    MainForm &window = *m_window;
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
                            .opener = nullptr},
        MainLists::Tables{.inbox = *window.ListView(MainForm::View::Inbox),
                          .sentItems = *window.ListView(MainForm::View::SentItems),
                          .egc = *window.ListView(MainForm::View::EgcList),
                          .infoLog = *window.ListView(MainForm::View::InfoLog)});
    m_lists = lists.get();
    window.AttachLists(std::move(lists));
}

// The windows the menus open, each over the main window, which releases them.
void MainWindowAssembly::BuildWindowOpeners(AppRoot &root)
{
    MainForm &window = *m_window;
    CommandEngine &engine = root.Engine();
    MainMenus &menus = window.Menus();

    auto *stations = new StationWindows({.lists = root.Stations(),
                                         .listEditor = root.StationNames(),
                                         .services = root.StationServices(),
                                         .defaultLes = root.DefaultLes(),
                                         .defaultIsp = root.DefaultIsp(),
                                         .providers = root.ProviderEdits(),
                                         .statusReplies = engine.Replies(),
                                         .printer = *m_printer,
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
}
