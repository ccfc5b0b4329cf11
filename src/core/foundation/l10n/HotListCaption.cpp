/*
 * Joins texts looked up by number; a parentTextId of 0 or less means no parent.
 */
#include "HotListCaption.h"

#include "Localisation.h"

QString HotListCaption(const Localisation &texts, int menuTextId, int parentTextId)
{
    if (parentTextId >= 1)
        return texts.LoadResString(parentTextId) + QStringLiteral(" -> ") + texts.LoadResString(menuTextId);
    return texts.LoadResString(menuTextId);
}
