#include "AppRoot.h"

#include "egc_distress/DistressModeForm.h"
#include "egc_distress/DistressWindows.h"
#include "egc_distress/LandMobileWindows.h"
#include "lists/MainLists.h"
#include "main_window/MainForm.h"
#include "main_window/MessageBoxPrompt.h"
#include "main_menus/MainMenus.h"
#include "reporting_windows/ReportingWindows.h"
#include "reporting_windows/StationWindows.h"
#include "ui_support/PcTextPrinter.h"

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
    AppRoot root(std::move(options));

    MainFormHooks hooks;
    hooks.readDefaultIsp = [&root] { return root.ReadDefaultIsp(); };
    MainForm window({root.Starter(), root.ShutDownSteps(), root.ErrorQueue(), root.Engine().MobileStatus(), root.Status(),
                     root.Texts(), root.Messages(), root.Engine().Terminal(), root.Engine().Waits(), root.Engine().Poll(), root.Egc(),
                     root.EgcSetup(), root.InHarbour(), root.Engine(), root.MenuCommands(), root.ConfigGate(),
                     QApplication::applicationDirPath(), nullptr, root.Settings(), root.User(),
                     root.Font(), root.Timers(), hooks});
    prompt.SetOwner(&window);
    // No message viewer yet: the lists open nothing and their open commands stay disabled.
    window.AttachLists(std::make_unique<MainLists>(
        MainLists::Services{root.Texts(), root.User(), root.State().Folders, root.SentItems(), root.InfoLog(),
                            root.ErrorLog(), root.ErrorQueue(), &prompt, root.Confirmation(), nullptr},
        MainLists::Tables{*window.ListView(MainForm::View::Inbox), *window.ListView(MainForm::View::SentItems),
                          *window.ListView(MainForm::View::EgcList), *window.ListView(MainForm::View::InfoLog)}));
    // The distress windows open as the transceiver's reports say; the window releases them.
    auto *distressWindows = new DistressWindows(
        {root.Distress(), root.Latest(), root.Engine().Session(), root.Configuration(), root.Texts(), prompt}, &window);
    PcTextPrinter printer;
    StationWindows stations({root.Stations(), root.StationNames(), root.StationServices(), root.DefaultLes(), root.DefaultIsp(),
                             root.ProviderEdits(), root.Engine().Replies(), printer, root.Texts()},
                            &window);
    auto *landMobileWindows = new LandMobileWindows(
        {root.LandMobile(), root.Distress(), root.Engine().Session(), root.Texts(), root.Stations()}, &window);
    ReportingWindows reporting({root.PositionReports(), root.Dnids(), root.Enids(), root.Position(), root.Reporting(),
                                root.Engine().Session(), root.Engine().Format(), root.User(), root.Configuration(), root.Clock(),
                                root.Texts()},
                               &window);
    MainMenus &menus = window.Menus();
    menus.SetHandler(QStringLiteral("DNID"), [&reporting] { reporting.PositionReportingMenu_Click(); });
    menus.SetHandler(QStringLiteral("DNIDMenu"), [&reporting] { reporting.RequestDnidList(); });
    menus.SetHandler(QStringLiteral("ENIDMenu"), [&reporting] { reporting.RequestEnidList(); });
    menus.SetHandler(QStringLiteral("PositionInfoMenu"), [&reporting] { reporting.PositionInfoMenu_Click(); });
    menus.SetHandler(QStringLiteral("mnuVesselData"), [&reporting] { reporting.mnuVesselData_Click(); });
    stations.SetMenuHandlers(menus);
    menus.SetHandler(QStringLiteral("DistressGeneratorMenu"), [distressWindows, landMobileWindows] {
        distressWindows->DistressGeneratorMenu_Click();
        landMobileWindows->DistressGeneratorMenu_Click();
    });
    menus.SetHandler(QStringLiteral("mnuLatestDistress"), [distressWindows] { distressWindows->mnuLatestDistress_Click(); });
    menus.SetHandler(QStringLiteral("LMAlertSetting"), [landMobileWindows] { landMobileWindows->LMAlertSetting_Click(); });
    menus.SetHandler(QStringLiteral("DistressTestModeMenu"), [&root] { root.DistressTest().StartTest(); });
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
