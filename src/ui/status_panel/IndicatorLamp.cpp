/*
 * Shows a state as a bar coloured through its style sheet; a value outside 0..100 changes the
 * colour but not the length, and a new lamp starts red and full.
 */
#include "IndicatorLamp.h"

namespace
{
const QString Green = QStringLiteral("QProgressBar::chunk { background-color: rgb(0, 255, 0); }");
const QString Red = QStringLiteral("QProgressBar::chunk { background-color: rgb(255, 0, 0); }");
}

IndicatorLamp::IndicatorLamp(const QString &name, QWidget *parent) : QProgressBar(parent)
{
    setObjectName(name);
    setRange(0, 100);
    setTextVisible(false);
    setFixedSize(60, 12);
    Show(false, 100);
}

void IndicatorLamp::Show(bool good, int value)
{
    m_good = good;
    setStyleSheet(good ? Green : Red);
    setValue(value);
}
