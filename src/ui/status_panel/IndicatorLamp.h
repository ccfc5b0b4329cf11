#pragma once

#include <QProgressBar>

// A lamp of the status panel: a bar, green for a good state and red for a bad one, filled
// 0..100 where it carries a quantity.
class IndicatorLamp final : public QProgressBar
{
    Q_OBJECT

public:
    explicit IndicatorLamp(const QString &name, QWidget *parent = nullptr);

    void Show(bool good, int value);
    bool Good() const { return m_good; }

private:
    bool m_good = false;
};
