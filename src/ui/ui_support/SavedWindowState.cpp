/*
 * Translates between Qt's window-state flags, several of which can be set at once, and the single
 * number of a saved placement.
 */
#include "SavedWindowState.h"

#include "system/FormPlacement.h"

int SavedWindowState::From(Qt::WindowStates states)
{
    // Tested first: a window minimised from maximised carries both flags and is saved as 1.
    if (states & Qt::WindowMinimized)
        return FormPlacement::Minimised;
    if (states & Qt::WindowMaximized)
        return FormPlacement::Maximised;
    return FormPlacement::Normal;
}

Qt::WindowState SavedWindowState::ToQt(int state)
{
    switch (state) {
    case FormPlacement::Minimised: return Qt::WindowMinimized;
    case FormPlacement::Maximised: return Qt::WindowMaximized;
    default: return Qt::WindowNoState;
    }
}
