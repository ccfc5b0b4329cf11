/*
 * Keeps, restores and tiles the viewer's window, converting between the pixels Qt works in and the
 * twips in which places are saved and worked out. Restore and Save use the same settings section,
 * and Restore falls back to SetDefault when the read gives nothing. Tile gets both rectangles from
 * the measurements of the viewer's screen and puts the outer frames of the two windows on them.
 */
#include "ViewerWindowPlacement.h"

#include "MessageForm.h"

#include "ui_support/SavedWindowState.h"
#include "ui_support/ScreenTwips.h"

#include "viewer/ViewerPlacement.h"

#include "system/FormPlacement.h"

#include <QScreen>
#include <QWidget>

namespace
{
// Puts a window's frame, not only its inside, at the place given (pixels).
void PlaceFrame(QWidget &window, const QRect &frame)
{
    const QRect outside = window.frameGeometry();
    const QRect inside = window.geometry();
    // setGeometry takes the inside of a window, so the border widths are taken off the wanted
    // frame first. With a left border of 8 and a title bar of 31, a frame at (0, 0) gives an
    // inside at (8, 31).
    const QMargins margins(inside.left() - outside.left(), inside.top() - outside.top(), outside.right() - inside.right(),
                           outside.bottom() - inside.bottom());
    window.setGeometry(frame.marginsRemoved(margins));
}

// The placement as it is saved: the normal-state place in twips, and the state.
FormPlacement::Placement CurrentPlacement(const QWidget &viewer)
{
    // While minimised or maximised, the window's own geometry is not the place it returns to, so
    // the normal one is saved beside the state.
    const QRect normal = viewer.isMinimized() || viewer.isMaximized() ? viewer.normalGeometry() : viewer.geometry();
    return {ScreenTwips(viewer).TwipsOf(normal), SavedWindowState::From(viewer.windowState())};
}
}

void ViewerWindowPlacement::Restore(QWidget &viewer, const UserSettings &user)
{
    const std::optional<FormPlacement::Placement> saved = FormPlacement::Read(user, MessageForm::SectionName, CurrentPlacement(viewer));
    if (!saved) {
        SetDefault(viewer);
        return;
    }
    // The geometry must land on a window in its normal state; the saved state goes on last, so
    // leaving the maximised state returns to this place.
    viewer.setWindowState(Qt::WindowNoState);
    viewer.setGeometry(ScreenTwips(viewer).PixelsOf(saved->twips));
    viewer.setWindowState(SavedWindowState::ToQt(saved->windowState));
}

void ViewerWindowPlacement::Save(const QWidget &viewer, UserSettings &user)
{
    FormPlacement::Save(user, MessageForm::SectionName, CurrentPlacement(viewer));
}

void ViewerWindowPlacement::SetDefault(QWidget &viewer)
{
    if (const QScreen *screen = viewer.screen()) {
        const ScreenTwips twips(viewer);
        viewer.setGeometry(twips.PixelsOf(ViewerPlacement::DefaultPlacement(twips.TwipsOf(screen->geometry()).size())));
    }
}

void ViewerWindowPlacement::Tile(QWidget &viewer, QWidget &mainWindow, bool sideBySide)
{
    const QScreen *screen = viewer.screen();
    if (!screen)
        return;
    const ScreenTwips twips(viewer);
    ViewerPlacement::Screen measured;
    measured.twips = twips.TwipsOf(screen->geometry()).size();
    measured.twipsPerPixelY = twips.PerPixelY();
    const QRect workArea = screen->availableGeometry();
    // This is one past the last row, where QRect::bottom() would give the last row itself: a work
    // area from 0 with height 1040 gives 1040, not 1039.
    measured.workAreaBottom = workArea.y() + workArea.height();
    const ViewerPlacement::Tiles tiles = sideBySide ? ViewerPlacement::SideBySide(measured) : ViewerPlacement::Stacked(measured);
    if (viewer.isMaximized())
        viewer.setWindowState(viewer.windowState() & ~Qt::WindowMaximized);
    PlaceFrame(viewer, twips.PixelsOf(tiles.viewer));
    mainWindow.setWindowState(Qt::WindowNoState);
    PlaceFrame(mainWindow, twips.PixelsOf(tiles.main));
}
