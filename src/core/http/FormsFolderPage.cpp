#include "FormsFolderPage.h"

#include "files/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <sys/stat.h>

namespace
{
const QString IndexPage = QStringLiteral("index.htm");

// The name below the folder: what follows the path's first "/".
QString NameInPath(const QString &path)
{
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String("/"))
        return IndexPage;
    const qsizetype slash = path.indexOf(u'/');
    return slash < 0 ? IndexPage : path.mid(slash + 1);
}

bool IsPlainRelativeName(const QString &name)
{
    if (name.isEmpty() || name.contains(u'\\') ||
        std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 32 || c.unicode() == 127; }))
        return false;
    // "C:x" names a drive on some systems; a name never needs it.
    if (name.size() >= 2 && name[1] == u':')
        return false;
    const QStringList segments = name.split(u'/');
    return std::none_of(segments.cbegin(), segments.cend(), [](const QString &segment) {
        return segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String("..");
    });
}

// The file's real place after every link, when it is a file inside the folder's real place.
bool RealPlaceInsideFolder(const QString &folder, const QString &file)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalFile = QFileInfo(file).canonicalFilePath();
    return !canonicalFolder.isEmpty() && !canonicalFile.isEmpty() &&
           canonicalFile.startsWith(canonicalFolder + u'/') && QFileInfo(canonicalFile).isFile();
}

// Whether the plain relative name is a file inside the folder. Below the folder a name
// without links cannot lead out of it, whatever the folder's own path is: each segment is
// looked at without following it (one call each), and only a link met on the way needs
// the real places compared.
bool InsideFolder(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return false;
    const QDir base(folder);
    const QStringList segments = name.split(u'/');
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QString path = base.filePath(segments.mid(0, i + 1).join(u'/'));
        struct stat status{};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            return false;
        if (S_ISLNK(status.st_mode))
            return RealPlaceInsideFolder(folder, base.filePath(name));
        const bool last = i + 1 == segments.size();
        if (last ? !S_ISREG(status.st_mode) : !S_ISDIR(status.st_mode))
            return false;
    }
    return true;
}
}

namespace FormsFolderPage
{
Page Load(const QString &formsFolder, const QString &path)
{
    Page page;
    const QString asked = NameInPath(path);
    page.name = QString::fromUtf8(QByteArray::fromPercentEncoding(asked.toUtf8()));
    const QString shownName = page.name.toHtmlEscaped();
    const QString full = QDir(formsFolder).filePath(page.name);
    if (!IsPlainRelativeName(page.name) || !InsideFolder(formsFolder, page.name)) {
        page.notFound = QStringLiteral("404: File ") + shownName + QStringLiteral(" not found");
        return page;
    }
    if (!WholeFile::ReadInto(full, page.bytes)) {
        page.notFound = QStringLiteral("404: Error loading file ") + shownName;
        return page;
    }
    page.found = true;
    return page;
}
}
