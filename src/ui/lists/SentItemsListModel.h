#pragma once

#include "ListModel.h"

class cOutBox;

// The sent-items list: one row per sent item, ten columns: File name, Address (the names
// as typed), Destination, LES, Bits, Date, Time, Size, Ref.No. and Status, the bits and the
// status in the current language while the rows keep them as stored; distress alerts in red,
// nothing bold.
class SentItemsListModel final : public ListModel
{
public:
    static constexpr int LesColumn = 3;
    static constexpr int BitsColumn = 4;
    static constexpr int DateColumn = 5;
    static constexpr int RefNoColumn = 8;
    static constexpr int StatusColumn = 9;
    static inline const QString DistressAlertBits = QStringLiteral("Distress Alert");

    explicit SentItemsListModel(const Localisation &texts, QObject *parent = nullptr);

    // The rows of the sent items, in no language; a folder or index that cannot be read gives
    // none, and the store queues the error for the operator.
    static QList<ListRow> Read(cOutBox &outbox);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QStringList TypicalValues(int column) const override;
    // The destination, the names as typed and the network.
    QList<int> LongColumns() const override { return {2, 1, 4}; }
    // The status is sorted as it is shown; the network as it is stored.
    bool SortFollowsLanguage(int column) const override { return column == StatusColumn; }

protected:
    bool ShowsLanguageTexts(int column) const override { return column == BitsColumn || column == StatusColumn; }
    QString SortText(const ListRow &row, int column) const override;
};
