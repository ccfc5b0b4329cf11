#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The open-file dialog, owned by a window: the path chosen, or an empty text when cancelled.
// fileTypes: the kinds of file offered ("Text Files (*.txt)"), the first one chosen.
using ChooseFile =
    std::function<QString(QWidget *owner, const QString &title, const QString &startFolder, const QStringList &fileTypes)>;

// The system's open-file dialog, for an existing file.
QString ChooseFileToOpen(QWidget *owner, const QString &title, const QString &startFolder, const QStringList &fileTypes);
