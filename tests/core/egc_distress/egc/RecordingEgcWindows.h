/*
 * Test double for the EGC windows: a test sets whether the list counts as open, then reads which
 * rows, alarms, reloads and menu updates were asked for.
 */
#pragma once

#include "egc/IEgcWindows.h"

#include <QList>

// What storing asked of the EGC windows, in order.
struct RecordingEgcWindows final : IEgcWindows
{
    bool listShown = false;
    QList<EgcEntry> rows;
    int alarms = 0;
    int reloads = 0;
    int formsMenuUpdates = 0;

    bool EgcListShown() const override { return listShown; }
    void AddEgcRow(const EgcEntry &entry) override { rows.append(entry); }
    void ReloadEgcList() override { ++reloads; }
    void RaiseEgcAlarm() override { ++alarms; }
    void UpdateElectronicFormsMenu() override { ++formsMenuUpdates; }
};
