#pragma once

#include <QString>

class QLabel;
class QWidget;

// A label under the control name the tests and the design know it by.
QLabel *NamedLabel(const QString &name, const QString &text, QWidget *parent);
