/*
 * Builds the main window's menu bar from a table of rows and settles what each item runs and when
 * it can be clicked. Build files the items by name in m_items, where every later step finds them.
 * Work reaches an item through Connect for what is wired here, SetHandler for what other code
 * supplies, or Protect for what goes through the password gate. m_runnable names the items with
 * work behind them, and a link that comes up enables only those. UpdateMenu and
 * UpdateModelDependentControls then fit the items to the link and the terminal.
 */
#include "MainMenus.h"

#include "MenuTree.h"
#include "MobileNoChangeForm.h"
#include "VerifyConfigPasswordForm.h"

#include "link/CommandForm.h"
#include "link/SimInfoForm.h"

#include "engine/ReplyFormat.h"
#include "menu/LinkMenuCommands.h"
#include "menu/SimulatedReports.h"
#include "session/CSession.h"

#include "l10n/Localisation.h"
#include "passwords/ConfigPasswordGate.h"
#include "settings/SettingsTable.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include <stdexcept>

namespace
{
using Action = ConfigPasswordGate::Action;
using Ocean = LinkMenuCommands::Ocean;

// Numbers of the texts for the notice that ENIDMenu opens when no transceiver is connected.
enum TextId
{
    NoTransceiver = 2695,
    InformationTitle = 2697
};

// The items a link going up or down enables or disables, in the order they are set.
const char *const LinkItems[] = {
    "InsertPosition", "insertmobilenumber", "Insertutcdatetime", "SendMessage", "DistressGeneratorMenu", "mnuLatestDistress",
    "PositionInfoMenu", "LoginMenu", "LogoutMenu", "ScanMenu", "SetPreferredOceanMenu", "TransceiverStatusMenu", "GPSStatusMenu",
    "LinktestMenu", "ConfigEGCMenu", "RoutingMenu", "DNID", "DNIDMenu", "ENIDMenu", "LMAlertSetting", "TerminalModeMenu",
    "LESMenu", "mobileNoMenu", "SetPcTimeMenu"};

// One row ties together the four ways an ocean is named here: the menu item, the command's value,
// the letter CheckPreferredOcean is given and the word in the settings.
const struct
{
    const char *name;
    Ocean ocean;
    QChar letter;
    const char *stored;   // the "[Preferred Ocean]" word that checks the item
} PreferredItems[] = {{"PreferredEastMenu", Ocean::East, u'E', "East"},
                      {"PreferredPacificMenu", Ocean::Pacific, u'P', "Pacific"},
                      {"PreferredIndianMenu", Ocean::Indian, u'I', "Indian"},
                      {"PreferredWestMenu", Ocean::West, u'W', "West"},
                      {"PreferredNoneMenu", Ocean::None, u'N', "None"}};

// Versions of the land-mobile terminal that have no alert settings.
const int VersionsWithoutAlertSettings[] = {143, 151, 212, 220, -12};
}

MainMenus::MainMenus(Services services, QMainWindow *window) : QObject(window), m_services(services), m_window(window)
{
    // Build comes first, as the steps after it look their items up by name and use them without a
    // null test. ConnectProtected must be done before anyone calls SetHandler, which asks
    // m_protected how to wire an item.
    Build();
    ConnectCommands();
    ConnectProtected();
    ConnectDebugAndTest();
    CheckOnlyPreferred();
    connect(&services.gate, &ConfigPasswordGate::PasswordAsked, this, &MainMenus::AskPassword);
    // The code pages are a matter of the Russian interface, with or without a transceiver.
    ShowCodePageMenu();
    connect(&services.texts, &Localisation::LanguageChanged, this, &MainMenus::ShowCodePageMenu);
}

void MainMenus::ShowCodePageMenu()
{
    SetVisible("mnuSelectCodePage", m_services.texts.Language() == Localisation::Russian);
}

MainMenus::~MainMenus() = default;

void MainMenus::Build()
{
    // The menus open above the current row, one for each depth. Cutting the list to row.depth
    // makes its last entry the row's parent: after depths 0, 1, 2 a row of depth 1 leaves only the
    // top menu. So depth may grow by one at most from row to row, and a row of depth 0 must have a
    // deeper one after it.
    QList<QMenu *> parents;
    const QList<MenuRow> &tree = MainMenuTree();
    for (qsizetype i = 0; i < tree.size(); ++i) {
        const MenuRow &row = tree[i];
        parents.resize(row.depth);
        // The table does not mark submenus: a row is one when the next row lies deeper.
        const bool submenu = i + 1 < tree.size() && tree[i + 1].depth > row.depth;
        QAction *action = nullptr;
        if (!row.name) {
            action = parents.last()->addSeparator();
        } else if (submenu) {
            QMenu *menu = row.depth == 0 ? m_window->menuBar()->addMenu(QLatin1String(row.caption))
                                         : parents.last()->addMenu(QLatin1String(row.caption));
            menu->setObjectName(QLatin1String(row.name));
            action = menu->menuAction();
            parents.append(menu);
        } else {
            action = parents.last()->addAction(QLatin1String(row.caption));
            if (*row.shortcut)
                action->setShortcut(QKeySequence(QLatin1String(row.shortcut)));
        }
        if (row.name) {
            action->setObjectName(QLatin1String(row.name));
            m_items.insert(action->objectName(), action);
            // A submenu has work by itself, as it opens. Without this entry SetEnabled would keep
            // it disabled even with the link up.
            if (submenu)
                m_runnable.insert(action->objectName());
        }
        action->setVisible(!(row.flags & MenuRow::Hidden));
        action->setEnabled(!(row.flags & MenuRow::Disabled));
        action->setCheckable((row.flags & MenuRow::Checkable) != 0);
        // The whole mask is compared, so the item is checked only when all bits of Checked are
        // set.
        action->setChecked((row.flags & MenuRow::Checked) == MenuRow::Checked);
        // A separator's "-" is drawn as a line here, never as text.
        if (row.captionId && row.name)
            m_captions.append({action, row.captionId});
    }
    // Whatever the table says, an item that is no submenu starts disabled and waits for Connect,
    // SetHandler or ConnectProtected to give it work. For named items the table's Disabled flag
    // therefore lasts only on submenus.
    for (QAction *action : std::as_const(m_items)) {
        if (!action->menu())
            action->setEnabled(false);
    }
    SetCaptions();
}

void MainMenus::SetCaptions()
{
    for (const auto &[action, id] : std::as_const(m_captions)) {
        const QString text = m_services.texts.LoadResString(id);
        // A number without a text leaves the caption as it was, at first the one from the table.
        if (!text.isEmpty())
            action->setText(text);
    }
    emit CaptionsSet();
}

QAction *MainMenus::Item(const QString &name) const
{
    return m_items.value(name);
}

// For work known at construction. The name must be in the menu tree, as it is not tested here. The
// item is enabled at once, a link item too, until UpdateMenu sets it by the link.
void MainMenus::Connect(const char *name, std::function<void()> handler)
{
    QAction *action = m_items.value(QLatin1String(name));
    m_runnable.insert(action->objectName());
    action->setEnabled(true);
    connect(action, &QAction::triggered, this, std::move(handler));
}

void MainMenus::SetHandler(const QString &name, std::function<void()> handler)
{
    // A wrong name, a missing handler or a second handler for one item is a fault of the
    // wiring: it stops the program as it starts instead of leaving an item that does nothing
    // or the wrong thing.
    QAction *action = m_items.value(name);
    if (!action)
        throw std::logic_error("No menu item is named " + name.toStdString());
    if (!handler)
        throw std::logic_error("The menu item " + name.toStdString() + " is given no handler");
    if (m_handlers.contains(name))
        throw std::logic_error("The menu item " + name.toStdString() + " already has a handler");
    m_handlers.insert(name, std::move(handler));
    m_runnable.insert(name);
    // A link item that gets its handler while the link is down stays disabled; being in m_runnable
    // now, it is enabled by the next UpdateMenu(true).
    action->setEnabled(!IsLinkItem(name) || m_linkUp);
    // A protected item's click already goes to the gate through Protect. A second connection would
    // run the handler past the password, or twice.
    if (!m_protected.contains(name))
        connect(action, &QAction::triggered, this, [this, name] { RunHandler(name); });
}

// True for submenus, for items wired here and for those given a handler. A protected item whose
// window belongs to others counts only after SetHandler.
bool MainMenus::HasWork(const QString &name) const
{
    return m_runnable.contains(name);
}

bool MainMenus::IsLinkItem(const QString &name)
{
    return std::any_of(std::begin(LinkItems), std::end(LinkItems), [&](const char *item) { return name == QLatin1String(item); });
}

// Sets what a window item of ConnectProtected runs once the password was given; without it such an
// item falls back to its SetHandler handler. A later call for the same name replaces the earlier
// one.
void MainMenus::SetPasswordHandler(const QString &name, std::function<void()> handler)
{
    if (!m_protected.contains(name) || !handler)
        throw std::logic_error("The menu item " + name.toStdString() + " is not protected or is given no handler");
    m_passwordHandlers.insert(name, std::move(handler));
}

void MainMenus::RunHandler(const QString &name)
{
    // The handler is copied out of the table before it runs; an item without one does nothing.
    if (const auto handler = m_handlers.value(name))
        handler();
}

void MainMenus::ConnectCommands()
{
    // The lambdas capture the object behind this reference, not the local name, so they stay valid
    // after the method returns, as long as the commands object outlives the menu.
    LinkMenuCommands &commands = m_services.commands;
    Connect("LoginEastMenu", [&commands] { commands.Login(Ocean::East); });
    Connect("LoginPacificMenu", [&commands] { commands.Login(Ocean::Pacific); });
    Connect("LoginIndianMenu", [&commands] { commands.Login(Ocean::Indian); });
    Connect("LoginWestMenu", [&commands] { commands.Login(Ocean::West); });
    Connect("LogoutMenu", [&commands] { commands.Logout(); });
    Connect("ScanMenu", [&commands] { commands.ScanPreferredOcean(); });
    for (const auto &item : PreferredItems)
        SetPreferredOcean(item.name, int(item.ocean));
    Connect("LinktestMenu", [&commands] { commands.LinkTest(); });
    Connect("mnuAbortTransmission", [&commands] { commands.AbortTransmission(); });
    Connect("TransceiverStatusMenu", [&commands] { commands.TransceiverStatus(); });
}

void MainMenus::SetPreferredOcean(const char *name, int ocean)
{
    // A click on a checkable item flips its mark before this runs. When the command fails,
    // m_preferredOcean is unchanged and setting all the marks again undoes the flip.
    Connect(name, [this, name, ocean] {
        if (m_services.commands.SetPreferredOcean(Ocean(ocean)))
            m_preferredOcean = QLatin1String(name);
        // The check mark moves only when the transceiver was told.
        CheckOnlyPreferred();
    });
}

void MainMenus::CheckStoredPreferredOcean()
{
    const QString stored = m_services.settings.GetIniValue(QStringLiteral("[Preferred Ocean]"));
    // The default for a setting that is empty or matches no row. The comparison is exact: "West"
    // checks PreferredWestMenu, "west" leaves PreferredNoneMenu.
    m_preferredOcean = QStringLiteral("PreferredNoneMenu");
    for (const auto &item : PreferredItems) {
        if (stored == QLatin1String(item.stored))
            m_preferredOcean = QLatin1String(item.name);
    }
    CheckOnlyPreferred();
}

void MainMenus::CheckOnlyPreferred()
{
    // setChecked does not emit triggered, so moving the marks sends no command to the transceiver.
    for (const auto &item : PreferredItems)
        m_items.value(QLatin1String(item.name))->setChecked(m_preferredOcean == QLatin1String(item.name));
}

// Takes the ocean by its letter, u'P' for Pacific, and only moves the mark. An unknown letter, or
// a small one, changes nothing.
void MainMenus::CheckPreferredOcean(QChar letter)
{
    for (const auto &item : PreferredItems) {
        if (item.letter == letter) {
            m_preferredOcean = QLatin1String(item.name);
            CheckOnlyPreferred();
        }
    }
}

void MainMenus::ConnectProtected()
{
    LinkMenuCommands &commands = m_services.commands;
    // The windows of these belong to others: without their window the item stays disabled.
    const struct
    {
        const char *name;
        Action action;
    } windowItems[] = {{"ConfigEGCMenu", Action::EgcConfiguration}, {"RoutingMenu", Action::Routing},
                       {"DNIDMenu", Action::DnidList},       {"EMailServicesMenu", Action::ServiceProviders},
                       {"DNID", Action::PositionReporting}};
    for (const auto &item : windowItems) {
        const QString name = QLatin1String(item.name);
        // Both paths look their handler up at the click, not here, because SetHandler and
        // SetPasswordHandler can only be called after the constructor has finished.
        Protect(item.name, int(item.action), [this, name] { RunHandler(name); }, [this, name] {
            if (const auto handler = m_passwordHandlers.value(name))
                handler();
            else
                RunHandler(name);
        });
    }
    // Only the direct path asks whether a transceiver is connected; the path after the password
    // goes straight to the handler.
    Protect("ENIDMenu", int(Action::EnidList),
            [this] {
                if (m_services.session.MesConnected()) {
                    RunHandler(QStringLiteral("ENIDMenu"));
                    return;
                }
                // Opened without waiting, as the program's other notices are.
                const Localisation &texts = m_services.texts;
                auto *box = new QMessageBox(QMessageBox::Critical, texts.LoadResString(InformationTitle),
                                            texts.LoadResString(NoTransceiver), QMessageBox::Ok, m_window);
                box->setObjectName(QStringLiteral("NoLinkBox"));
                box->setAttribute(Qt::WA_DeleteOnClose);
                box->open();
            },
            [this] { RunHandler(QStringLiteral("ENIDMenu")); });
    Protect("TerminalModeMenu", int(Action::TerminalMode), [&commands] { commands.EnterTerminalModeDirect(); },
            [&commands] { commands.EnterTerminalMode(); });
    // Protect does not mark an item as runnable. This one has its work here and needs no
    // SetHandler, so it is entered by hand; otherwise UpdateMenu would never enable it.
    m_runnable.insert(QStringLiteral("TerminalModeMenu"));
    Protect("mobileNoMenu", int(Action::MobileNumber), [this] { ShowMobileNumberWindow(); },
            [this] { ShowMobileNumberWindow(); });
    m_runnable.insert(QStringLiteral("mobileNoMenu"));
    // Build disabled these two. They can be used from the start, until the first UpdateMenu sets
    // them by the link.
    for (const QString &name : {QStringLiteral("TerminalModeMenu"), QStringLiteral("mobileNoMenu")})
        m_items.value(name)->setEnabled(true);
    // This action has no menu item of its own: OpenDebugMenus takes it to the gate.
    m_services.gate.SetAction(Action::DebugMenus, [this] { ShowDebugMenus(); });
}

// Puts the gate between an item and its work: the gate keeps afterPassword from now on and is
// handed directPath at each click. The item itself stays disabled here, and its name in
// m_protected keeps SetHandler from adding a connection of its own.
void MainMenus::Protect(const char *name, int action, std::function<void()> directPath, std::function<void()> afterPassword)
{
    m_protected.insert(QLatin1String(name));
    m_services.gate.SetAction(Action(action), std::move(afterPassword));
    connect(m_items.value(QLatin1String(name)), &QAction::triggered, this,
            [this, action, directPath = std::move(directPath)] { m_services.gate.Open(Action(action), directPath); });
}

void MainMenus::ConnectDebugAndTest()
{
    LinkMenuCommands &commands = m_services.commands;
    Connect("OnMenu", [this] { SetDebugMode(true); });
    Connect("OffMenu", [this] { SetDebugMode(false); });
    const struct
    {
        const char *name;
        int type;
    } terminalTypes[] = {{"mnuChangeTo6450L", 1}, {"mnuChangeTo6450M", 2}, {"mnuChangeTo6450D", 5}, {"mnuChangeTo6450SSA", 4}};
    // The type is captured by value, as the table is local and gone by the time the item is
    // clicked. The same holds for the codes below.
    for (const auto &item : terminalTypes)
        Connect(item.name, [&commands, type = item.type] { commands.ChangeTerminalType(type); });
    const struct
    {
        const char *name;
        int code;
    } egcs[] = {{"mnuRxEGCRoutine", 200}, {"mnuRxEGCSafety", 400}, {"mnuRxEGCUrgency", 4}, {"mnuRxEGCDistress", 100}};
    for (const auto &item : egcs)
        Connect(item.name, [&commands, code = item.code] { commands.SimulateEgc(code); });
    Connect("mnuSimInMsg6450", [&commands] { commands.SimulateIncomingMessage(2); });
    Connect("mnuSimInDistMsg6450", [&commands] { commands.SimulateIncomingMessage(10); });
    Connect("mnuSimDistressInfos", [&commands] { commands.SimulateDistressInfos(); });
    for (const SimulatedReports::Report &report : SimulatedReports::All()) {
        // QLatin1String only points at the name's characters, so the names of the reports must
        // last as long as the menu.
        Connect(report.name, [this, name = QLatin1String(report.name)] {
            SimulatedReports::Feed(name, m_services.format, m_services.info);
        });
    }
    Connect("mnuSendCommand", [this] {
        // This window stays open beside the main one and deletes itself on closing, hence the
        // heap. SimInfoForm below runs in exec, which returns only when it is closed, so it can
        // live on the stack.
        auto *form = new CommandForm(m_services.sender, m_window);
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
    });
    Connect("mnuGetInfo6450", [this] {
        SimInfoForm form(m_services.sender, m_window);
        form.exec();
    });
}

// The two items are set as a pair, so exactly one shows the mark, whichever was clicked and even
// if it was on already.
void MainMenus::SetDebugMode(bool on)
{
    m_items.value(QStringLiteral("OnMenu"))->setChecked(on);
    m_items.value(QStringLiteral("OffMenu"))->setChecked(!on);
    emit DebugModeChanged(on);
}

void MainMenus::OpenDebugMenus()
{
    m_services.gate.Open(Action::DebugMenus, [this] { ShowDebugMenus(); });
}

void MainMenus::ShowDebugMenus()
{
    // Remembered because UpdateMenu sets the visibility of both menus again at each call and would
    // otherwise hide them.
    m_debugMenusOpen = true;
    SetVisible("mnuDebug", true);
    SetVisible("mnuTest", true);
}

void MainMenus::ShowMobileNumberWindow()
{
    // An open window is raised again instead of doubled. As the form deletes itself on closing,
    // m_mobileNumber has to be null by the next click for a new one to be made.
    if (!m_mobileNumber) {
        m_mobileNumber = new MobileNoChangeForm(m_services.commands, m_services.session, m_services.texts, m_window);
        m_mobileNumber->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_mobileNumber->show();
    m_mobileNumber->raise();
    // Modeless, but ready for typing: without this no window manager hands it the keyboard.
    m_mobileNumber->activateWindow();
}

MobileNoChangeForm *MainMenus::MobileNumberWindow() const
{
    return m_mobileNumber;
}

VerifyConfigPasswordForm *MainMenus::PasswordWindow() const
{
    return m_password;
}

void MainMenus::AskPassword()
{
    // A second request while the window is open asks in the same window; the pointer follows the
    // same rule as m_mobileNumber.
    if (!m_password) {
        m_password = new VerifyConfigPasswordForm(m_services.gate, m_services.texts, m_window);
        m_password->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_password->Ask();
}

void MainMenus::UpdateMenu(bool enabled)
{
    // Kept for SetHandler, so that an item wired later starts in the state the link has now.
    m_linkUp = enabled;
    for (const char *name : LinkItems)
        SetEnabled(name, enabled);
    const CSession &session = m_services.session;
    // Both distress items need such a terminal and the link: with mobile type 5 they show while it
    // is up and hide when it goes down.
    const bool distressClass = session.MobileType() == 5 || session.IsSolasDistressTerminal();
    SetVisible("DistressTestModeMenu", distressClass && enabled);
    SetVisible("DistressGeneratorMenu", distressClass && enabled);
    SetVisible("mnuDebug", m_debugMenusOpen);
    SetVisible("mnuTest", m_debugMenusOpen);
    emit MenuUpdated(enabled);
}

void MainMenus::UpdateModelDependentControls()
{
    const CSession &session = m_services.session;
    const int type = session.MobileType();
    // Type 4 shows the alert settings whatever its version. Type 1 shows them unless its version
    // is listed: 143 hides them, 144 shows them. Other types have none.
    bool alertSettings = type == 4;
    if (type == 1) {
        alertSettings = std::none_of(std::begin(VersionsWithoutAlertSettings), std::end(VersionsWithoutAlertSettings),
                                     [&](int version) { return version == session.SwVerInt(); });
    }
    SetVisible("LMAlertSetting", alertSettings);
    // Hidden only when the SOLAS type is 1 and the mobile type is not 5; any other pair shows it.
    SetVisible("DistressMenu", !(session.SolasType() == 1 && type != 5));
    ShowCodePageMenu();
}

void MainMenus::SetEnabled(const char *name, bool enabled)
{
    const QString item = QLatin1String(name);
    // Asking for enabled is not enough: an item without work stays disabled with the link up, so
    // no click leads nowhere. Disabling works for all items.
    m_items.value(item)->setEnabled(enabled && m_runnable.contains(item));
}

void MainMenus::SetVisible(const char *name, bool visible)
{
    m_items.value(QLatin1String(name))->setVisible(visible);
}
