/*
 * Answers lookups on the Forms menu by reading its actions afresh each time, so changes to the
 * menu show at once. Item does the bounds check for the lookups.
 */
#include "cMainForm.h"

#include <QAction>
#include <QMenu>

namespace
{
const QAction *Item(const QMenu &forms, int index)
{
    const QList<QAction *> items = forms.actions();
    return index >= 0 && index < cMainForm::FormItems && index < items.size() ? items.at(index) : nullptr;
}
}

cMainForm::cMainForm(const QMenu &forms) : m_forms(forms) {}

int cMainForm::GetMnuFomsIndex(const QString &fileName) const
{
    // Ends at the first index without an item: with three items, index 3 gives null. Hidden items
    // are searched too, and the first match wins.
    for (int index = 0; Item(m_forms, index); ++index)
        if (GetMnuFomsFileName(index).compare(fileName, Qt::CaseInsensitive) == 0)
            return index;
    return -1;
}

QString cMainForm::GetMnuFomsFileName(int index) const
{
    const QAction *item = Item(m_forms, index);
    return item ? item->data().toString() : QString();
}

QString cMainForm::GetMnuFomsName(int index) const
{
    const QAction *item = Item(m_forms, index);
    // A hidden item gives an empty name, though its file name can still be read.
    return item && item->isVisible() ? item->text() : QString();
}
