/*
 * Turns the forms folder into menu entries. List goes through the files in name order, reads each
 * candidate whole and gives its bytes to Title for the caption, falling back on the file name. A
 * file that cannot be opened or read is left out without ending the listing.
 */
#include "ElectronicFormsList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ElectronicFormsList
{
namespace
{
const QString Extension = QStringLiteral(".htm");
}

QString Title(const QByteArray &page, CodePage codePage)
{
    const QString text = TextCodec::Decode(page, codePage);
    const qsizetype start = text.indexOf(QLatin1String("<title>"), 0, Qt::CaseInsensitive);
    const qsizetype end = text.indexOf(QLatin1String("</title>"), 0, Qt::CaseInsensitive);
    // The opening tag has 7 characters. With the title "Crew" at the very start of a page, start
    // is 0, first 7 and end 11, so 4 characters are taken. A missing closing tag gives end -1,
    // which the test below catches together with an empty title.
    const qsizetype first = start + 7;
    if (start < 0 || end <= first)
        return {};
    return text.mid(first, end - first);
}

Listing List(const QString &formsFolder, CodePage codePage)
{
    Listing listing;
    const QDir folder(formsFolder);
    // An empty path must be ruled out first, since QDir takes it as the working directory.
    listing.folderExists = !formsFolder.isEmpty() && folder.exists();
    if (!listing.folderExists)
        return listing;
    // By name, so that the menu keeps its order from one build to the next.
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files | QDir::Readable, QDir::Name)) {
        if (!file.fileName().endsWith(Extension, Qt::CaseSensitive) || file.size() <= 0)
            continue;
        QFile page(file.absoluteFilePath());
        if (!page.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = page.readAll();
        if (page.error() != QFileDevice::NoError)
            continue;
        // Tested only once a file has been read, so a 65th usable form sets full, while an
        // unreadable one does not.
        if (listing.forms.size() == MaxForms) {
            listing.full = true;
            break;
        }
        const QString title = Title(bytes, codePage);
        listing.forms.append({title.isEmpty() ? file.fileName().chopped(Extension.size()) : title, file.fileName()});
    }
    return listing;
}

QString TooManyFormsText(const QString &formsFolder)
{
    return QStringLiteral("Not all electronic forms could be shown in the menu. Only 64 forms can be shown. "
                          "Please delete unused forms from '") +
           QDir::toNativeSeparators(formsFolder) + u'\'';
}
}
