#pragma once

class Localisation;
class QWidget;

// Tells the operator, in a box owned by the window, that OK sent nothing because the
// transceiver is not connected; the window stays open so the entry is not lost.
void ShowNotSentBox(QWidget *window, const Localisation &texts);
