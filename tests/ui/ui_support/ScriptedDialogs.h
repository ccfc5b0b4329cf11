#pragma once

#include "ui_support/IPlatformDialogs.h"

#include <QStringList>
#include <optional>

// Stands in for the platform's dialogs: answers every dialog from its script (Save-as gives
// savePath, cancelled when it holds nothing) and notes what it was asked.
struct ScriptedDialogs final : IPlatformDialogs
{
    std::optional<QString> savePath;
    QString folder;
    bool hasPrinter = true;
    bool printAccepted = true;
    QStringList asked;

    std::optional<QString> SaveFileName(QWidget *, const QString &title, const QString &proposedPath) override
    {
        asked.append(QStringLiteral("save ") + title + u' ' + proposedPath);
        return savePath;
    }
    QString FolderName(QWidget *, const QString &title, const QString &startFolder) override
    {
        asked.append(QStringLiteral("folder ") + title + u' ' + startFolder);
        return folder;
    }
    bool HasPrinter() override { return hasPrinter; }
    bool ChoosePrinter(QWidget *, QPrinter &) override
    {
        asked.append(QStringLiteral("print"));
        return printAccepted;
    }
};
