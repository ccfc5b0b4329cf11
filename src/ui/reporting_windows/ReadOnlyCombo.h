#pragma once

#include <QString>

class QComboBox;
class QWidget;

// A combo box whose text is either a picked item or what the program put there: the crew
// cannot type into it.
QComboBox *ReadOnlyCombo(const QString &objectName, QWidget *parent);
