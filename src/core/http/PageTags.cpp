#include "PageTags.h"

#include "text/Conversions.h"

#include <QStringList>
#include <array>

namespace
{
const QString NoPositionText = QStringLiteral("255,255.255N , 255,255.255E");
const QString NoPosition = QStringLiteral("No position available");
const QString PositionTag = QStringLiteral("<%=REQUESTPOSITION%>");
const QString OutboxTag = QStringLiteral("<%=REQUESTOUTBOX");
const QString InboxTag = QStringLiteral("<%=REQUESTINBOX");
const QString TagEnd = QStringLiteral("%>");
constexpr int DefaultRows = 1024;
const QString TagStart = QStringLiteral("<%=");

// Where tag starts at or after from, letter case ignored. Every tag opens with "<%=", which
// has no letters: its places are found by the fast exact search and only they are compared,
// so a page with lists of thousands of rows is not compared letter by letter for each tag.
qsizetype FindTag(const QString &page, const QString &tag, qsizetype from)
{
    for (qsizetype at = page.indexOf(TagStart, from); at >= 0; at = page.indexOf(TagStart, at + 1))
        if (QStringView(page).mid(at).startsWith(tag, Qt::CaseInsensitive))
            return at;
    return -1;
}

void ReplaceSimple(QString &page, const QString &tag, const std::function<QString()> &value)
{
    const bool position = tag == PositionTag;
    for (qsizetype at = FindTag(page, tag, 0); at >= 0; at = FindTag(page, tag, at)) {
        QString before = page.left(at);
        QString text = value ? value().toHtmlEscaped() : QString();
        QString after = page.mid(at + tag.size());
        // A transceiver without a position reports 255 everywhere: said in words, all over
        // the page.
        if (position)
            for (QString *part : {&before, &text, &after})
                part->replace(NoPositionText, NoPosition);
        page = before + text + after;
        at = before.size() + text.size();
    }
}

// The four numbers of a list marker; empty parameters give the table's defaults.
std::array<int, 4> Numbers(const QString &parameters, const std::array<int, 4> &defaults)
{
    const QString simplified = parameters.simplified();
    if (simplified.isEmpty())
        return defaults;
    std::array<int, 4> numbers{};
    const QStringList parts = simplified.split(u' ');
    for (qsizetype i = 0; i < parts.size() && i < qsizetype(numbers.size()); ++i)
        numbers[i] = Conversions::LeadingInteger(parts[i]);
    return numbers;
}

void ReplaceList(QString &page, const QString &tag, const std::array<int, 4> &defaults,
                 const std::function<QString(const std::array<int, 4> &)> &table)
{
    for (qsizetype at = FindTag(page, tag, 0); at >= 0; at = FindTag(page, tag, at)) {
        const qsizetype end = page.indexOf(TagEnd, at + tag.size());
        if (end < 0) {
            // No end: nothing to list, and the rest of the page stays as it is.
            page.remove(at, tag.size());
            continue;
        }
        const std::array<int, 4> numbers = Numbers(page.mid(at + tag.size(), end - at - tag.size()), defaults);
        const QString text = numbers[0] >= 1 && table ? table(numbers) : QString();
        page.replace(at, end + TagEnd.size() - at, text);
        at += text.size();
    }
}
}

namespace PageTags
{
QString Expand(QString page, const Values &values)
{
    const std::pair<const char *, const std::function<QString()> *> simple[] = {
        {"<%=REQUESTPOSITION%>", &values.position},       {"<%=REQUESTSPEED%>", &values.speed},
        {"<%=REQUESTCOURSE%>", &values.course},           {"<%=REQUESTMOBILENO%>", &values.mobileNumber},
        {"<%=REQUESTUTCTIME%>", &values.utcTime},         {"<%=REQUESTLOCALTIME%>", &values.localTime},
        {"<%=REQUESTSIGNATURE%>", &values.signature},     {"<%=REQUESTSHIPNAME%>", &values.shipName},
        {"<%=REQUESTSERVERIP%>", &values.serverIp},       {"<%=REQUESTSERVERPORT%>", &values.serverPort}};
    for (const auto &[tag, value] : simple)
        ReplaceSimple(page, QLatin1String(tag), *value);
    ReplaceList(page, OutboxTag, {DefaultRows, 0, 0, 0}, [&](const std::array<int, 4> &n) {
        return values.outbox ? values.outbox(n[0], n[1], n[2] != 0) : QString();
    });
    ReplaceList(page, InboxTag, {DefaultRows, 0, 0, 0}, [&](const std::array<int, 4> &n) {
        return values.inbox ? values.inbox(n[0], n[2], n[3] != 0, n[1] != 0) : QString();
    });
    return page;
}
}
