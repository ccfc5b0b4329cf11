/*
 * Creates the label and bar as children of the window, which deletes them, so the returned label
 * is valid only while the window lives.
 */
#include "BusyWindowLayout.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

QLabel *BusyWindowLayout(QWidget &window)
{
    auto *label = new QLabel(&window);
    label->setObjectName(QStringLiteral("Label1"));
    auto *bar = new QProgressBar(&window);
    bar->setObjectName(QStringLiteral("ProgressBar"));
    bar->setRange(1, 10);
    bar->setTextVisible(false);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(label);
    layout->addWidget(bar);
    return label;
}
