/*
 * Tries group box, label and button in turn; check boxes count as buttons, and null or another
 * kind of widget is left alone.
 */
#include "ControlCaption.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

void SetCaption(QWidget *control, const QString &caption)
{
    if (auto *frame = qobject_cast<QGroupBox *>(control))
        frame->setTitle(caption);
    else if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(caption);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(caption);
}
