#pragma once

#include "egc/IEgcWindows.h"

class MainLists;

// What the EGC store asks of the windows, with the EGC list answered by the main window's
// lists and everything else by the windows given.
class EgcListHooks final : public IEgcWindows
{
public:
    EgcListHooks(MainLists &lists, IEgcWindows &others) : m_lists(lists), m_others(others) {}

    // The list lives as long as the main window: once built, it takes every new EGC, shown
    // or not.
    bool EgcListShown() const override;
    void AddEgcRow(const EgcEntry &entry) override;
    void ReloadEgcList() override;
    void RaiseEgcAlarm() override { m_others.RaiseEgcAlarm(); }
    void UpdateElectronicFormsMenu() override { m_others.UpdateElectronicFormsMenu(); }

private:
    MainLists &m_lists;
    IEgcWindows &m_others;
};
