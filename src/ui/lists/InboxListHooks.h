#pragma once

#include "inbox/IReceivedMessageWindows.h"

class MainLists;

// What storing a received message asks of the windows, with the inbox list answered by the
// main window's lists and everything else by the windows given.
class InboxListHooks final : public IReceivedMessageWindows
{
public:
    InboxListHooks(MainLists &lists, IReceivedMessageWindows &others) : m_lists(lists), m_others(others) {}

    // The list lives as long as the main window: once built, it takes every new message,
    // shown or not.
    bool InboxListShown() const override;
    void AddInboxRow(const InboxEntry &entry) override;
    void RaisePriorityAlarm(int priority, const QString &caption) override { m_others.RaisePriorityAlarm(priority, caption); }
    void ShowNewMessageIcon() override { m_others.ShowNewMessageIcon(); }
    void UpdateElectronicFormsMenu() override { m_others.UpdateElectronicFormsMenu(); }

private:
    MainLists &m_lists;
    IReceivedMessageWindows &m_others;
};
