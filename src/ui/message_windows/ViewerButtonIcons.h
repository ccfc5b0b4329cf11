#pragma once

#include <QIcon>

// The pictures of the viewer's tile buttons: two windows side by side, or one above the other.
namespace ViewerButtonIcons
{
QIcon SideBySide();
QIcon Stacked();
}
