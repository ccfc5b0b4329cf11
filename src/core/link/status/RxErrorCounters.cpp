/*
 * Keeps a failure count per file number as text in the user settings, one list for each known
 * kind. Each change reads the whole list, edits a single item and writes the list back; nothing is
 * cached here, so a later call works from what the settings return.
 */
#include "RxErrorCounters.h"

#include "settings/AppName.h"
#include "settings/UserSettings.h"
#include "text/Conversions.h"

namespace
{
const QString Section = QStringLiteral("Messages");

// An unknown kind gives an empty key, which the list methods test before they touch the settings.
QString KeyOf(quint8 kind)
{
    switch (kind) {
    case RxErrorCounters::EgcFiles:
        return QStringLiteral("EgcRxErrors");
    case RxErrorCounters::MessageFiles:
        return QStringLiteral("InMsgRxErrors");
    default:
        return {};
    }
}

// Where a file's item sits in a list: its start and length; start -1 when it has none.
// The leading ";" keeps file 5 from matching inside ";15,".
struct Item
{
    qsizetype start = -1;
    qsizetype length = 0;
    QString count;
};

// In ";12,3;7,1", file 12 starts at 0 with length 5 and count "3". File 7 starts at 5; no
// semicolon follows, so its item runs to the end of the list, with length 4 and count "1".
Item FindItem(const QString &list, qint16 fileNo)
{
    const QString head = QLatin1Char(';') + QString::number(fileNo) + QLatin1Char(',');
    Item item;
    item.start = list.indexOf(head);
    if (item.start < 0)
        return item;
    const qsizetype countStart = item.start + head.size();
    qsizetype end = list.indexOf(QLatin1Char(';'), countStart);
    if (end < 0)
        end = list.size();
    item.length = end - item.start;
    item.count = list.mid(countStart, end - countStart);
    return item;
}

// A missing item, text that isn't numeric and a number that doesn't convert to a byte all read as
// 0, so the next increment writes 1.
quint8 CountOf(const Item &item)
{
    if (item.start < 0 || !Conversions::IsNumeric(item.count))
        return 0;
    return Conversions::ToByte(Conversions::LeadingNumber(item.count)).value_or(0);
}
}

RxErrorCounters::RxErrorCounters(UserSettings &settings) : m_settings(settings) {}

QString RxErrorCounters::ReadRxErrorList(quint8 kind) const
{
    const QString key = KeyOf(kind);
    return key.isEmpty() ? QString() : m_settings.ReadSetting(AppName, Section, key, QString());
}

bool RxErrorCounters::WriteRxErrorList(quint8 kind, const QString &list)
{
    const QString key = KeyOf(kind);
    if (key.isEmpty())
        return false;
    return m_settings.WriteSetting(AppName, Section, key, list);
}

quint8 RxErrorCounters::GetRxErrorCount(quint8 kind, qint16 fileNo) const
{
    if (fileNo < 1)
        return 0;
    return CountOf(FindItem(ReadRxErrorList(kind), fileNo));
}

bool RxErrorCounters::IncRxErrorCount(quint8 kind, qint16 fileNo)
{
    if (fileNo < 1)
        return false;
    QString list = ReadRxErrorList(kind);
    const Item item = FindItem(list, fileNo);
    const quint8 count = CountOf(item);
    // The sum is computed as int, so 254 becomes 255; one more would not fit the quint8 that
    // CountOf returns.
    const QString counted = QLatin1Char(';') + QString::number(fileNo) + QLatin1Char(',')
        + QString::number(count == 255 ? count : count + 1);
    // A damaged count is replaced rather than left in front of a new item, where it would
    // read as 0 for ever and the file would be fetched again and again.
    if (item.start >= 0)
        list.replace(item.start, item.length, counted);
    else
        list += counted;
    return WriteRxErrorList(kind, list);
}

bool RxErrorCounters::ClearRxErrorCount(quint8 kind, qint16 fileNo)
{
    if (fileNo < 1)
        return false;
    QString list = ReadRxErrorList(kind);
    const Item item = FindItem(list, fileNo);
    // The item's leading semicolon goes with it, so the remaining items still join correctly:
    // removing file 12 from ";12,3;7,1" leaves ";7,1".
    if (item.start >= 0)
        list.remove(item.start, item.length);
    return WriteRxErrorList(kind, list);
}
