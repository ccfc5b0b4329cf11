#pragma once

#include <QString>

class Localisation;

// The caption of a hot-list entry: "parent -> item" for an item of a sub-menu (parentTextId
// 1 or more), the item's text alone otherwise.
QString HotListCaption(const Localisation &texts, int menuTextId, int parentTextId);
