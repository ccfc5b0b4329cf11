#pragma once

class QHBoxLayout;
class QPushButton;

// The OK and Cancel buttons at the right end of a window's last row.
QHBoxLayout *ButtonRow(QPushButton *ok, QPushButton *cancel);
