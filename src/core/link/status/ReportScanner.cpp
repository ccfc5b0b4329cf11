#include "ReportScanner.h"

#include "text/Conversions.h"

#include <algorithm>

namespace
{
const QString InfoWord = QStringLiteral("INFO ");
const QString ErrorWord = QStringLiteral("ERROR ");
const QString MenuPrompt = QStringLiteral("\r\n: ");

qsizetype Earliest(qsizetype a, qsizetype b)
{
    if (a < 0)
        return b;
    if (b < 0)
        return a;
    return std::min(a, b);
}
}

ReportScanner::Result ReportScanner::Scan(const QString &reply, Keyword keyword, const QString &lineEnd, const QString &lastPrompt)
{
    const QString le = lineEnd.isEmpty() ? QStringLiteral("\r\n") : lineEnd;
    const bool info = keyword == Keyword::Info;
    const QString word = info ? InfoWord : ErrorWord;
    const QString promptMark = lastPrompt == MenuPrompt ? lastPrompt : le + lastPrompt;

    Result result;
    QString rest = reply;
    // The test menus pass an ERROR record without the echo in front of it.
    bool atStart = !info && rest.startsWith(ErrorWord);
    while (true) {
        if (!atStart) {
            const qsizetype found = rest.indexOf(le + word);
            if (found < 0)
                return result;
            rest.remove(0, found + le.size());
        }
        atStart = false;

        const qsizetype nextInfo = rest.indexOf(le + InfoWord, info ? 0 : 4);
        const qsizetype nextError = rest.indexOf(le + ErrorWord, 5);
        const qsizetype next = Earliest(nextInfo, nextError);
        const qsizetype prompt = rest.indexOf(promptMark);
        if (prompt < 0 || (!info && next > prompt)) {
            result.Unread = true;
            return result;
        }
        const qsizetype end = next < 0 || next > prompt ? prompt : next;
        if (end <= 0) {
            result.Unread = true;
            return result;
        }
        result.Records.append(Parse(rest.left(end)));
        rest.remove(0, end);
    }
}

TransceiverReport ReportScanner::Parse(const QString &record)
{
    TransceiverReport report;
    report.Record = record;
    const qsizetype colon = record.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        // Without a colon there is no code: the first line after the keyword stands for it.
        const QString afterWord = record.mid(record.indexOf(QLatin1Char(' ')) + 1);
        const auto lineEnd = std::find_if(afterWord.cbegin(), afterWord.cend(), [](QChar c) { return c == u'\r' || c == u'\n'; });
        report.CodeText = afterWord.left(lineEnd - afterWord.cbegin()).trimmed();
        return report;
    }
    const qsizetype blank = record.lastIndexOf(QLatin1Char(' '), colon);
    report.CodeText = record.mid(blank + 1, colon - blank - 1);
    report.Text = record.mid(colon + 2);
    if (Conversions::IsNumeric(report.CodeText)) {
        const auto code = Conversions::ToInteger(Conversions::LeadingNumber(report.CodeText));
        if (code && *code > 0)
            report.Code = *code;
    }
    return report;
}
