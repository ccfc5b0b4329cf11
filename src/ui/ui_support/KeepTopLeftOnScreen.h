#pragma once

class QWidget;

// Moves a window whose left or top edge lies off the screen back to that edge, so that its
// caption and corner can be reached.
void KeepTopLeftOnScreen(QWidget &window);
