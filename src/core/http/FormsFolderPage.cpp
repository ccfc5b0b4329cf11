#include "FormsFolderPage.h"

#include "files/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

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

// The file's real place after every link, when it lies inside the folder's real place.
bool InsideFolder(const QString &folder, const QString &file)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalFile = QFileInfo(file).canonicalFilePath();
    return !canonicalFolder.isEmpty() && !canonicalFile.isEmpty() &&
           canonicalFile.startsWith(canonicalFolder + u'/') && QFileInfo(canonicalFile).isFile();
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
    if (!IsPlainRelativeName(page.name) || !InsideFolder(formsFolder, full)) {
        page.notFound = QStringLiteral("404: File ") + shownName + QStringLiteral(" not found");
        return page;
    }
    WholeFile::ReadResult read = WholeFile::Load(full);
    if (read.error) {
        page.notFound = QStringLiteral("404: Error loading file ") + shownName;
        return page;
    }
    page.found = true;
    page.bytes = std::move(read.contents);
    return page;
}
}
