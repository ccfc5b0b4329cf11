#pragma once

class Localisation;
class QWidget;

// Puts the caption and tool tip of each of the main window's own controls (not the menus,
// not the labels inside the status frame) from the string tables; a text that is empty in
// the current language leaves the control's text as it was.
void SetMainFormControlCaptions(QWidget &form, const Localisation &texts);
