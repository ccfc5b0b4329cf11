#pragma once

#include <QString>

class QDialog;
class QPushButton;

// The window's "OKButton", its default button, and "CancelButton", which closes it as Escape
// does. The caller connects OK.
struct OkCancelButtons
{
    OkCancelButtons(QDialog *window, const QString &okCaption, const QString &cancelCaption);

    QPushButton *ok;
    QPushButton *cancel;
};
