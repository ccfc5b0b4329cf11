/*
 * Opens the box without blocking: open() returns at once, the box is modal to its window, and it
 * deletes itself when closed.
 */
#include "NotSentBox.h"

#include "l10n/Localisation.h"
#include "settings/AppName.h"

#include <QMessageBox>

namespace
{
enum TextId
{
    NotSentWithoutLink = 3190
};
}

void ShowNotSentBox(QWidget *window, const Localisation &texts)
{
    auto *box = new QMessageBox(QMessageBox::Information, AppName, texts.LoadResString(NotSentWithoutLink),
                                QMessageBox::Ok, window);
    box->setObjectName(QStringLiteral("NotSentBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
