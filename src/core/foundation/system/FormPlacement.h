#pragma once

#include <QRect>
#include <QString>
#include <optional>

class UserSettings;

// A window's place on the screen, kept between runs in the per-user store under the section
// named after the window: "Left", "Top", "Width" and "Height" of its frame in twips, and
// "WindowState" (0 normal, 1 minimised, 2 maximised). The position and size are those of the
// normal state, so a maximised window comes back maximised over the place it had before.
namespace FormPlacement
{
enum WindowState
{
    Normal = 0,
    Minimised = 1,
    Maximised = 2
};

struct Placement
{
    QRect twips;
    int windowState = Normal;
    friend bool operator==(const Placement &, const Placement &) = default;
};

void Save(UserSettings &user, const QString &section, const Placement &placement);

// The saved placement; a value missing takes the current one, and a text that is no number
// counts as its leading number (0 when there is none). Nothing when none was saved ("Height"
// reads -1) or what was saved cannot be a placement (a state other than the three, a value
// beyond a whole number's range): the window then takes its first-time placement.
std::optional<Placement> Read(const UserSettings &user, const QString &section, const Placement &current);
}
