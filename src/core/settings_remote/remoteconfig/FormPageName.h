#pragma once

#include <QString>
#include <QStringList>

// The file name that a packet's SAVEHTML gives, read as a path below the "html" folder of the
// data folder. "\" separates folders whatever platform runs the program. Nothing it names may
// leave that folder: a name or folder holding / : * ? < > | " or a control character is
// refused (so no absolute path, no drive and no other separator gets through), and so is a
// folder "." or "..".
struct FormPageName
{
    enum class Problem
    {
        None,
        EmptyName,
        IllegalName,
        IllegalPath,
        ExtensionNotAllowed
    };

    Problem problem = Problem::None;
    QString folderPart;        // up to the last "\", "\\" made "\" and one leading "\" gone
    QString fileName;          // after the last "\", ".htm" added when it had no extension
    QString extension;         // from the last "." on
    bool extensionAdded = false;
    QStringList folders;       // the folders below "html", outermost first

    static FormPageName Parse(const QString &name);
    // Whether a text holds a character no file or folder name may hold.
    static bool HoldsIllegalCharacter(const QString &text);
};
