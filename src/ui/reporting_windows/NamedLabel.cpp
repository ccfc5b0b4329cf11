/*
 * Creates a label that its parent owns and findChild can locate.
 */
#include "NamedLabel.h"

#include <QLabel>

QLabel *NamedLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}
