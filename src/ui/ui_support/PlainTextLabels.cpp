/*
 * A filter on the application object catches the polish event, which Qt sends a widget once before
 * it is first shown, and switches the widget to plain text if it is a label.
 */
#include "PlainTextLabels.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

PlainTextLabels::PlainTextLabels(QObject *parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

PlainTextLabels::~PlainTextLabels()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool PlainTextLabels::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Polish)
        if (auto *label = qobject_cast<QLabel *>(watched))
            label->setTextFormat(Qt::PlainText);
    // The event is passed on, so the label still polishes itself.
    return QObject::eventFilter(watched, event);
}
