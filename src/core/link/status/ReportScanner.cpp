#include "ReportScanner.h"

#include "text/Conversions.h"

#include <algorithm>
#include <limits>
#include <optional>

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

// The code of a record as a number. The usual code is plain digits, read at once; anything
// else goes by the general number rules, which come to the same for plain digits.
std::optional<qint16> ReadCode(const QString &codeText)
{
    const bool digits =
        !codeText.isEmpty() && std::all_of(codeText.cbegin(), codeText.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (digits) {
        bool inRange = false;
        const qint16 code = codeText.toShort(&inRange);
        return inRange ? std::optional<qint16>(code) : std::nullopt;
    }
    if (!Conversions::IsNumeric(codeText))
        return std::nullopt;
    return Conversions::ToInteger(Conversions::LeadingNumber(codeText));
}

// Where a text next occurs in the reply from a position on. The scan only moves forward, so
// a place found stays the answer until the scan has passed it, and a text not found stays
// not found: each text is searched through the reply about once, however many records it
// holds.
class ForwardSearch
{
public:
    ForwardSearch(const QString &reply, QString text) : m_reply(reply), m_text(std::move(text)) {}

    qsizetype From(qsizetype from)
    {
        if (from < m_from || (m_found >= 0 && m_found < from)) {
            m_from = from;
            m_found = m_reply.indexOf(m_text, from);
        }
        return m_found;
    }

private:
    const QString &m_reply;
    QString m_text;
    qsizetype m_from = std::numeric_limits<qsizetype>::max();
    qsizetype m_found = -1;
};
}

ReportScanner::Result ReportScanner::Scan(const QString &reply, Keyword keyword, const QString &lineEnd, const QString &lastPrompt)
{
    const QString le = lineEnd.isEmpty() ? QStringLiteral("\r\n") : lineEnd;
    const bool info = keyword == Keyword::Info;
    ForwardSearch nextInfo(reply, le + InfoWord);
    ForwardSearch nextError(reply, le + ErrorWord);
    ForwardSearch nextPrompt(reply, lastPrompt == MenuPrompt ? lastPrompt : le + lastPrompt);
    ForwardSearch &nextOwn = info ? nextInfo : nextError;

    Result result;
    qsizetype searchFrom = 0;
    // The test menus pass an ERROR record without the echo in front of it.
    bool atStart = !info && reply.startsWith(ErrorWord);
    while (true) {
        qsizetype start = 0;
        if (!atStart) {
            const qsizetype found = nextOwn.From(searchFrom);
            if (found < 0)
                return result;
            start = found + le.size();
        }
        atStart = false;

        const qsizetype next = Earliest(nextInfo.From(start + (info ? 0 : 4)), nextError.From(start + 5));
        const qsizetype prompt = nextPrompt.From(start);
        if (prompt < 0 || (!info && next > prompt)) {
            result.Unread = true;
            return result;
        }
        const qsizetype end = next < 0 || next > prompt ? prompt : next;
        if (end <= start) {
            result.Unread = true;
            return result;
        }
        result.Records.append(Parse(reply.mid(start, end - start)));
        searchFrom = end;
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
    const auto code = ReadCode(report.CodeText);
    if (code && *code > 0)
        report.Code = *code;
    return report;
}
