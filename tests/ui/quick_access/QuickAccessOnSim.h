#pragma once

#include "quick_access/QuickAccessWindows.h"

#include "ui/compose/ComposeOnSim.h"

#include "hotlist/cHotList.h"

// The real main window with its compose commands, default messages, distress editor and
// hot list, on the program started on the simulated transceiver and ready to send.
struct QuickAccessOnSim
{
    QuickAccessOnSim()
    {
        if (!s.ready)
            return;
        s.Root().Settings().SetIniValue(QStringLiteral("[Default LES West]"), QStringLiteral("002"), true);
        ready = true;
        quick->LoadHotList();
        window.show();
        s.rig.sim.ClearCommandLog();
    }

    MainWindowOptions Options()
    {
        MainWindowOptions options = TestWindowOptions(s.Root(), platformDialogs);
        options.addressWindows = &addressWindows;
        return options;
    }

    QLineEdit *Field(const char *name) { return window.findChild<QLineEdit *>(QLatin1String(name)); }
    QPlainTextEdit *Editor() { return window.findChild<QPlainTextEdit *>(QStringLiteral("Editor")); }
    QString MenuText(const char *item) { return window.Menus().Item(QLatin1String(item))->text(); }
    QList<RecordingPrompt::Shown> &Shown() { return s.rig.t.prompt.shown; }
    std::deque<PromptAnswer> &Answers() { return s.rig.t.prompt.answers; }
    // The hot list as (item, submenu, hits).
    QList<std::tuple<int, int, int>> HotList()
    {
        QList<std::tuple<int, int, int>> items;
        for (const HotListItem &item : s.Root().HotList().GetItems())
            items.append({item.MenuId, item.ParentMenuId, item.Hits});
        return items;
    }

    SendingOnSim s;
    bool ready = false;
    ScriptedAddressWindows addressWindows;
    ScriptedDialogs platformDialogs;
    MainWindowAssembly program{s.Root(), Options()};
    MainForm &window = program.Window();
    ComposeWindows *compose = &program.Compose();
    QuickAccessWindows *quick = &program.QuickAccess();
};
