#pragma once

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

// The small windows that ask for one line: the prompt over the box, OK (the default
// button) and Cancel below; Cancel closes the window.
void LayOutPrompt(QDialog &window, QLabel &prompt, QLineEdit &box, QPushButton &ok, QPushButton &cancel);
