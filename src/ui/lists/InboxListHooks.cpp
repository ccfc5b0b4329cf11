/*
 * Hands the two inbox list requests to the main window's lists.
 */
#include "InboxListHooks.h"

#include "MainLists.h"

bool InboxListHooks::InboxListShown() const
{
    return m_lists.InboxListBuilt();
}

void InboxListHooks::AddInboxRow(const InboxEntry &entry)
{
    m_lists.AddInboxRow(entry);
}
