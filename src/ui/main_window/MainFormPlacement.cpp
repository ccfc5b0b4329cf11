/*
 * Reads, stores and checks the main window's place. Read turns five stored texts into numbers and
 * gives a placement only when all of them are usable, so its caller has one case to fall back
 * from. DefaultGeometry and BackOnScreen work in pixels while a saved placement is in twips, and
 * the conversion is left to the window.
 */
#include "MainFormPlacement.h"

#include "settings/AppName.h"
#include "settings/UserSettings.h"
#include "text/Conversions.h"

#include <QString>

namespace MainFormPlacement
{
namespace
{
const QString Section = QStringLiteral("MainForm");

std::optional<qint32> ReadNumber(const UserSettings &user, const QString &key, int current)
{
    const QString text = user.ReadSetting(AppName, Section, key, QString::number(current));
    if (!Conversions::IsNumeric(text))
        return std::nullopt;
    return Conversions::ToLong(Conversions::LeadingNumber(text));
}

QRect Centred(const QSize &size, const QSize &screen)
{
    return QRect(QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2), size);
}
}

std::optional<Placement> Read(const UserSettings &user, const Placement &current)
{
    // The height is read first with -1 as its default, so a store that holds no height ends the
    // read before the current values can pass for saved ones.
    const std::optional<qint32> height = ReadNumber(user, QStringLiteral("Height"), -1);
    if (!height || *height == -1)
        return std::nullopt;
    const std::optional<qint32> left = ReadNumber(user, QStringLiteral("Left"), current.twips.left());
    const std::optional<qint32> top = ReadNumber(user, QStringLiteral("Top"), current.twips.top());
    const std::optional<qint32> width = ReadNumber(user, QStringLiteral("Width"), current.twips.width());
    const std::optional<qint32> state = ReadNumber(user, QStringLiteral("WindowState"), current.windowState);
    if (!left || !top || !width || !state || *width <= 0 || *height <= 0 || *state < FormPlacement::Normal
        || *state > FormPlacement::Maximised)
        return std::nullopt;
    return Placement{QRect(*left, *top, *width, *height), *state};
}

void Save(UserSettings &user, const Placement &placement)
{
    FormPlacement::Save(user, Section, placement);
}

QRect DefaultGeometry(const QSize &screen)
{
    QRect geometry = Centred(QSize(DefaultWidth, DefaultHeight), screen);
    // Centring on a screen smaller than the default size gives negative corners: at 800 by 600,
    // (800 - 821) / 2 is -10 and (600 - 655) / 2 is -27. Both become 0, which keeps the title bar
    // in reach.
    geometry.moveTo(std::max(geometry.left(), 0), std::max(geometry.top(), 0));
    return geometry;
}

std::optional<QRect> BackOnScreen(const QRect &frame, int captionHeight, const QSize &screen)
{
    // With a caption of 30 pixels, a top of -30 may stay and -31 may not.
    const bool offScreen = frame.top() < -captionHeight || frame.left() + frame.width() < 0
        || frame.height() > screen.height() || frame.width() > screen.width();
    if (!offScreen)
        return std::nullopt;
    return Centred(QSize(MinimumWidth, MinimumHeight), screen);
}
}
