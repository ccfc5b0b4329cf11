/*
 * Keeps outbox lines in a plain list that a test fills and reads directly, and applies status
 * updates to them. Both update calls turn their arguments into a match and hand it to one private
 * loop, which walks the lines in list order and returns how many it changed. The lookup reads the
 * same list, so it sees earlier updates; distress alerts are just collected in call order.
 */
#pragma once

#include "status/IOutBox.h"

#include "text/Conversions.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <ostream>

// Sent-items lines in memory, changed by the rules of the real store, so that tests see
// which message a report moved along.
class InMemoryOutBox final : public IOutBox
{
public:
    struct Line
    {
        QString File;   // the PC's out-file name
        QString Les;
        QString RefNo = QStringLiteral("<None>");
        QString Status = QStringLiteral("Initiated");
        QString ConfReq = QStringLiteral("0");
        friend bool operator==(const Line &, const Line &) = default;
        friend void PrintTo(const Line &l, std::ostream *os)
        {
            *os << QStringList{l.File, l.Les, l.RefNo, l.Status, l.ConfReq}.join(QLatin1Char('|')).toStdString();
        }
    };

    int UpdateOutBox(const QString &les, const QString &refNo, const QString &oldStatus, const QString &newRefNo,
                     const QString &newStatus, bool all) override
    {
        // An empty les or oldStatus matches any line, but refNo has to be equal. Les values are
        // compared by LeadingNumber, not as text.
        return Update([&](const Line &l) {
            return l.RefNo == refNo && (les.isEmpty() || Conversions::LeadingNumber(l.Les) == Conversions::LeadingNumber(les))
                && (oldStatus.isEmpty() || l.Status == oldStatus);
        }, newRefNo, newStatus, all);
    }
    int UpdateOutBoxFile(const QString &file, const QString &newRefNo, const QString &newStatus, bool) override
    {
        // The last flag is ignored: every line with this file name changes.
        return Update([&](const Line &l) { return l.File == file; }, newRefNo, newStatus, true);
    }
    QString GetIndexValue(int keyField, const QString &key, int valueField) override
    {
        // One pair of field numbers is answered: 7 looks up RefNo and 9 gives ConfReq.
        if (keyField != 7 || valueField != 9)
            return NotFound;
        for (const Line &l : lines)
            if (l.RefNo == key)
                return l.ConfReq;
        return NotFound;
    }
    void AddDistressAlert(quint8 alertStatus) override { distressAlerts.append(alertStatus); }

    QList<Line> lines;
    QList<quint8> distressAlerts;

private:
    static inline const QString NotFound = QStringLiteral("not found");

    template <typename Match>
    int Update(Match match, const QString &newRefNo, const QString &newStatus, bool all)
    {
        int changed = 0;
        for (Line &l : lines) {
            if (!match(l))
                continue;
            // An empty newRefNo keeps the old number, while the status is overwritten in any case.
            if (!newRefNo.isEmpty())
                l.RefNo = newRefNo;
            l.Status = newStatus;
            ++changed;
            if (!all)
                break;
        }
        return changed;
    }
};
