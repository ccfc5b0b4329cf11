/*
 * Reads and writes the column widths of the message grids, one colon-separated text per grid in
 * the "Config" section of the user settings. The loaders share one reader and differ in key,
 * column count and default widths.
 */
#include "GridLayouts.h"

#include "settings/AppName.h"
#include "settings/UserSettings.h"
#include "text/Conversions.h"
#include "text/TextHelpers.h"

namespace
{
QList<int> ColumnWidths(const UserSettings &user, const QString &key, int columns, const QString &defaultWidths)
{
    const QString text = user.ReadSetting(AppName, QStringLiteral("Config"), key, defaultWidths);
    QList<int> widths;
    for (int column = 0; column < columns; ++column) {
        const QString field = TextHelpers::GetField(column + 1, QStringLiteral(":"), text);
        const auto width = Conversions::ToLong(Conversions::LeadingNumber(field));
        // A field that gives no number ends the reading, so the list can be shorter than the
        // column count; the rest is not filled from the defaults.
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
    return ColumnWidths(user, SentItemsGridKey, 10,
                        QStringLiteral(" 1380: 2325: 1350: 630: 1560: 795: 600: 705: 1005: 1005"));
}

QList<int> LoadEgcGridLayout(const UserSettings &user)
{
    return ColumnWidths(user, EgcGridKey, 10,
                        QStringLiteral(" 1590: 1350: 600: 2880: 1020: 1005: 1620: 705: 705: 1005"));
}

QList<int> LoadInboxGridLayout(const UserSettings &user)
{
    return ColumnWidths(user, InboxGridKey, 9, QStringLiteral(" 1155: 1350: 405: 795: 1155: 1305: 705: 705: 1005"));
}

bool SaveGridLayout(UserSettings &user, const QString &key, const QList<int> &widths)
{
    QString text;
    // Widths 1380 and 2325 become " 1380: 2325:", the form the reader splits at the colons.
    for (const int width : widths)
        text += u' ' + QString::number(width) + u':';
    return user.WriteSetting(AppName, QStringLiteral("Config"), key, text);
}
}
