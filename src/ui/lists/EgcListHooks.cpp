#include "EgcListHooks.h"

#include "MainLists.h"

bool EgcListHooks::EgcListShown() const
{
    return m_lists.EgcListBuilt();
}

void EgcListHooks::AddEgcRow(const EgcListRow &row)
{
    m_lists.AddEgcRow(row);
}

void EgcListHooks::ReloadEgcList()
{
    m_lists.ReloadEgcList();
}
