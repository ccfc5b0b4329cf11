#include "ReportedLines.h"

#include "OutboxIndex.h"
#include "OutboxStatus.h"
#include "TransmitNotes.h"

#include "text/Conversions.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace
{
// A report's LES narrows the lines only when it is a number.
bool OnLes(const StoredOutboxLine &line, const QString &les)
{
    const bool number = !les.isEmpty() && std::all_of(les.cbegin(), les.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return !number || Conversions::LeadingNumber(les) == Conversions::LeadingNumber(line.Les().toString());
}

// The waiting lines whose "tx" went out, on the LES, in file order.
QList<int> Unnamed(OutboxIndex &index, TransmitNotes &notes, const QString &les)
{
    QList<int> lines;
    // Nothing noted: no "tx" is under way.
    if (notes.IsEmpty())
        return lines;
    for (const int line : index.UpdatableWithRefNo(OutboxStatus::None)) {
        const StoredOutboxLine &fields = index.Line(line);
        if (fields.Status() == OutboxStatus::Initiated && notes.StageOfFile(fields.FileName()) != TransmitNotes::Stage::NotWritten
            && OnLes(fields, les))
            lines.append(line);
    }
    return lines;
}

ReportedLines::Match OneOf(QList<int> lines)
{
    if (lines.size() == 1)
        return {lines.first(), {}};
    if (lines.isEmpty())
        return {};
    std::sort(lines.begin(), lines.end());
    return {std::nullopt, lines};
}
}

ReportedLines::Match ReportedLines::OfTakenReport(OutboxIndex &index, TransmitNotes &notes, const QString &les, const QString &record)
{
    const QList<int> unnamed = Unnamed(index, notes, les);
    if (unnamed.isEmpty())
        return {};
    // A record that holds the name of a "tx" that went out is about that message alone.
    bool namesTransmit = false;
    QSet<QString> words;
    static const QRegularExpression word(QStringLiteral("[\\w.]+"));
    for (const QRegularExpressionMatch &match : word.globalMatch(record)) {
        const QString name = match.captured().toLower();
        namesTransmit = namesTransmit || notes.StageOf(name) != TransmitNotes::Stage::NotWritten;
        words.insert(name);
    }
    if (namesTransmit) {
        QList<int> named;
        for (const int line : unnamed)
            if (words.contains(notes.UnitNameOf(index.Line(line).FileName())))
                named.append(line);
        if (named.size() > 1)
            notes.LoseReportOrder();
        return OneOf(named);
    }
    if (unnamed.size() == 1 || notes.ReportedInOrder(notes.UnitNameOf(index.Line(unnamed.first()).FileName())))
        return {unnamed.first(), {}};
    notes.LoseReportOrder();
    return OneOf(unnamed);
}

ReportedLines::Match ReportedLines::OfUnitFile(OutboxIndex &index, TransmitNotes &notes, const QString &les, const QString &unitFile)
{
    QList<int> holders;
    for (const int line : index.UpdatableWithRefNo(unitFile))
        if (OnLes(index.Line(line), les))
            holders.append(line);
    const auto sending = std::find_if(holders.crbegin(), holders.crend(),
                                      [&index](int line) { return index.Line(line).Status() == OutboxStatus::Sending; });
    if (sending != holders.crend())
        return {*sending, {}};
    const QList<int> unnamed = Unnamed(index, notes, les);
    // The report may be about a waiting line: the report of its message taken was missed, so
    // the order of those reports is no longer known.
    if (!unnamed.isEmpty())
        notes.LoseReportOrder();
    return OneOf(holders + unnamed);
}
