#pragma once

#include "EgcEntry.h"

// What the EGC store asks of the windows.
class IEgcWindows
{
public:
    virtual ~IEgcWindows() = default;

    // Whether the main window's EGC list is there to take a new row.
    virtual bool EgcListShown() const = 0;
    // Puts the row in bold (unread) at the top of the list and keeps the selected row selected.
    virtual void AddEgcRow(const EgcEntry &entry) = 0;
    // Loads the list again from the index, after lines were removed or changed.
    virtual void ReloadEgcList() = 0;
    // The EGC alarm for an urgent or distress broadcast, until the operator acknowledges it.
    virtual void RaiseEgcAlarm() = 0;
    // A remote-configuration packet may have replaced the electronic-form pages.
    virtual void UpdateElectronicFormsMenu() = 0;
};
