/*
 * Parses one typed control line and carries it out on the simulated unit. ParseControlLine splits
 * off a word and a number, checks both against the Words table and returns either a ControlLine or
 * an error text. ApplyTo then turns that line into a queued report, a message or broadcast added
 * to the unit, or a standing refusal. The range check happens only in parsing; ApplyTo passes the
 * number on as it finds it.
 */
#include "ControlLine.h"

#include "SimulatedUnit.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace
{
struct Word
{
    const char *name;
    ControlLine::Kind kind;
    int highest;   // of the number that follows
};

// Report codes have up to three digits on the unit's command line.
constexpr std::array Words = {
    Word{"info", ControlLine::Kind::Info, 999},
    Word{"error", ControlLine::Kind::Error, 999},
    Word{"message", ControlLine::Kind::Message, 3},
    Word{"egc", ControlLine::Kind::Egc, 3},
    Word{"refuse", ControlLine::Kind::Refuse, 999},
};

// The first word of text and what follows it, without the blanks between.
std::pair<QByteArray, QByteArray> SplitWord(const QByteArray &text)
{
    // The casts keep bytes above 127 from reaching isspace as negative numbers, which it does not
    // allow. Without a blank, end and rest both reach the size and the second part is empty.
    qsizetype end = 0;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])))
        ++end;
    qsizetype rest = end;
    while (rest < text.size() && std::isspace(static_cast<unsigned char>(text[rest])))
        ++rest;
    return {text.left(end), text.mid(rest)};
}
}

ParsedControlLine ParseControlLine(const QByteArray &text)
{
    const QByteArray line = text.trimmed();
    // A blank line gives neither a line nor an error, so a caller has to test for both.
    if (line.isEmpty())
        return {};
    const auto [name, afterName] = SplitWord(line);
    const auto word = std::find_if(Words.begin(), Words.end(),
                                   [&](const Word &w) { return name.compare(w.name, Qt::CaseInsensitive) == 0; });
    if (word == Words.end())
        return {std::nullopt, QStringLiteral("Unknown control line \"%1\": use info, error, message, egc or refuse.")
                                  .arg(QString::fromLatin1(line))};
    const auto [number, rest] = SplitWord(afterName);
    bool ok = false;
    const int value = number.toInt(&ok);
    // A missing number arrives as an empty array, which toInt rejects, so "info" alone is an
    // error; "message 4 x" fails because its highest is 3.
    if (!ok || value < 0 || value > word->highest)
        return {std::nullopt, QStringLiteral("\"%1\" needs a number from 0 to %2 after it, not \"%3\".")
                                  .arg(QString::fromLatin1(word->name))
                                  .arg(word->highest)
                                  .arg(QString::fromLatin1(number))};
    return {ControlLine{word->kind, value, rest}, QString()};
}

QString ControlLine::ApplyTo(SimulatedUnit &unit) const
{
    switch (kind) {
    case Kind::Info:
    case Kind::Error: {
        const ReportRecord report{kind == Kind::Info ? ReportRecord::Kind::Info : ReportRecord::Kind::Error, number, {text}};
        unit.QueueReport(report);
        return QStringLiteral("Reported at the next status poll: %1").arg(QString::fromLatin1(report.Render().front()));
    }
    case Kind::Message: {
        ReceivedMessage message;
        message.priority = number;
        // Numbered one past the log's present size: with four entries logged, this one gets 5.
        message.reference = static_cast<qint32>(unit.Files().InLog().size() + 1);
        message.content = text + "\r\n";
        return QStringLiteral("Received message waiting: %1").arg(QString::fromLatin1(unit.AddReceivedMessage(message)));
    }
    case Kind::Egc: {
        EgcBroadcast egc;
        egc.priority = number;
        egc.sequence = static_cast<qint32>(unit.Files().EgcLog().size() + 1);
        egc.content = text + "\r\n";
        return QStringLiteral("EGC waiting: %1").arg(QString::fromLatin1(unit.AddEgc(egc)));
    }
    case Kind::Refuse:
        // Zero passes the parser's range check and lifts the refusal; any text after it is
        // ignored.
        if (number == 0) {
            unit.RefuseTransmissions(std::nullopt);
            return QStringLiteral("Files are taken for transmission again.");
        }
        unit.RefuseTransmissions(SimulatedUnit::Refusal{number, text});
        return QStringLiteral("Every \"tx\" is refused with: ERROR %1: %2").arg(number).arg(QString::fromLatin1(text));
    }
    return QString();
}
