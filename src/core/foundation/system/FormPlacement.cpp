/*
 * Stores a window's placement as five separate texts in the per-user store and reads them back as
 * one whole. Read first looks at the height alone to learn whether anything was saved, then fills
 * gaps from the current placement and refuses the set when one value cannot be used.
 */
#include "FormPlacement.h"

#include "settings/AppName.h"
#include "settings/UserSettings.h"
#include "text/Conversions.h"

namespace FormPlacement
{
namespace
{
// Handed to the store as the default for "Height", so a value that is missing reads as the -1 that
// Read tests for.
const QString NothingSaved = QStringLiteral("-1");

// A fraction is rounded to a whole number, and a value beyond 32 bits, such as 3000000000, gives
// nothing rather than a wrapped number.
std::optional<qint32> ReadNumber(const UserSettings &user, const QString &section, const char *key, const QString &defaultValue)
{
    return Conversions::ToLong(Conversions::LeadingNumber(user.ReadSetting(AppName, section, QLatin1String(key), defaultValue)));
}
}

void Save(UserSettings &user, const QString &section, const Placement &placement)
{
    const std::pair<const char *, int> values[] = {{"Left", placement.twips.left()},
                                                   {"Top", placement.twips.top()},
                                                   {"Width", placement.twips.width()},
                                                   {"Height", placement.twips.height()},
                                                   {"WindowState", placement.windowState}};
    for (const auto &[key, value] : values)
        user.WriteSetting(AppName, section, QLatin1String(key), QString::number(value));
}

std::optional<Placement> Read(const UserSettings &user, const QString &section, const Placement &current)
{
    if (Conversions::LeadingNumber(user.ReadSetting(AppName, section, QStringLiteral("Height"), NothingSaved)) == -1)
        return std::nullopt;
    const QRect &now = current.twips;
    const auto left = ReadNumber(user, section, "Left", QString::number(now.left()));
    const auto top = ReadNumber(user, section, "Top", QString::number(now.top()));
    const auto width = ReadNumber(user, section, "Width", QString::number(now.width()));
    const auto height = ReadNumber(user, section, "Height", QString::number(now.height()));
    const auto state = ReadNumber(user, section, "WindowState", QString::number(current.windowState));
    // One unusable value drops the whole placement, so a window is not put together from saved and
    // refused parts.
    if (!left || !top || !width || !height || !state || *state < Normal || *state > Maximised)
        return std::nullopt;
    return Placement{QRect(*left, *top, *width, *height), *state};
}
}
