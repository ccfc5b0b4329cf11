#pragma once

#include "IOutBox.h"

// The sent items until their store is part of the program: no line exists, so nothing is
// ever changed and a distress alert is not kept.
class StandInOutBox final : public IOutBox
{
public:
    int UpdateOutBox(const QString &, const QString &, const QString &, const QString &, const QString &, bool) override { return 0; }
    int UpdateOutBoxFile(const QString &, const QString &, const QString &, bool) override { return 0; }
    QString GetIndexValue(int, const QString &, int) override { return {}; }
    void AddDistressAlert(quint8) override {}
};
