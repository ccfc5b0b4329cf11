#pragma once

class QMessageBox;

// A message box wraps its text at half the screen's width or 500 pixels, whichever is less,
// and breaks a line after a hyphen too ("SAR-" and "сообщения," on lines of their own). The
// box is made as wide as the longest of its lines that the screen lets it show whole, so the
// lines a text was written in stay whole; a longer paragraph wraps between its words. Called
// before the box is shown.
void KeepMessageBoxLinesWhole(QMessageBox &box);
