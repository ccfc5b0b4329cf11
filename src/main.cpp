#include "AppRoot.h"

#include "compose/ComposeWindows.h"
#include "egc_distress/DistressModeForm.h"
#include "egc_distress/DistressWindows.h"
#include "egc_distress/LandMobileWindows.h"
#include "info_windows/InfoWindows.h"
#include "link/DeveloperWindows.h"
#include "lists/MainLists.h"
#include "main_window/MainForm.h"
#include "main_window/MessageBoxPrompt.h"
#include "main_menus/MainMenus.h"
#include "message_windows/AddressBookWindows.h"
#include "message_windows/MessageWindows.h"
#include "password_windows/PasswordWindows.h"
#include "quick_access/QuickAccessWindows.h"
#include "reporting_windows/ReportingWindows.h"
#include "reporting_windows/StationWindows.h"
#include "ui_support/CommonDialogs.h"
#include "ui_support/QtPlatformDialogs.h"
#include "setup_windows/SetupWindows.h"
#include "info_windows/InfoWindows.h"
#include "link/DeveloperWindows.h"
#include "pc_time/PcTimeWindows.h"
#include "ui_support/SystemPcClock.h"

#include "files/DataPath.h"
#include "settings/AppName.h"
#include "sibling/SiblingInstallation.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(AppName);
    QApplication::setOrganizationName(AppName);

    MessageBoxPrompt prompt;
    AppRootOptions options;
    options.dataPath = DataPath::InitDataPath(QApplication::applicationDirPath(),
                                              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    options.prompt = &prompt;
    options.siblingDir = SiblingInstallation::DefaultSiblingDir();
    SystemPcClock pcClock;
    options.pcClock = &pcClock;
    AppRoot root(std::move(options));

    MainFormHooks hooks;
    hooks.readDefaultIsp = [&root] { return root.ReadDefaultIsp(); };
    MessageWindows *messageWindows = nullptr;
    hooks.textSizeChanged = [&messageWindows](int size) {
        if (messageWindows)
            messageWindows->TextSizeChanged(size);
    };
    std::unique_ptr<ComposeWindows> compose;
    hooks.send = [&compose] {
        if (compose)
            compose->SendMessage_Click();
    };
    hooks.enableEditorGui = [&compose](bool editable) {
        if (compose)
            compose->EnableEditorGUI(editable);
    };
    QuickAccessWindows *quick = nullptr;   // made after the window, which owns it
    hooks.countUse = [&root](int itemId, int parentId) { root.HotList().add(itemId, parentId); };
    hooks.distressEditor = [&quick] {
        if (quick)
            quick->DistressEditorButton_Click();
    };
    hooks.showHotList = [&quick] {
        if (quick)
            quick->ShowHotList();
    };
    hooks.functionKey = [&quick](int n) {
        if (quick)
            quick->Defaults().LoadDefaultMessage(n);
    };
    hooks.loadHotList = [&quick] {
        if (quick)
            quick->LoadHotList();
    };
    MainForm window({root.Starter(), root.ShutDownSteps(), root.ErrorQueue(), root.Engine().MobileStatus(), root.Status(),
                     root.Texts(), root.Messages(), root.Engine().Terminal(), root.Engine().Waits(), root.Engine().Poll(), root.Egc(),
                     root.EgcSetup(), root.InHarbour(), root.Engine(), root.MenuCommands(), root.ConfigGate(),
                     QApplication::applicationDirPath(), nullptr, root.Settings(), root.User(),
                     root.Font(), root.Timers(), hooks});
    prompt.SetOwner(&window);
    QtPlatformDialogs platformDialogs;
    CommonDialogs dialogs(platformDialogs, root.Saved(), root.Engine().Printer(), root.User(), root.Texts(), root.ErrorQueue());
    messageWindows = new MessageWindows({root.Texts(), root.User(), root.Settings(), root.ErrorQueue(), root.ErrorLog(),
                                               &prompt, dialogs, root.Font(), root.State().Folders, {}},
                                              window);
    auto lists = std::make_unique<MainLists>(
        MainLists::Services{root.Texts(), root.User(), root.State().Folders, root.SentItems(), root.InfoLog(),
                            root.ErrorLog(), root.ErrorQueue(), &prompt, root.Confirmation(), messageWindows},
        MainLists::Tables{*window.ListView(MainForm::View::Inbox), *window.ListView(MainForm::View::SentItems),
                          *window.ListView(MainForm::View::EgcList), *window.ListView(MainForm::View::InfoLog)});
    messageWindows->SetLists(*lists);
    window.AttachLists(std::move(lists));
    // The distress windows open as the transceiver's reports say; the window releases them.
    auto *distressWindows = new DistressWindows(
        {root.Distress(), root.Latest(), root.Engine().Session(), root.Configuration(), root.Texts(), prompt}, &window);
    StationWindows stations({root.Stations(), root.StationNames(), root.StationServices(), root.DefaultLes(), root.DefaultIsp(),
                             root.ProviderEdits(), root.Engine().Replies(), dialogs, root.Texts()},
                            &window);
    auto *landMobileWindows = new LandMobileWindows(
        {root.LandMobile(), root.Distress(), root.Engine().Session(), root.Texts(), root.Stations()}, &window);
    ReportingWindows reporting({root.PositionReports(), root.Dnids(), root.Enids(), root.Position(), root.Reporting(),
                                root.Engine().Session(), root.Engine().Format(), root.User(), root.Configuration(), root.Clock(),
                                root.Texts()},
                               &window);
    MainMenus &menus = window.Menus();
    messageWindows->SetMenuHandlers(menus);
    auto *addressBook = new AddressBookWindows({root.Book(), root.Texts(), root.ErrorQueue(), [&window] { window.ChangeToEditor(); },
                                                [&root] { return root.ReadDefaultIsp(); }, hooks.countUse},
                                               &window);
    addressBook->SetMenuHandlers(menus);
    compose = std::make_unique<ComposeWindows>(
        ComposeWindows::Services{
            {root.Engine().Session(), root.Book(), addressBook, &prompt, root.Texts()},
            {root.Engine().Session(), root.Texts(), root.Settings(), root.User(), root.State().Folders, &prompt, dialogs,
             root.Commands(), root.Engine().Waits(), root.Engine().Replies(), root.Clock(), hooks.countUse, {}},
            {root.Engine().MobileStatus(), root.Configuration(), root.Settings(), root.Passwords(), hooks.countUse,
             {root.Sending(), root.Engine().Session(), root.User(), root.Texts(), &prompt, root.Messages().Printer(),
              root.State().Folders.DraftsDir, {}}}},
        window);
    compose->SetMenuHandlers(menus);
    quick = new QuickAccessWindows({root.HotList(), root.Engine().Session(), root.Texts(), &prompt,
                                    root.Configuration().DataPath(), compose->Editor(), hooks.enableEditorGui},
                                   window);
    quick->SetMenuHandlers(menus);
    PasswordWindows passwordWindows({root.Passwords(), root.Texts(), &prompt}, &window);
    passwordWindows.SetMenuHandlers(menus);
    menus.SetHandler(QStringLiteral("DNID"), [&reporting] { reporting.PositionReportingMenu_Click(); });
    menus.SetHandler(QStringLiteral("DNIDMenu"), [&reporting] { reporting.RequestDnidList(); });
    menus.SetHandler(QStringLiteral("ENIDMenu"), [&reporting] { reporting.RequestEnidList(); });
    menus.SetHandler(QStringLiteral("PositionInfoMenu"), [&reporting] { reporting.PositionInfoMenu_Click(); });
    menus.SetHandler(QStringLiteral("mnuVesselData"), [&reporting] { reporting.mnuVesselData_Click(); });
    stations.SetMenuHandlers(menus);
    SetupWindows setup({root.Engine().Setup(), root.Engine().Discovery(), root.Configuration(), root.Settings(), root.Options(),
                        root.Routing(), root.ConfigGate(), root.User(), root.Texts(), root.ShutDownSteps()},
                       &window);
    setup.SetMenuHandlers(menus);
    QObject::connect(&setup, &SetupWindows::SettingsSaved, &window, &MainForm::MainFormSetUp);
    menus.SetHandler(QStringLiteral("DistressGeneratorMenu"), [distressWindows, landMobileWindows] {
        distressWindows->DistressGeneratorMenu_Click();
        landMobileWindows->DistressGeneratorMenu_Click();
    });
    menus.SetHandler(QStringLiteral("mnuLatestDistress"), [distressWindows] { distressWindows->mnuLatestDistress_Click(); });
    menus.SetHandler(QStringLiteral("LMAlertSetting"), [landMobileWindows] { landMobileWindows->LMAlertSetting_Click(); });
    menus.SetHandler(QStringLiteral("DistressTestModeMenu"), [&root] { root.DistressTest().StartFromMenu(); });
    InfoWindows infoWindows({root.MenuCommands(), root.Engine().Replies(), dialogs, root.Texts(), root.Engine().Session(),
                             root.Settings(), root.Engine().Serial(), root.State().VersionText,
                             root.State().BuildText},
                            &window);
    infoWindows.SetMenuHandlers(menus);
    DeveloperWindows developerWindows({root.Debug(), root.User(), root.Egc().Storing(), root.Messages().Transfer()}, &window);
    developerWindows.SetMenuHandlers(menus);
    PcTimeWindows pcTimeWindows(root.PcTime(), root.Texts(), &window);
    pcTimeWindows.SetMenuHandlers(menus);
    // The distress test window lives for the run, shown and hidden as the test says.
    new DistressModeForm(root.DistressTest(), root.Texts(), &window);
    if (!window.Start(QApplication::arguments().mid(1))) {
        // The program ends, but not before the crew has read why.
        if (!prompt.Showing())
            return 0;
        QObject::connect(&prompt, &MessageBoxPrompt::AllClosed, &application, &QApplication::quit);
        return QApplication::exec();
    }
    window.show();
    return QApplication::exec();
}
