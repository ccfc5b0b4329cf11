#pragma once

#include <QList>
#include <QString>

class UserSettings;

// The column widths of the main window's three message lists, in twips from column 0, as
// each user keeps them under "Config": the stored numbers separated by ":", each rounded to
// a whole number (a half to the even one), a field that holds no number 0, a missing one 0;
// no widths while nothing is stored: the list then starts from its default widths, widened
// where the font in use needs more. A width beyond 32 bits ends the list there: only the
// columns before it get theirs.
namespace GridLayouts
{
QList<int> LoadSentItemsGridLayout(const UserSettings &user);   // columns 0 to 9
QList<int> LoadEgcGridLayout(const UserSettings &user);         // columns 0 to 9
QList<int> LoadInboxGridLayout(const UserSettings &user);       // columns 0 to 8

inline const QString SentItemsGridKey = QStringLiteral("SENTITEMSGRID");
inline const QString EgcGridKey = QStringLiteral("EGCGRID");
inline const QString InboxGridKey = QStringLiteral("INBOXGRID");
// The widths each list starts from while nothing is stored.
inline const QList<int> SentItemsDefaultWidths{1380, 2325, 1350, 630, 1560, 795, 600, 705, 1005, 1005};
inline const QList<int> EgcDefaultWidths{1590, 1350, 600, 2880, 1020, 1005, 1620, 705, 705, 1005};
inline const QList<int> InboxDefaultWidths{1155, 1350, 405, 795, 1155, 1305, 705, 705, 1005};
// Stores the widths under key as the main window writes them: each width with a blank in
// front and ":" after it, " 1155: 1350: ... 1005:". False when the store refused.
bool SaveGridLayout(UserSettings &user, const QString &key, const QList<int> &widths);
}
