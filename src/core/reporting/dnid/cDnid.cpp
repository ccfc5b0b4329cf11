#include "cDnid.h"

#include "DnidListing.h"

void cDnid::SaveData(const QString &listing, const QString &lineEnd)
{
    m_records = DnidListing::Records(listing, lineEnd);
}

QString cDnid::SwitchCommand(const DnidRecord &record, bool enable)
{
    return QStringLiteral("st -d %1%2,%3,%4,%5")
        .arg(enable ? QLatin1Char('E') : QLatin1Char('D'))
        .arg(record.Les)
        .arg(record.Dnid)
        .arg(record.Member)
        .arg(record.SubAddress);
}
