/*
 * Splits a page name from a packet into folders, file name and extension and checks each in turn.
 * Parse returns at the first problem it finds, so the fields are complete only when problem is
 * None. It works on the text alone and does not touch the disk.
 */
#include "FormPageName.h"

namespace
{
const QString IllegalCharacters = QStringLiteral("/:*?<>|\"");
// Each extension stands between two dots, so the lookup of ".htm." finds whole extensions only and
// ".ht" is refused. Letter case counts: ".HTM" is refused too.
const QString AllowedExtensions = QStringLiteral(".bmp.css.gif.htm.html.jpeg.jpg.js.xml.");
const QString DefaultExtension = QStringLiteral(".htm");
}

bool FormPageName::HoldsIllegalCharacter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return IllegalCharacters.contains(c) || c.category() == QChar::Other_Control; });
}

FormPageName FormPageName::Parse(const QString &name)
{
    FormPageName page;
    page.fileName = name;
    const qsizetype lastSeparator = name.lastIndexOf(u'\\');
    if (lastSeparator >= 0) {
        // Traced for "\news\\today\page": the folder part becomes "news\today\", the folders are
        // news and today, and the file name is "page".
        page.folderPart = name.left(lastSeparator + 1).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
        if (page.folderPart.startsWith(u'\\'))
            page.folderPart.remove(0, 1);
        page.fileName = name.mid(lastSeparator + 1);
        page.folders = page.folderPart.split(u'\\', Qt::SkipEmptyParts);
    }

    // Also the case of a name that ends in a separator.
    if (page.fileName.isEmpty()) {
        page.problem = Problem::EmptyName;
        return page;
    }
    if (HoldsIllegalCharacter(page.fileName)) {
        page.problem = Problem::IllegalName;
        return page;
    }
    // Compares whole folder names, so a folder "a..b" passes. A file name ".." is stopped by the
    // extension test instead.
    const bool climbs = page.folders.contains(QStringLiteral(".")) || page.folders.contains(QStringLiteral(".."));
    if (HoldsIllegalCharacter(page.folderPart) || climbs) {
        page.problem = Problem::IllegalPath;
        return page;
    }

    // The last dot decides: "a.b.gif" has the extension ".gif", and "page" becomes "page.htm".
    const qsizetype dot = page.fileName.lastIndexOf(u'.');
    if (dot < 0) {
        page.extension = DefaultExtension;
        page.fileName += DefaultExtension;
        page.extensionAdded = true;
    } else {
        page.extension = page.fileName.mid(dot);
    }
    if (!AllowedExtensions.contains(page.extension + u'.'))
        page.problem = Problem::ExtensionNotAllowed;
    return page;
}
