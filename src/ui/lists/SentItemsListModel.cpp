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
    QList<ListRow> rows;
    for (SentItemsRow &item : LoadSentItems(outbox, texts))
        rows.append({std::move(item.cells), false, item.distressAlert});
    return rows;
}
