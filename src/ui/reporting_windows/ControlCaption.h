#pragma once

class QString;
class QWidget;

// Writes a caption where the control shows it: a frame's title, a label's or a button's text.
void SetCaption(QWidget *control, const QString &caption);
