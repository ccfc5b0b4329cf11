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
        AppRoot &root = s.Root();
        root.Settings().SetIniValue(QStringLiteral("[Default LES West]"), QStringLiteral("002"), true);
        ready = true;
        compose = std::make_unique<ComposeWindows>(
            ComposeWindows::Services{
                {root.Engine().Session(), root.Book(), &addressWindows, root.Prompt(), root.Texts()},
                {root.Engine().Session(), root.Texts(), root.Settings(), root.User(), root.State().Folders, root.Prompt(),
                 dialogs, root.Commands(), root.Engine().Waits(), root.Engine().Replies(), root.Clock(), CountUse(), {}},
                {root.Engine().MobileStatus(), root.Configuration(), root.Settings(), root.Passwords(), CountUse(),
                 {root.Sending(), root.Engine().Session(), root.User(), root.Texts(), root.Prompt(), root.Messages().Printer(),
                  root.State().Folders.DraftsDir, {}}}},
            window);
        compose->SetMenuHandlers(window.Menus());
        quick = new QuickAccessWindows({root.HotList(), root.Engine().Session(), root.Texts(), root.Prompt(),
                                        root.Configuration().DataPath(), compose->Editor(),
                                        [this](bool editable) { compose->EnableEditorGUI(editable); }},
                                       window);
        quick->SetMenuHandlers(window.Menus());
        quick->LoadHotList();
        window.show();
        s.rig.sim.ClearCommandLog();
    }

    std::function<void(int, int)> CountUse()
    {
        return [this](int item, int parent) { s.Root().HotList().add(item, parent); };
    }
    MainForm::Services WindowServices()
    {
        MainForm::Services services = ServicesOf(s.Root());
        services.hooks.send = [this] {
            if (compose)
                compose->SendMessage_Click();
        };
        services.hooks.enableEditorGui = [this](bool editable) {
            if (compose)
                compose->EnableEditorGUI(editable);
        };
        services.hooks.countUse = CountUse();
        services.hooks.distressEditor = [this] { quick->DistressEditorButton_Click(); };
        services.hooks.showHotList = [this] { quick->ShowHotList(); };
        services.hooks.functionKey = [this](int n) { quick->Defaults().LoadDefaultMessage(n); };
        return services;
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
    CommonDialogs dialogs{platformDialogs, s.Root().Saved(), s.Root().Engine().Printer(), s.Root().User(), s.Root().Texts(),
                          s.Root().ErrorQueue()};
    MainForm window{WindowServices()};
    std::unique_ptr<ComposeWindows> compose;
    QuickAccessWindows *quick = nullptr;
};
