/*
 * Builds the main window's menu bar as one flat list of rows, in which nesting is told only by the
 * order of the rows and their depth. BuildTree joins blocks written out by hand with three runs
 * made in loops: the function-key items, the form entries and one item for each simulated report.
 * MainMenuTree calls it once, at the first request, and returns the same list from then on. The
 * rows hold bare character pointers, so their text has to outlive the list: literals do by
 * themselves, and ArrayName stores the names it makes.
 */
#include "MenuTree.h"

#include "menu/SimulatedReports.h"

#include <QByteArray>
#include <deque>

namespace
{
// The rows run from mnuForm(0) to mnuForm(63). They are all made at the start, so a form entry is
// an existing row that is shown, not one added later.
constexpr int FormEntries = 64;
// Each key takes one caption number counted up from 1402, so a larger value here also takes the
// numbers after 1409 into use.
constexpr int FunctionKeys = 8;

// The names of the items of a control array ("mnuF(0)"); a deque keeps them where they are.
const char *ArrayName(const char *array, int index)
{
    // Static, because a row keeps only the pointer and not the text. The deque is first made while
    // BuildTree runs, so it is complete before the tree is and is destroyed after it.
    static std::deque<QByteArray> names;
    // "mnuF" with 3 gives "mnuF(3)". Each call stores a new entry, also for a name made before, so
    // it is meant to be called once per row.
    names.push_back(QByteArray(array) + '(' + QByteArray::number(index) + ')');
    // The pointer stays good as long as the entry is neither changed nor removed, and nothing here
    // does either.
    return names.back().constData();
}

// A row belongs to the nearest row above it with a smaller depth: InsertPosition (2) lies under
// mnuInsert (1), which lies under Edit (0). Moving or inserting a row can therefore change the
// parent of the rows after it. Each block before a loop ends where the loop's rows have to be
// attached.
QList<MenuRow> BuildTree()
{
    using F = MenuRow;
    // A single & marks the access key and && shows a plain ampersand, as in "&UTC date && time".
    // Separators are known by their null name, not by their caption number, which is 1982 for some
    // and 0 for others. This block stops inside the mnuFunctionKeyS submenu so that the function
    // keys can follow.
    QList<MenuRow> rows{
        {0, "FileMenu", 1977, "&File", "", F::Plain},
        {1, "mnuNewMsg", 1978, "&New", "", F::Plain},
        {1, "mnuOpenMsg", 1979, "&Open...", "", F::Plain},
        {1, "mnuSaveMsg", 1980, "&Save...", "", F::Plain},
        {1, "mnuMergeMsg", 1981, "&Merge...", "", F::Plain},
        {1, nullptr, 1982, "-", "", F::Plain},
        {1, "mnuPrintEditor", 1983, "&Print Editor...", "", F::Plain},
        {1, nullptr, 1982, "-", "", F::Plain},
        {1, "mnuExit", 1984, "E&xit", "", F::Plain},

        {0, "Edit", 1985, "&Edit", "", F::Plain},
        {1, "mnuCut", 1986, "Cut", "", F::Plain},
        {1, "mnuCopy", 1987, "Copy", "", F::Plain},
        {1, "mnuPaste", 1988, "Paste", "", F::Plain},
        {1, nullptr, 0, "-", "", F::Plain},
        {1, "mnuMsgTextSize", 2853, "Text size", "", F::Plain},
        {2, "mnuMsgTextSizeInc", 2854, " +", "Ctrl+F2", F::Plain},
        {2, "mnuMsgTextSizeDec", 2855, " -", "Ctrl+F1", F::Plain},
        {1, "mnuInsert", 1989, "Insert", "", F::Plain},
        {2, "InsertPosition", 1990, "&position", "Ctrl+P", F::Plain},
        {2, "mnuInsertSpeedCourse", 1991, "speed and &course", "Ctrl+E", F::Plain},
        {2, "InsertSignature", 1992, "&signature", "Ctrl+S", F::Plain},
        {2, "insertmobilenumber", 1993, "&mobile number", "Ctrl+M", F::Plain},
        {2, "Insertutcdatetime", 1994, "&UTC date && time", "Ctrl+U", F::Plain},
        {2, "InsertLocalDateTime", 1995, "&local date && time", "Ctrl+L", F::Plain},
        {2, "mnuInsertVesselName", 1996, "vessel name", "Ctrl+N", F::Plain},
        {2, "mnuInsertVesselData", 1997, "vessel data", "", F::Plain},
        {1, nullptr, 1982, "-", "", F::Plain},
        {1, "DefineSignature", 1998, "&Define signature", "", F::Plain},
        {1, "mnuVesselData", 1999, "Enter &vessel data", "", F::Plain},

        {0, "mnuView", 2000, "&View", "", F::Plain},
        {1, "mnuViewEditor", 2001, "E&ditor", "", F::Plain},
        {1, "mnuViewDistressEditor", 2002, "&Distress Message Editor", "", F::Hidden},
        {1, "InboxMenu", 2003, "&Inbox", "", F::Plain},
        {1, "SentItemsMenu", 2004, "&Outbox", "", F::Plain},
        {1, "EgcMenu", 2005, "&EGC", "", F::Plain},
        {1, "mnuInfoLog", 2006, "Info &Log", "", F::Plain},
        {1, nullptr, 0, "-", "", F::Plain},
        {1, "TransceiverStatusMenu", 2007, "&Transceiver status", "Ctrl+T", F::Plain},
        {1, "GPSStatusMenu", 2008, "&GPS status", "Ctrl+G", F::Plain},
        {1, "PositionInfoMenu", 2009, "&Position info", "", F::Plain},
        {1, "TerminalModeMenu", 2010, "&Terminal Mode", "", F::Plain},
        {1, nullptr, 0, "-", "", F::Plain},
        {1, "mnuCompactMode", 2011, "&Compact Mode", "", F::Checkable},

        {0, "SendMenu", 2012, "&Messaging", "", F::Plain},
        {1, "mnuNewMessage", 2013, "New message", "", F::Plain},
        {1, "mnuContacts", 2014, "Contacts/Address book", "", F::Plain},
        {1, "mnuFunctionKeyS", 2015, "Default messages", "", F::Plain},
        {2, "mnuFunctionKeySetup", 1401, "Set up function keys...", "Ctrl+F", F::Plain},
    };
    // Key 0 becomes mnuF(0) with caption 1402 and key 7 becomes mnuF(7) with caption 1409. Depth 2
    // puts them beside mnuFunctionKeySetup. Their built-in caption is empty, so the text has to
    // come from the caption number.
    for (int key = 0; key < FunctionKeys; ++key)
        rows.append({2, ArrayName("mnuF", key), 1402 + key, "", "", F::Plain});
    // The first row's depth of 1 ends the function-key submenu and returns to SendMenu. Captions
    // 2049 to 2052 are used twice, for the login items and for the preferred oceans, so only the
    // name tells such items apart. The preferred oceans can be checked but none is checked here;
    // MainMenus keeps that choice. mnuForms has to stay the last row, since the form entries
    // attach to it.
    rows.append({
        {1, "DNID", 2017, "&Position reporting...", "", F::Plain},
        {1, nullptr, 0, "-", "", F::Plain},
        {1, "SendMessage", 2020, "&Send message", "", F::Plain},

        {0, "DistressMenu", 2021, "&Distress", "", F::Plain},
        {1, "DistressGeneratorMenu", 2022, "&Distress Alert setup...", "Ctrl+D", F::Plain},
        {1, "mnuLatestDistress", 2023, "&Reset alarm / latest distress info...", "", F::Plain},
        {1, "DistressTestModeMenu", 2024, "Distress Test M&ode", "", F::Plain},
        {1, "mnuTestSound", 1503, "Test Brevanto sound...", "", F::Plain},

        {0, "ConfigMenu", 2025, "&Setup", "", F::Plain},
        {1, "SetDefaultISPMenu", 2027, "&Default ISP...", "", F::Plain},
        {1, "SetDefaultLESMenu", 2026, "Default L&ES...", "", F::Plain},
        {1, nullptr, 0, "-", "", F::Plain},
        {1, "ConfigEGCMenu", 2028, "&EGCs...", "", F::Plain},
        {1, "DNIDMenu", 2029, "&DNIDs...", "", F::Plain},
        {1, "ENIDMenu", 2030, "ENIDs...", "", F::Plain},
        // Shown: the EGC folder warning sends the crew to it.
        {1, "RoutingMenu", 2031, "&Routing...", "Ctrl+R", F::Plain},
        {1, "LMAlertSetting", 2032, "Landmobile Alert settings...", "", F::Plain},
        {1, "LESMenu", 2033, "&Land Earth Stations (LES)...", "", F::Plain},
        {1, "EMailServicesMenu", 2034, "&Inmarsat Service Providers (ISP)...", "", F::Plain},
        {1, nullptr, 0, "-", "", F::Plain},
        {1, "mobileNoMenu", 2035, "&Mobile number (IMN)...", "", F::Plain},
        {1, "SetPcTimeMenu", 3050, "Set PC t&ime...", "", F::Plain},
        {1, nullptr, 1982, "-", "", F::Plain},
        {1, "PasswordMenu", 2042, "Pass&words", "", F::Plain},
        {2, "TransmitPasswordMenu", 2043, "&Transmit password...", "", F::Plain},
        {2, "ConfigPasswordMenu", 2044, "&Config password...", "", F::Plain},
        {2, "mnuRemoteConfigPassword", 2045, "&Remote Config password...", "", F::Plain},
        {1, "mnuLanguage", 2857, "Language...", "", F::Plain},
        {1, "mnuSelectCodePage", 3014, "Select Code Page", "", F::Hidden},
        {2, "mnuWindows1251Cyrillic", 3015, "Windows 1251 Cyrillic", "", F::Checkable},
        {2, "mnuDos866Cyrillic", 3016, "IBM/DOS 866 Cyrillic", "", F::Checkable},
        {1, "CommSettings", 2046, "Communication setup...", "", F::Plain},
        {1, "mnuSettings", 1716, "Settings...", "", F::Plain},

        {0, "OptionsMenu", 2047, "&Actions", "", F::Plain},
        {1, "LoginMenu", 2048, "&Login", "", F::Plain},
        {2, "LoginEastMenu", 2049, "[581] &East Atlantic (AOR-E)", "", F::Plain},
        {2, "LoginPacificMenu", 2050, "[582] &Pacific (POR)", "", F::Plain},
        {2, "LoginIndianMenu", 2051, "[583] &Indian (IOR)", "", F::Plain},
        {2, "LoginWestMenu", 2052, "[584] &West Atlantic (AOR-W)", "", F::Plain},
        {1, "LogoutMenu", 2053, "Log&out", "", F::Plain},
        {1, "mnuPreferredOcean", 2054, "Preferred ocean", "", F::Plain},
        {2, "ScanMenu", 2055, "&Scan Preferred ocean", "", F::Plain},
        {2, "SetPreferredOceanMenu", 2056, "Set &Preferred ocean", "", F::Plain},
        {3, "PreferredEastMenu", 2049, "[581] &East Atlantic (AOR-E)", "", F::Checkable},
        {3, "PreferredPacificMenu", 2050, "[582] &Pacific (POR)", "", F::Checkable},
        {3, "PreferredIndianMenu", 2051, "[583] &Indian (IOR)", "", F::Checkable},
        {3, "PreferredWestMenu", 2052, "[584] &West Atlantic (AOR-W)", "", F::Checkable},
        {3, "PreferredNoneMenu", 2057, "&None", "", F::Checkable},
        {1, "LinktestMenu", 2058, "L&ink test...", "", F::Plain},
        {1, "mnuAbortTransmission", 2946, "Abort Transmission", "", F::Plain},

        {0, "mnuForms", 2059, "Fo&rms", "", F::Plain},
    });
    // Entry 0 is visible but disabled, so a menu without forms shows one grey "Empty" line.
    // Entries 1 to 63 are hidden but do not carry the Disabled flag.
    for (int form = 0; form < FormEntries; ++form)
        rows.append({1, ArrayName("mnuForm", form), 2060, "Empty", "", form == 0 ? F::Disabled : F::Hidden});
    // Only the top rows mnuDebug and mnuTest are hidden; the rows under them are not, so showing
    // the two menus is enough to reach their contents. OffMenu starts with the check mark and
    // OnMenu without, as Checked includes Checkable (8 | 4 = 12). mnuSimInfoBrev comes last
    // because the reports go under it.
    rows.append({
        {0, "HelpMenu", 8, "&Help", "", F::Plain},
        {1, "SystemInfoMenu", 2061, "System &info...", "", F::Plain},
        {1, "mnuAbout", 2064, "A&bout Brevanto...", "", F::Plain},

        {0, "mnuDebug", 0, "&Debug", "", F::Hidden},
        {1, "DebugMenu", 0, "DebugMode", "", F::Plain},
        {2, "OnMenu", 2067, "On", "", F::Checkable},
        {2, "OffMenu", 2068, "Off", "", F::Checked},
        {1, "mnuChangeTo6450L", 0, "Change to Landmobile", "", F::Plain},
        {1, "mnuChangeTo6450M", 0, "Change to Maritime", "", F::Plain},
        {1, "mnuChangeTo6450D", 0, "Change to Non Solas Distress", "", F::Plain},
        {1, "mnuChangeTo6450SSA", 0, "Change to ShipSecurity", "", F::Plain},

        {0, "mnuTest", 0, "&Test", "", F::Hidden},
        {1, "mnuLogWindow", 0, "Log Window", "", F::Plain},
        {1, "mnuTestEGC", 0, "EGC", "", F::Plain},
        {2, "mnuRxEGCRoutine", 0, "Recieve Routine EGC", "", F::Plain},
        {2, "mnuRxEGCSafety", 0, "Recieve Safety EGC", "", F::Plain},
        {2, "mnuRxEGCUrgency", 0, "Recieve Urgency EGC", "", F::Plain},
        {2, "mnuRxEGCDistress", 0, "Recieve Distress EGC", "", F::Plain},
        {2, "mnuSimEgcRxError", 0, "Simulate EGC rx error", "", F::Checkable},
        {2, "mnuRepairEgcLog", 2083, "Repair EGC log", "", F::Plain},
        {1, "mnuSimMessage", 0, "Messages", "", F::Plain},
        {2, "mnuSimInMsg6450", 0, "Simulate incoming message", "", F::Plain},
        {2, "mnuSimInDistMsg6450", 0, "Simulate incoming distress message", "", F::Plain},
        {2, "mnuSimMsgRxError", 0, "Simulate message rx error", "", F::Checkable},
        {2, "mnuTestRxError", 0, "Test Rx error", "", F::Plain},
        {1, "mnuSimulateInfos", 0, "Infos / Errors", "", F::Plain},
        {2, "mnuSimInfoBrev", 0, "Simulate in Brevanto", "", F::Plain},
    });
    // One item per report, in the order of the report list and at depth 3, below mnuSimInfoBrev.
    // The row points to the report's own name and caption, so those must live as long as the tree.
    // Caption number 0 keeps the text the same in every language.
    for (const SimulatedReports::Report &report : SimulatedReports::All())
        rows.append({3, report.name, 0, report.caption, "", F::Plain});
    // Depth 2 leaves the report list and makes mnuDebugInfos a neighbour of mnuSimInfoBrev under
    // mnuSimulateInfos; mnuSendCommand at depth 1 goes back up to mnuTest.
    rows.append({
        {2, "mnuDebugInfos", 0, "Get Infos from 6450 by debug command", "", F::Plain},
        {3, "mnuGetInfo6450", 0, "Get info from 6450", "", F::Plain},
        {3, "mnuSimDistressInfos", 0, "Distress infos: 22,21,20,160,161,162,552,553,733,803", "", F::Plain},
        {1, "mnuSendCommand", 2117, "Send command", "", F::Plain},
    });
    return rows;
}
}

const QList<MenuRow> &MainMenuTree()
{
    // Built at the first call, and by one thread only even if several ask at once. The list is
    // constant afterwards, so callers may keep references to its rows.
    static const QList<MenuRow> tree = BuildTree();
    return tree;
}
