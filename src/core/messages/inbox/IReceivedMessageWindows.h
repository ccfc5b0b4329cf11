#pragma once

#include "InboxEntry.h"

#include <QString>

// What storing a received message asks of the windows.
class IReceivedMessageWindows
{
public:
    virtual ~IReceivedMessageWindows() = default;

    // Whether the main window's inbox list is there to take a new row.
    virtual bool InboxListShown() const = 0;
    // Puts the row in bold (unread) at the top of the list and keeps the selected row selected.
    virtual void AddInboxRow(const InboxEntry &entry) = 0;
    // The alarm window for an urgent (2) or distress (3) message, flashing and sounding with
    // caption as its headline until the operator acknowledges it.
    virtual void RaisePriorityAlarm(int priority, const QString &caption) = 0;
    // The "new messages" icon in the notification area.
    virtual void ShowNewMessageIcon() = 0;
    // A remote-configuration packet may have replaced the electronic-form pages.
    virtual void UpdateElectronicFormsMenu() = 0;
};
