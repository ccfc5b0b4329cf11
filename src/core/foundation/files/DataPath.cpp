#include "DataPath.h"

#include "FileLookup.h"
#include "WholeFile.h"

#include "text/TextCodec.h"

#include <QDir>
#include <QFileInfo>

namespace DataPath
{
namespace
{
QString DefaultFolder(const QString &programFolder, const QString &userDataFolder)
{
    if (QFileInfo(programFolder).isWritable())
        return programFolder;
    QDir().mkpath(userDataFolder);
    return userDataFolder;
}
}

QString InitDataPath(const QString &programFolder, const QString &userDataFolder)
{
    const QString pointer = FileLookup::ResolveIgnoringCase(programFolder, PointerFileName);
    if (!QFileInfo(pointer).isFile())
        return DefaultFolder(programFolder, userDataFolder);
    const WholeFile::ReadResult read = WholeFile::Load(pointer);
    const QString path = TextCodec::Decode(read.contents);
    // A line break makes the path unusable, as it would be on a file system that forbids
    // it; a relative path would depend on where the program was started from.
    if (read.error || path.isEmpty() || path.contains(u'\r') || path.contains(u'\n') || QDir::isRelativePath(path))
        return DefaultFolder(programFolder, userDataFolder);
    if (!QFileInfo(path).isDir())
        QDir().mkpath(path);
    return QFileInfo(path).isDir() ? path : DefaultFolder(programFolder, userDataFolder);
}
}
