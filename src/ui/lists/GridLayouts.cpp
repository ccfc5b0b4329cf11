/*
 * Reads and writes the column widths of the message lists, one text per list, in the user's
 * settings. SaveGridLayout and ColumnWidths must agree on the format, while the three loaders
 * differ only in key and column count.
 */
#include "GridLayouts.h"

#include "settings/AppName.h"
#include "settings/UserSettings.h"
#include "text/Conversions.h"
#include "text/TextHelpers.h"

namespace
{
QList<int> ColumnWidths(const UserSettings &user, const QString &key, int columns)
{
    const QString text = user.ReadSetting(AppName, QStringLiteral("Config"), key, QString());
    QList<int> widths;
    // Nothing stored reads as no text at all; a value stored empty is a layout of zeros.
    if (text.isNull())
        return widths;
    for (int column = 0; column < columns; ++column) {
        // GetField counts from 1, hence the + 1: in " 1155: 1350:" column 0 takes 1155 and column
        // 1 takes 1350.
        const QString field = TextHelpers::GetField(column + 1, QStringLiteral(":"), text);
        const auto width = Conversions::ToLong(Conversions::LeadingNumber(field));
        // Stopping, rather than skipping the field, keeps every width at the index of its own
        // column.
        if (!width)
            break;
        widths.append(*width);
    }
    return widths;
}
}

namespace GridLayouts
{
QList<int> LoadSentItemsGridLayout(const UserSettings &user)
{
    return ColumnWidths(user, SentItemsGridKey, 10);
}

QList<int> LoadEgcGridLayout(const UserSettings &user)
{
    return ColumnWidths(user, EgcGridKey, 10);
}

QList<int> LoadInboxGridLayout(const UserSettings &user)
{
    return ColumnWidths(user, InboxGridKey, 9);
}

bool SaveGridLayout(UserSettings &user, const QString &key, const QList<int> &widths)
{
    QString text;
    for (const int width : widths)
        text += u' ' + QString::number(width) + u':';
    return user.WriteSetting(AppName, QStringLiteral("Config"), key, text);
}
}
