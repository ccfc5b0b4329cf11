/*
 * Lines up two existing buttons; the caller must place the returned, parentless layout.
 */
#include "ButtonRow.h"

#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout *ButtonRow(QPushButton *ok, QPushButton *cancel)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}
