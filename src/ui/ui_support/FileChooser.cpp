#include "FileChooser.h"

#include <QFileDialog>

QString ChooseFileToOpen(QWidget *owner, const QString &title, const QString &startFolder, const QStringList &fileTypes)
{
    return QFileDialog::getOpenFileName(owner, title, startFolder, fileTypes.join(QStringLiteral(";;")));
}
