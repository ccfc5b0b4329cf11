#pragma once

#include <QString>

// What the hot list reads of the main window's Forms menu, one item per electronic form,
// index 0 to 63. Without a main window every question has the empty answer.
class IMainForm
{
public:
    virtual ~IMainForm() = default;
    // The index of the item whose file name is fileName, letter case ignored; -1 when none.
    virtual int GetMnuFomsIndex(const QString &fileName) const
    {
        Q_UNUSED(fileName);
        return 0;
    }
    // The file name kept with the item; empty outside 0..63.
    virtual QString GetMnuFomsFileName(int index) const
    {
        Q_UNUSED(index);
        return {};
    }
    // The item's caption while the item is in use; otherwise, and outside 0..63, empty.
    virtual QString GetMnuFomsName(int index) const
    {
        Q_UNUSED(index);
        return {};
    }
};
