/*
 * Makes both buttons children of the window, which deletes them, so the struct itself may be a
 * short-lived local.
 */
#include "OkCancelButtons.h"

#include <QDialog>
#include <QPushButton>

OkCancelButtons::OkCancelButtons(QDialog *window, const QString &okCaption, const QString &cancelCaption)
    : ok(new QPushButton(okCaption, window)), cancel(new QPushButton(cancelCaption, window))
{
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    QObject::connect(cancel, &QPushButton::clicked, window, &QDialog::reject);
}
