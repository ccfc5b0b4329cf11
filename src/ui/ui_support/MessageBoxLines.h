#pragma once

class QMessageBox;

// A message box shows every line of its text whole and stays within the screen. It is as wide
// as the longest of its lines that the screen lets it show whole, so the lines a text was
// written in stay whole (Qt would wrap them at half the screen's width or 500 pixels, and
// break a line after a hyphen: "SAR-" and "сообщения," on lines of their own). A line longer
// than that, a paragraph, wraps between its words, in a box at least as wide as Qt makes a
// wrapping one and as wide as it may grow when the text would be taller than the screen. A
// text taller than the screen even then shows its first lines, a paragraph too long to follow
// them whole cut after a word, and the whole text scrolls in the box's details. Called before
// the box is shown.
void KeepMessageBoxLinesWhole(QMessageBox &box);
