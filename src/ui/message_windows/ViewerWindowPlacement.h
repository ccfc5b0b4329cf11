#pragma once

class QWidget;
class UserSettings;

// Where the message viewer stands on the screen: its placement kept between openings in the
// per-user store, its first-time place, and its tiling with the main window. The sizes are
// worked out in twips (ViewerPlacement) and turned into pixels of the viewer's screen here.
namespace ViewerWindowPlacement
{
// The placement saved last, or the first-time place when none was saved or it cannot be used.
void Restore(QWidget &viewer, const UserSettings &user);
void Save(const QWidget &viewer, UserSettings &user);
// The default size, centred on the screen.
void SetDefault(QWidget &viewer);
// Side by side or one above the other; both windows come out of their maximised state.
void Tile(QWidget &viewer, QWidget &mainWindow, bool sideBySide);
}
