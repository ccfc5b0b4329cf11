#pragma once

#include "IPlatformDialogs.h"

// The dialogs of Qt: QFileDialog for files and folders, QPrintDialog for the printer.
class QtPlatformDialogs final : public IPlatformDialogs
{
public:
    std::optional<QString> SaveFileName(QWidget *owner, const QString &title, const QString &proposedPath) override;
    std::optional<QString> SaveFileNameOfTypes(QWidget *owner, const QString &title, const QString &proposedPath,
                                               const QStringList &fileTypes) override;
    QString FolderName(QWidget *owner, const QString &title, const QString &startFolder) override;
    bool HasPrinter() override;
    bool ChoosePrinter(QWidget *owner, QPrinter &printer) override;
};
