#include "SentItemsListModel.h"

#include "sent/SentItemsList.h"

namespace
{
// The column captions, left to right.
const QList<int> Captions{2886, 2982, 2983, 306, 307, 323, 2887, 305, 2669, 318};
}

SentItemsListModel::SentItemsListModel(const Localisation &texts, QObject *parent) : ListModel(texts, Captions, parent)
{
}

QList<ListRow> SentItemsListModel::Read(cOutBox &outbox, const Localisation &texts)
{
    QList<SentItemsRow> items = LoadSentItems(outbox, texts);
    QList<ListRow> rows;
    rows.reserve(items.size());
    for (SentItemsRow &item : items)
        rows.append({std::move(item.cells), false, item.distressAlert});
    return rows;
}
