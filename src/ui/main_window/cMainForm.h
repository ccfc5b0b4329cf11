#pragma once

#include "desktop/IMainForm.h"

class QMenu;

// The Forms menu as the hot list reads it: each item's caption, its file name (kept as the
// item's data) and whether it is in use (visible).
class cMainForm final : public IMainForm
{
public:
    static constexpr int FormItems = 64;

    explicit cMainForm(const QMenu &forms);

    int GetMnuFomsIndex(const QString &fileName) const override;
    QString GetMnuFomsFileName(int index) const override;
    QString GetMnuFomsName(int index) const override;

private:
    const QMenu &m_forms;
};
