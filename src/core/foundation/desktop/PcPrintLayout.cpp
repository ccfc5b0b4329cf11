/*
 * Reads the two print margins from the user's settings and applies them to a text by adding empty
 * lines and blanks. LaidOut does not check its margins, so they should come from ReadMargins,
 * which lets through only 0 to 32767.
 */
#include "PcPrintLayout.h"

#include "settings/AppName.h"
#include "settings/UserSettings.h"
#include "text/Conversions.h"

#include <QRegularExpression>
#include <QStringList>

namespace
{
constexpr qint64 LargestMargin = 32767;

std::optional<int> Margin(const UserSettings &user, const QString &key, const QString &defaultValue)
{
    const QString stored = user.ReadSetting(AppName, QStringLiteral("Settings"), key, defaultValue);
    const std::optional<qint64> value = Conversions::ToWholeNumber(Conversions::LeadingNumber(stored), 0, LargestMargin);
    if (!value)
        return std::nullopt;
    return static_cast<int>(*value);
}
}

namespace PcPrintLayout
{
std::optional<Margins> ReadMargins(const UserSettings &user)
{
    const std::optional<int> top = Margin(user, QStringLiteral("PCPrnTopMargin"), QStringLiteral("3"));
    const std::optional<int> left = Margin(user, QStringLiteral("PCPrnLeftMargin"), QStringLiteral("5"));
    if (!top || !left)
        return std::nullopt;
    return Margins{*top, *left};
}

QString LaidOut(const QString &text, Margins margins)
{
    // CR LF stands before the single CR, otherwise "a\r\nb" would split into three lines instead
    // of two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    const QString indent(margins.left, u' ');
    QStringList lines(margins.top, QString());
    // With top 1 and left 2, "a", an empty line and "b" become an empty line, "  a", an empty line
    // and "  b".
    for (const QString &line : text.split(lineBreak))
        lines.append(line.isEmpty() ? line : indent + line);
    return lines.join(QStringLiteral("\r\n"));
}
}
