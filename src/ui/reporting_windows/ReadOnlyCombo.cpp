#include "ReadOnlyCombo.h"

#include <QComboBox>
#include <QLineEdit>

QComboBox *ReadOnlyCombo(const QString &objectName, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(objectName);
    // Editable only so that it can show a text that is not one of its items.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->lineEdit()->setReadOnly(true);
    return combo;
}
