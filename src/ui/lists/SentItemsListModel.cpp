/*
 * Turns stored outbox lines into list rows and gives the list their texts. Read loads the sent
 * items and RowOf packs each into ten cells as they are stored, so the rows depend on no language.
 * Only data and SortText translate, at the moment a cell is drawn or compared, and both take the
 * cell by its column number.
 */
#include "SentItemsListModel.h"

#include "sent/OutboxNetwork.h"
#include "sent/OutboxStatus.h"
#include "sent/SentItemsList.h"

namespace
{
// The column captions, left to right.
const QList<int> Captions{2886, 2982, 2983, 306, 307, 323, 2887, 305, 2669, 318};

// The names as typed, colons left out: To, then Cc, then Bcc, with a "," only between lists
// that hold names.
void AppendAddresses(PackedCells &cells, const StoredOutboxLine &line)
{
    bool first = true;
    for (const QStringView names : {line.ToNames(), line.CcNames(), line.BccNames()}) {
        // True for an empty list and for one of colons alone, so neither leaves a stray comma: To
        // "a:", Cc ":" and Bcc "b" give "a,b".
        if (names.count(u':') == names.size())
            continue;
        if (!first)
            cells.Append(u',');
        cells.AppendWithout(names, u':');
        first = false;
    }
    cells.EndCell();
}

ListRow RowOf(const StoredOutboxLine &line)
{
    ListRow row;
    row.red = line.IsDistressAlert();
    PackedCells &cells = row.cells;
    cells.Reserve(line.Text().size() + 32);
    // Each EndCell or Add closes one cell, and the order here gives the cells their column
    // numbers: it must match Captions and the column constants of the header.
    cells.AppendWithout(line.FileName(), u':').EndCell();
    AppendAddresses(cells, line);
    cells.AppendWithout(line.Destination(), u':').EndCell();
    cells.AppendWithout(line.Les(), u' ').EndCell();
    cells.Add(line.Network());
    cells.Append(line.Date()).Append(u' ').Append(line.Time()).EndCell();
    cells.Add(line.Time());
    cells.AppendWithout(line.Size(), u' ').EndCell();
    cells.AppendWithout(line.RefNo(), u' ').EndCell();
    cells.Add(line.Status());
    return row;
}
}

SentItemsListModel::SentItemsListModel(const Localisation &texts, QObject *parent) : ListModel(texts, Captions, parent)
{
}

QStringList SentItemsListModel::TypicalValues(int column) const
{
    switch (column) {
    case 1: return {QStringLiteral("agent@example.com"), QStringLiteral("SEARCH & RESCUE")};
    case 4: {
        QStringList shown;
        for (const QString &stored : {QStringLiteral("E-Mail 8 Bit"), DistressAlertBits, QStringLiteral("Distress message")})
            shown.append(OutboxNetwork::Shown(stored, Texts()));
        return shown;
    }
    case 9: {
        QStringList shown;
        for (const QString &status : {OutboxStatus::Initiated, OutboxStatus::Sending, OutboxStatus::Delivered, OutboxStatus::ConfReq,
                                      OutboxStatus::ConfOk, OutboxStatus::Failed, OutboxStatus::PcCleared, OutboxStatus::MesCleared})
            shown.append(OutboxStatus::Shown(status, Texts()));
        return shown;
    }
    default:
        // The empty entries hold the places of columns 1 and 4, answered above, so that column 5
        // still finds the date. A column past the end gives one empty text.
        return {QList<QString>{"26121301.out", {}, "agent@example.com", "044", {}, "26-12-13 09:41", "09:41", "12345", "1234567"}.value(
            column)};
    }
}

QVariant SentItemsListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return ListModel::data(index, role);
    switch (index.column()) {
    case BitsColumn: return OutboxNetwork::Shown(Row(index.row()).cells.At(BitsColumn).toString(), Texts());
    case StatusColumn: return SortText(Row(index.row()), StatusColumn);
    default: return ListModel::data(index, role);
    }
}

QString SentItemsListModel::SortText(const ListRow &row, int column) const
{
    const QString text = row.cells.At(column).toString();
    // The status sorts by its shown words, so its order can change with the language; the network
    // sorts by its stored word.
    return column == StatusColumn ? OutboxStatus::Shown(text, Texts()) : text;
}

QList<ListRow> SentItemsListModel::Read(cOutBox &outbox)
{
    const SentItemsList items = LoadSentItems(outbox);
    QList<ListRow> rows;
    rows.reserve(items.Count());
    for (qsizetype item = 0; item < items.Count(); ++item)
        rows.append(RowOf(items.At(item)));
    return rows;
}
