#pragma once

#include "system/FormPlacement.h"

#include <QRect>
#include <QSize>

#include <optional>

class UserSettings;

// The main window's place on the screen: kept in the per-user store between runs (section
// "MainForm", twips), its size and place on a first start, and the check that brings back a
// window that ended up off the screen.
namespace MainFormPlacement
{
constexpr int MinimumWidth = 640;     // pixels
constexpr int MinimumHeight = 480;
constexpr int DefaultWidth = 821;
constexpr int DefaultHeight = 655;

using Placement = FormPlacement::Placement;

// The saved placement; a value missing takes the current one. Nothing when none was ever
// saved ("Height" is -1) or a value is no number.
std::optional<Placement> Read(const UserSettings &user, const Placement &current);
void Save(UserSettings &user, const Placement &placement);

// The first start's size, centred on the screen (pixels).
QRect DefaultGeometry(const QSize &screen);
// A normal window partly above the screen, left of it or larger than it comes back at the
// minimum size, centred (pixels); nothing when the window may stay where it is.
std::optional<QRect> BackOnScreen(const QRect &frame, int captionHeight, const QSize &screen);
}
