#pragma once

#include <Qt>

// A window's state as its saved placement keeps it - 0 normal, 1 minimised, 2 maximised
// (FormPlacement::WindowState) - and back.
namespace SavedWindowState
{
int From(Qt::WindowStates states);
Qt::WindowState ToQt(int state);
}
