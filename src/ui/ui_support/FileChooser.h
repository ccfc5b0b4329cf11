#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

// The open-file dialog, owned by a window: the path chosen, or an empty text when cancelled.
// fileTypes: the kinds of file offered ("Text Files (*.txt)"), the first one chosen.
using ChooseFile =
    std::function<QString(QWidget *owner, const QString &title, const QString &startFolder, const QStringList &fileTypes)>;

// The system's open-file dialog, for an existing file.
QString ChooseFileToOpen(QWidget *owner, const QString &title, const QString &startFolder, const QStringList &fileTypes);

// Runs the dialog, set up by its caller: the first path chosen, none when cancelled. Qt's own
// file dialog keeps its side bar as narrow as the last one left it, which cuts the names of its
// places in a language with longer ones ("Ком…" for "Компьютер"): the side bar is kept wide
// enough for each whole; it lists its files in the program's locale (FileListLocale), each
// column as wide as its texts. A dialog of the desktop's own is left as it is.
std::optional<QString> ChosenPath(QFileDialog &dialog);
