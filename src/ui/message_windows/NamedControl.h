#pragma once

#include <QString>
#include <QWidget>

// A control made on its window under its control name, by which tests and the window's own
// code find it.
template <class Control>
Control *Named(QWidget *parent, const QString &name)
{
    auto *control = new Control(parent);
    control->setObjectName(name);
    return control;
}
