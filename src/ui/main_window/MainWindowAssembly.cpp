/*
 * Builds the main window with the windows opened from it, and connects them to each other. The
 * constructor makes the common dialogs, the hooks and the main window in that order, then attaches
 * the lists and builds the windows behind the menus. The hooks exist before the windows they call,
 * so they hold the assembly's address and look for the window at the moment of the call. The main
 * window is the parent that releases the windows made with new here, while the assembly itself
 * owns the compose windows.
 */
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
#include "ui_support/WholeWindowTitles.h"

#include "WindowParts.h"

#include <QAction>

namespace
{
// The hooks are taken by value, completed with the provider lookup and moved into the services.
// The named fields have to stay in the order in which Services declares them, as the language
// requires, so a new service goes in at its declared place.
MainForm::Services WindowServices(const WindowParts &root, const MainWindowOptions &options, MainFormHooks hooks)
{
    CommandEngine &engine = root.engine;
    // The lookup keeps a reference to the parts and not a copy, so they must outlive the window.
    // The constructor passes its own member for this reason.
    hooks.readDefaultIsp = [&root] { return root.readDefaultIsp(); };
    return {.start = root.starter,
            .shutDown = root.shutDownSteps,
            .messages = root.errorQueue,
            .mobileStatus = engine.MobileStatus(),
            .status = root.status,
            .texts = root.texts,
            .received = root.messages,
            .terminal = engine.Terminal(),
            .waits = engine.Waits(),
            .poll = engine.Poll(),
            .egc = root.egc,
            .egcSetup = root.egcSetup,
            .inHarbour = root.inHarbour,
            .engine = engine,
            .menuCommands = root.menuCommands,
            .configGate = root.configGate,
            .programFolder = options.programFolder,
            .alarmSound = options.alarmSound,
            .settings = root.settings,
            .user = root.user,
            .font = root.font,
            .timers = root.timers,
            .hooks = std::move(hooks)};
}

// One use of a command for the hot list, through the window's hook, so that what the window
// counts and what its windows and lists count go the same way.
std::function<void(int, int)> CountingThrough(MainForm &window)
{
    // The hook is looked up at each use and not copied here. The function holds a reference to the
    // window, so it may be called only while the window exists; its copies are handed to windows
    // and lists that belong to it.
    return [&window](int itemId, int parentId) {
        if (window.Hooks().countUse)
            window.Hooks().countUse(itemId, parentId);
    };
}

// Dialogs given in the options stay the property of whoever gave them, and own is left empty.
// Otherwise own takes the new object and the pointer returned is borrowed from it, so own must
// live as long as the pointer is used. The result is null in neither case.
IPlatformDialogs *OwnDialogsUnlessGiven(const MainWindowOptions &options, std::unique_ptr<IPlatformDialogs> &own)
{
    if (options.platformDialogs)
        return options.platformDialogs;
    own = std::make_unique<QtPlatformDialogs>();
    return own.get();
}
}

MainWindowAssembly::MainWindowAssembly(WindowParts parts, const MainWindowOptions &options)
    : m_parts(std::move(parts)), m_titles(std::make_unique<WholeWindowTitles>()), m_plainText(std::make_unique<PlainTextLabels>())
{
    // From here on the member is used, because the parameter has been moved from. The reference
    // also ends up in functions that are called long after the constructor returns, which a local
    // object would not survive.
    const WindowParts &root = m_parts;
    // The inner call fills m_ownDialogs when the options bring no dialogs, so the common dialogs
    // work on an object the assembly keeps.
    m_dialogs = std::make_unique<CommonDialogs>(*OwnDialogsUnlessGiven(options, m_ownDialogs), root.saved, root.engine.Printer(),
                                                root.user, root.texts, root.errorQueue, options.makePrinter);
    // The windows that do what the main window starts are made over it; until then its
    // hooks find none.
    MainFormHooks hooks;
    // The function holds the assembly's address, so the assembly must stay where it was built.
    // m_compose is set only in BuildWindowOpeners, and until then a send does nothing.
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
    // No test is needed here: the hot list comes with the parts and is there before any window.
    hooks.countUse = [&root](int itemId, int parentId) { root.hotList.add(itemId, parentId); };
    hooks.distressEditor = [this] {
        if (m_quickAccess)
            m_quickAccess->DistressEditorButton_Click();
    };
    hooks.showHotList = [this] {
        if (m_quickAccess)
            m_quickAccess->ShowHotList();
    };
    // This only asks whether the key is a compose shortcut, which needs no window. The next hook
    // carries the shortcut out.
    hooks.isEditShortcut = [](const QKeyEvent &key) { return ComposeFields::IsEditShortcut(key); };
    // Before the compose windows exist the answer is false, so the key goes on to the main
    // window's own handling and is not swallowed.
    hooks.editShortcut = [this](const QKeyEvent &key) { return m_compose && m_compose->Fields().HandleEditShortcuts(key); };
    // The number is the function key's own, 1 to 8 as Form_KeyDown lets through, so F2 asks for
    // default message 2.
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
    // The hooks are moved into the window here and the local object is spent. Later code reaches
    // them through the window's Hooks.
    m_window = std::make_unique<MainForm>(WindowServices(root, options, std::move(hooks)));
    // The message boxes can be given their owner only now that the window exists, and they get it
    // before the other windows are built.
    if (options.messageBoxes)
        options.messageBoxes->SetOwner(m_window.get());
    // The lists come first because BuildWindowOpeners uses m_messageWindows without a test.
    AttachLists(options);
    BuildWindowOpeners(options);
}

// Defined in this file, where the classes behind the unique pointers are fully declared, because
// deleting an object needs its complete type.
MainWindowAssembly::~MainWindowAssembly() = default;

// The lists open their messages in the viewer.
void MainWindowAssembly::AttachLists(const MainWindowOptions &options)
{
    const WindowParts &root = m_parts;
    MainForm &window = *m_window;
    // Made before the lists, which need it as their opener. The viewer in turn needs the lists, so
    // it gets them afterwards through SetLists.
    m_messageWindows = new MessageWindows({.texts = root.texts,
                                           .user = root.user,
                                           .settings = root.settings,
                                           .messages = root.errorQueue,
                                           .errorLog = root.errorLog,
                                           .prompt = root.prompt,
                                           .dialogs = *m_dialogs,
                                           .font = root.font,
                                           .folders = root.state.Folders,
                                           .countUse = CountingThrough(window)},
                                          window);
    // The four tables are taken from the main window and dereferenced at once, so it must already
    // have a list view for each of these views.
    auto lists = std::make_unique<MainLists>(
        MainLists::Services{.texts = root.texts,
                            .user = root.user,
                            .folders = root.state.Folders,
                            .sentItems = root.sentItems,
                            .infoLog = root.infoLog,
                            .errorLog = root.errorLog,
                            .messages = root.errorQueue,
                            .prompt = root.prompt,
                            .confirmation = root.confirmation,
                            .opener = m_messageWindows,
                            .countUse = CountingThrough(window)},
        MainLists::Tables{.inbox = *window.ListView(MainForm::View::Inbox),
                          .sentItems = *window.ListView(MainForm::View::SentItems),
                          .egc = *window.ListView(MainForm::View::EgcList),
                          .infoLog = *window.ListView(MainForm::View::InfoLog)});
    // The address is noted before ownership passes to the window at the end of this method. After
    // that the pointer is only borrowed and is good for as long as the window keeps the lists.
    m_lists = lists.get();
    // Chosen before the window receives the lists, so the setting is in place before a change of
    // view can ask for the inbox.
    lists->ReadInboxInBackground(options.readInboxInBackground);
    m_messageWindows->SetLists(*lists);
    window.AttachLists(std::move(lists));
}

// The windows the menus open, each over the main window, which releases them.
void MainWindowAssembly::BuildWindowOpeners(const MainWindowOptions &options)
{
    // The order below matters. The reporting windows and the address book come before the compose
    // windows, which are connected to them; quick access needs the compose editor; and the set-up
    // windows call quick access.
    const WindowParts &root = m_parts;
    MainForm &window = *m_window;
    CommandEngine &engine = root.engine;
    MainMenus &menus = window.Menus();
    // One counting function is shared by the windows below. Each gets a copy, and all copies lead
    // to the same hook of the main window.
    const auto countUse = CountingThrough(window);
    m_messageWindows->SetMenuHandlers(menus);

    auto *stations = new StationWindows({.lists = root.stations,
                                         .listEditor = root.stationNames,
                                         .services = root.stationServices,
                                         .defaultLes = root.defaultLes,
                                         .defaultIsp = root.defaultIsp,
                                         .providers = root.providerEdits,
                                         .statusReplies = engine.Replies(),
                                         .dialogs = *m_dialogs,
                                         .texts = root.texts,
                                         .dataPath = root.configuration.DataPath(),
                                         .prompt = root.prompt},
                                        &window);
    stations->SetMenuHandlers(menus);

    // The pointer is kept in a local because the editor's commands are connected to it further
    // down, once they exist.
    auto *reporting = new ReportingWindows({.programs = root.positionReports,
                                            .dnids = root.dnids,
                                            .enids = root.enids,
                                            .position = root.position,
                                            .messageReporting = root.reporting,
                                            .session = engine.Session(),
                                            .format = engine.Format(),
                                            .userSettings = root.user,
                                            .configuration = root.configuration,
                                            .clock = root.clock,
                                            .texts = root.texts},
                                           &window);
    reporting->SetMenuHandlers(menus);

    // The distress windows open as the transceiver's reports say.
    auto *distress = new DistressWindows({.generator = root.distress,
                                          .latest = root.latest,
                                          .session = engine.Session(),
                                          .configuration = root.configuration,
                                          .texts = root.texts,
                                          .prompt = *root.prompt},
                                         &window);
    distress->SetMenuHandlers(menus);
    auto *landMobile = new LandMobileWindows({.alert = root.landMobile,
                                              .generator = root.distress,
                                              .session = engine.Session(),
                                              .texts = root.texts,
                                              .stations = root.stations},
                                             &window);
    landMobile->SetMenuHandlers(menus);
    // One item for both kinds of terminal: each set of windows opens only for its own kind.
    menus.SetHandler(QStringLiteral("DistressGeneratorMenu"), [distress, landMobile] {
        // Both pointers are copied into the handler. Capturing them by reference would leave it
        // with locals that end with this method, while the windows themselves live on under the
        // main window.
        distress->DistressGeneratorMenu_Click();
        landMobile->DistressGeneratorMenu_Click();
    });
    // Capturing root by reference binds the handler to the assembly's member and not to a local,
    // so it still works after this method has returned.
    menus.SetHandler(QStringLiteral("DistressTestModeMenu"), [&root] { root.distressTest.StartTest(); });
    // A transceiver without the test mode leaves the item off until one reports it.
    QAction *testMode = menus.Item(QStringLiteral("DistressTestModeMenu"));
    // The present state is set by hand because the signal connected next reports only later
    // changes.
    testMode->setEnabled(root.distressTest.DistressFunctionality());
    // With the menu item as the receiver, Qt drops the connection by itself when either side is
    // destroyed.
    QObject::connect(&root.distressTest, &DistressTestMode::FunctionalityChanged, testMode, &QAction::setEnabled);
    // The distress test window lives for the run, shown and hidden as the test says.
    new DistressModeForm(root.distressTest, root.texts, &window);

    // Built ahead of the compose windows, which use it to choose addresses and to pass names to an
    // open book. The functions given to it refer to the window, which is its parent and so
    // outlives it.
    auto *addressBook = new AddressBookWindows({.book = root.book,
                                                .texts = root.texts,
                                                .messages = root.errorQueue,
                                                .changeToEditor = [&window] { window.ChangeToEditor(); },
                                                .readDefaultIsp = [&root] { return root.readDefaultIsp(); },
                                                .countUse = countUse},
                                               &window);
    addressBook->SetMenuHandlers(menus);

    // Kept in a member, as the send, editor and shortcut hooks start to work through it from this
    // assignment on. Address windows from the options take the place of the address book for
    // choosing addresses only.
    m_compose = std::make_unique<ComposeWindows>(
        ComposeWindows::Services{
            .fields = {.session = engine.Session(),
                       .book = root.book,
                       .addressWindows = options.addressWindows ? options.addressWindows : addressBook,
                       .prompt = root.prompt,
                       .texts = root.texts,
                       .addToOpenBook = [addressBook](quint8 kind, const QStringList &names) { addressBook->AddToOpenBook(kind, names); },
                       .renameInOpenBook = [addressBook](quint8 kind, const QString &typed, const QString &name) {
                           // Adding to an open book and renaming in it go to the address book
                           // built above, even when the options supply other address windows.
                           addressBook->RenameInOpenBook(kind, typed, name);
                       }},
            .editor = {.session = engine.Session(),
                       .texts = root.texts,
                       .settings = root.settings,
                       .user = root.user,
                       .folders = root.state.Folders,
                       .prompt = root.prompt,
                       .dialogs = *m_dialogs,
                       .commands = root.commands,
                       .waits = engine.Waits(),
                       .replies = engine.Replies(),
                       .clock = root.clock,
                       .countUse = countUse,
                       .chooseFile = options.chooseFile,
                       .messages = &root.errorQueue,
                       .enableHotListEntry = [&root](int itemId, bool enabled) { root.hotList.Enable(itemId, enabled); },
                       .clipboard = options.clipboard},
            .send = {.mobileStatus = engine.MobileStatus(),
                     .configuration = root.configuration,
                     .settings = root.settings,
                     .passwords = root.passwords,
                     .countUse = countUse,
                     .dialog = {.sending = root.sending,
                                .session = engine.Session(),
                                .user = root.user,
                                .texts = root.texts,
                                .prompt = root.prompt,
                                .printer = root.messages.Printer(),
                                .folders = root.state.Folders,
                                .chooseFile = options.chooseFile}}},
        window);
    m_compose->SetMenuHandlers(menus);
    // Saving vessel data in the reporting windows refreshes the editor's menu item for the vessel
    // name, without either class knowing the other. Both objects must exist by now, which fixes
    // this line's place.
    QObject::connect(reporting, &ReportingWindows::VesselDataSaved, &m_compose->Editor(), &EditorCommands::UpdateMnuInsertVesselName);
    // A refused "tx" brings the message back into the editor to be put right.
    QObject::connect(&root.sending.Replies(), &TransmitReplies::EditorViewWanted, &window, &MainForm::ChangeViewEditor);

    // The editor is passed from m_compose, so the compose windows have to be built first. The
    // enableEditorGui hook is copied from the main window; the copy still finds the compose
    // windows through the assembly.
    m_quickAccess = new QuickAccessWindows({.hotList = root.hotList,
                                            .session = engine.Session(),
                                            .texts = root.texts,
                                            .prompt = root.prompt,
                                            .dataPath = root.configuration.DataPath(),
                                            .editor = m_compose->Editor(),
                                            .enableEditorGui = window.Hooks().enableEditorGui},
                                           window);
    m_quickAccess->SetMenuHandlers(menus);

    // The three forms hooks do nothing until this pointer is set, so starting the forms server
    // through the window has an effect only after the assembly is complete.
    m_forms = new ElectronicFormsWindows({.listener = root.formsServer,
                                          .configuration = root.configuration,
                                          .user = root.user,
                                          .settings = root.settings,
                                          .messages = root.errorQueue,
                                          .texts = root.texts},
                                         window);
    m_forms->SetMenuHandlers(menus);

    // A local is enough here: after its menu handlers are set nothing else in the assembly calls
    // this object, and its parent releases it.
    auto *passwords = new PasswordWindows({.passwords = root.passwords, .texts = root.texts, .prompt = root.prompt}, &window);
    passwords->SetMenuHandlers(menus);

    // The reset calls m_quickAccess without a test because it was set above. The last two
    // functions let the set-up windows ask whether a message is still unsent, and bring the crew
    // back to it, without knowing the main window's class.
    auto *setup = new SetupWindows({.connection = engine.Setup(),
                                    .discovery = engine.Discovery(),
                                    .configuration = root.configuration,
                                    .settings = root.settings,
                                    .options = root.options,
                                    .routing = root.routing,
                                    .user = root.user,
                                    .texts = root.texts,
                                    .shutDown = root.shutDownSteps,
                                    .language = root.language,
                                    .resetHotList = [this] { m_quickAccess->ResetHotList(); },
                                    .unsentMessage = [&window] { return window.HoldsUnsentMessage(); },
                                    .backToMessage = [&window] { window.BackToMessage(); }},
                                   &window);
    setup->SetMenuHandlers(menus);
    // Saved settings can change what the main window shows, so it is set up again. In the editor
    // view this also asks for the default provider anew, and the Cc and Bcc rows follow its
    // answer.
    QObject::connect(setup, &SetupWindows::SettingsSaved, &window, &MainForm::MainFormSetUp);

    // The commands go through the same menuCommands object the main window was given, and the
    // replies come from the one engine, so these windows share their state with the rest of the
    // program.
    auto *info = new InfoWindows({.commands = root.menuCommands,
                                  .replies = engine.Replies(),
                                  .dialogs = *m_dialogs,
                                  .texts = root.texts,
                                  .session = engine.Session(),
                                  .settings = root.settings,
                                  .serial = engine.Serial(),
                                  .versionText = root.state.VersionText,
                                  .buildText = root.state.BuildText},
                                 &window);
    info->SetMenuHandlers(menus);
    // The stores of received messages and EGCs are the ones the running program uses, passed on
    // from the parts, and not separate copies made for this window.
    auto *developer = new DeveloperWindows(
        {.debugLog = root.debug, .user = root.user, .egcs = root.egc.Storing(), .messages = root.messages.Transfer()},
        &window);
    developer->SetMenuHandlers(menus);
    auto *pcTime = new PcTimeWindows(root.pcTime, root.texts, &window);
    // By the end of this method each set of windows with menu items has registered its handlers,
    // and the hooks that had found nothing so far have their windows.
    pcTime->SetMenuHandlers(menus);
}
