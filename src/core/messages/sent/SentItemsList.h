#pragma once

#include "text/PackedCells.h"

#include <QList>

class Localisation;
class cOutBox;

// One row of the sent-items list: File name, Address, Destination, LES, Bits, Date, Time,
// Size, Ref.No. and Status, the status in the current language.
struct SentItemsRow
{
    PackedCells cells;
    bool distressAlert = false;   // drawn in red
};

// The rows of the sent-items list from the index, newest message file first (by file name,
// letter case ignored) and the distress alerts last. Empty index lines give no row; a
// missing index is created empty.
QList<SentItemsRow> LoadSentItems(cOutBox &outbox, const Localisation &texts);
