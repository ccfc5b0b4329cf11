#pragma once

class QLabel;
class QWidget;

// The busy windows' controls: the label "Label1" over the bar "ProgressBar" (1 to 10),
// laid out in the window. Returns the label.
QLabel *BusyWindowLayout(QWidget &window);
