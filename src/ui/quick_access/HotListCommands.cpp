/*
 * Answers two questions from one table: which menu item runs a command, and which menu items have
 * their use counted when they are triggered. HotListPopup triggers the item found by MenuItem, and
 * QuickAccessWindows connects the counting to the items of CountedAtTheMenu, so a choice in the
 * pop-up and one in the menu are counted by the same signal. The electronic forms have no rows;
 * their names are worked out from their numbers.
 */
#include "HotListCommands.h"

#include <QList>

namespace HotListCommands
{
namespace
{
constexpr int FormIds = 64;
constexpr int Login = 2048;
constexpr int SetPreferredOcean = 2056;

struct Row
{
    int itemId;
    int parentId;   // -1: any
    // Must be the name MainMenus knows the item by. It is empty for the in-harbour button, which
    // HotListPopup clicks itself.
    const char *menuItem;
    // Rows marked true name a definite submenu, not -1, because that id is passed on with the
    // counted use. Marking a command that already counts in its handler would count one choice
    // twice.
    bool countedAtTheMenu;
};

// In the order of the main window's dispatch: the first row of an id wins, except that the
// submenu tells the Login and the Set-preferred-ocean items apart.
const Row Rows[] = {
    {1914, -1, "", false},   // the in-harbour button, which counts its own use
    {1979, -1, "mnuOpenMsg", false},
    {1981, -1, "mnuMergeMsg", false},
    {1980, -1, "mnuSaveMsg", false},
    {2013, -1, "mnuNewMessage", false},
    {1983, -1, "mnuPrintEditor", false},
    {1990, -1, "InsertPosition", false},
    {1991, -1, "mnuInsertSpeedCourse", false},
    {1992, -1, "InsertSignature", false},
    {1993, -1, "insertmobilenumber", false},
    {1994, -1, "Insertutcdatetime", false},
    {1995, -1, "InsertLocalDateTime", false},
    {1996, -1, "mnuInsertVesselName", false},
    {1997, -1, "mnuInsertVesselData", false},
    {1999, 0, "mnuVesselData", true},
    {1998, 0, "DefineSignature", true},
    {986, -1, "mnuCut", false},
    {987, -1, "mnuCopy", false},
    {988, -1, "mnuPaste", false},
    {1854, -1, "mnuMsgTextSizeInc", false},
    {1855, -1, "mnuMsgTextSizeDec", false},
    {2001, -1, "mnuViewEditor", false},
    {2002, -1, "mnuViewDistressEditor", false},
    {2003, -1, "InboxMenu", false},
    {2004, -1, "SentItemsMenu", false},
    {2005, -1, "EgcMenu", false},
    {2006, -1, "mnuInfoLog", false},
    {2011, -1, "mnuCompactMode", false},
    {2014, -1, "mnuContacts", false},
    {2020, -1, "SendMessage", false},
    {2015, 0, "mnuFunctionKeySetup", true},
    {2022, 0, "DistressGeneratorMenu", true},
    {2023, 0, "mnuLatestDistress", true},
    {2024, 0, "DistressTestModeMenu", true},
    {1503, 0, "mnuTestSound", true},
    {2009, 0, "PositionInfoMenu", true},
    {2049, SetPreferredOcean, "PreferredEastMenu", true},
    {2050, SetPreferredOcean, "PreferredPacificMenu", true},
    {2051, SetPreferredOcean, "PreferredIndianMenu", true},
    {2052, SetPreferredOcean, "PreferredWestMenu", true},
    {2049, Login, "LoginEastMenu", true},
    {2050, Login, "LoginPacificMenu", true},
    {2051, Login, "LoginIndianMenu", true},
    {2052, Login, "LoginWestMenu", true},
    {2053, 0, "LogoutMenu", true},
    {2055, 0, "ScanMenu", true},
    {2026, 0, "SetDefaultLESMenu", true},
    {2027, 0, "SetDefaultISPMenu", true},
    {2057, SetPreferredOcean, "PreferredNoneMenu", true},
    {2007, 0, "TransceiverStatusMenu", true},
    {2008, 0, "GPSStatusMenu", true},
    {2058, 0, "LinktestMenu", true},
    {2716, 0, "mnuSettings", true},
    {2028, 0, "ConfigEGCMenu", true},
    {2031, 0, "RoutingMenu", true},
    {2017, 0, "DNID", true},
    {2029, 0, "DNIDMenu", true},
    {2030, 0, "ENIDMenu", true},
    {2032, 0, "LMAlertSetting", true},
    {2043, 0, "TransmitPasswordMenu", true},
    {2044, 0, "ConfigPasswordMenu", true},
    {2045, 0, "mnuRemoteConfigPassword", true},
    {2010, 0, "TerminalModeMenu", true},
    {2033, 0, "LESMenu", true},
    {2034, 0, "EMailServicesMenu", true},
    {2035, 0, "mobileNoMenu", true},
    {2041, 0, "SetPcTimeMenu", true},
    {2046, 0, "CommSettings", true},
    {2064, 0, "mnuAbout", true},
    {2061, 0, "SystemInfoMenu", true},
};

// Item 2049 with submenu 2056 matches PreferredEastMenu and with 2048 LoginEastMenu; with submenu
// 0 it matches neither.
bool Matches(const Row &row, int itemId, int parentId)
{
    return row.itemId == itemId && (row.parentId == -1 || row.parentId == parentId);
}
}

QString MenuItem(int itemId, int parentId)
{
    // Form numbers skip the table whatever their submenu: 5 gives "mnuForm(5)". A negative id, or
    // one without a row, ends in the empty string.
    if (itemId >= 0 && itemId < FormIds)
        return QStringLiteral("mnuForm(%1)").arg(itemId);
    for (const Row &row : Rows)
        if (Matches(row, itemId, parentId))
            return QLatin1String(row.menuItem);
    return {};
}

const QList<MenuUse> &CountedAtTheMenu()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<MenuUse> uses = [] {
        QList<MenuUse> list;
        for (const Row &row : Rows)
            if (row.countedAtTheMenu)
                list.append({QLatin1String(row.menuItem), row.itemId, row.parentId});
        // All 64 numbers are listed whether or not such a form exists; QuickAccessWindows passes
        // over names without a menu item.
        for (int form = 0; form < FormIds; ++form)
            list.append({QStringLiteral("mnuForm(%1)").arg(form), form, 0});
        return list;
    }();
    return uses;
}
}
