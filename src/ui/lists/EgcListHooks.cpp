/*
 * Passes the EGC store's three list requests straight on to the main window's lists.
 */
#include "EgcListHooks.h"

#include "MainLists.h"

bool EgcListHooks::EgcListShown() const
{
    return m_lists.EgcListBuilt();
}

void EgcListHooks::AddEgcRow(const EgcEntry &entry)
{
    m_lists.AddEgcRow(entry);
}

void EgcListHooks::ReloadEgcList()
{
    m_lists.ReloadEgcList();
}
