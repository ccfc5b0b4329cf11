/*
 * Raises the window's minimum and present size to its current hints, never lowering either.
 */
#include "GrowToContents.h"

#include <QLayout>
#include <QWidget>

void GrowToContents(QWidget &window)
{
    if (!window.isVisible())
        return;
    // Activating the layout first brings the hints read below up to date.
    if (QLayout *layout = window.layout())
        layout->activate();
    window.setMinimumSize(window.minimumSize().expandedTo(window.minimumSizeHint()));
    window.resize(window.size().expandedTo(window.sizeHint()));
}
