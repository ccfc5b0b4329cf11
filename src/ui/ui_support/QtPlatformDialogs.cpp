/*
 * The file and folder questions set up a QFileDialog on the stack and take their answer from
 * ChosenPath; its optional result is returned as it is for files and turned into a plain string
 * for folders.
 */
#include "QtPlatformDialogs.h"

#include "FileChooser.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

std::optional<QString> QtPlatformDialogs::SaveFileName(QWidget *owner, const QString &title, const QString &proposedPath)
{
    // The filter text is looked up in Qt's own context, so it follows Qt's installed translation
    // and stays English without one.
    return SaveFileNameOfTypes(owner, title, proposedPath, {QCoreApplication::translate("QFileDialog", "All Files (*)")});
}

std::optional<QString> QtPlatformDialogs::SaveFileNameOfTypes(QWidget *owner, const QString &title, const QString &proposedPath,
                                                              const QStringList &fileTypes)
{
    QFileDialog dialog(owner, title, proposedPath);
    dialog.setNameFilters(fileTypes);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile accepts a name that does not exist yet, which saving needs.
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets ".txt".
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    return ChosenPath(dialog);
}

QString QtPlatformDialogs::FolderName(QWidget *owner, const QString &title, const QString &startFolder)
{
    QFileDialog dialog(owner, title, startFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // No chosen path becomes an empty string.
    return ChosenPath(dialog).value_or(QString());
}

bool QtPlatformDialogs::HasPrinter()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool QtPlatformDialogs::ChoosePrinter(QWidget *owner, QPrinter &printer)
{
    QPrintDialog dialog(&printer, owner);
    // On acceptance the dialog has written the user's choices into the caller's printer.
    return dialog.exec() == QDialog::Accepted;
}
