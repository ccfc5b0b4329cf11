#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QPrinter;
class QWidget;

// The platform's Save-as, folder and print dialogs, each owned by a window. The program shows
// the real ones; tests answer them from a script.
class IPlatformDialogs
{
public:
    virtual ~IPlatformDialogs() = default;
    // The path chosen, proposedPath preselected; nothing when cancelled. Asks before an
    // existing file is replaced.
    virtual std::optional<QString> SaveFileName(QWidget *owner, const QString &title, const QString &proposedPath) = 0;
    // The same, offering the kinds of file given ("Text Files (*.txt)"), the first one chosen.
    virtual std::optional<QString> SaveFileNameOfTypes(QWidget *owner, const QString &title, const QString &proposedPath,
                                                        const QStringList &fileTypes)
    {
        Q_UNUSED(fileTypes);
        return SaveFileName(owner, title, proposedPath);
    }
    // The folder chosen, the dialog opened on startFolder; empty when cancelled.
    virtual QString FolderName(QWidget *owner, const QString &title, const QString &startFolder) = 0;
    // Whether the system has a printer at all.
    virtual bool HasPrinter() = 0;
    // The print dialog, opened on printer, sets the printer, copies, duplex and orientation
    // chosen on it; false when cancelled.
    virtual bool ChoosePrinter(QWidget *owner, QPrinter &printer) = 0;
};
