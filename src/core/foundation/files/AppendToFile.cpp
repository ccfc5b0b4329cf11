/*
 * Opens, appends and closes in one call, with the text version encoding first and then using the
 * byte version.
 */
#include "AppendToFile.h"

#include <QFile>

bool AppendBytesToFile(const QString &path, const QByteArray &bytes, WhenMissing missing)
{
    QFile file(path);
    QIODevice::OpenMode mode = QIODevice::Append;
    if (missing == WhenMissing::Skip)
        mode |= QIODevice::ExistingOnly;
    if (!file.open(mode))
        return false;
    const bool written = file.write(bytes) == bytes.size();
    // The flush comes first so that it runs even after a short write; buffered bytes may fail only
    // here.
    return file.flush() && written;
}

bool AppendToFile(const QString &path, const QString &text, CodePage page)
{
    return AppendBytesToFile(path, TextCodec::Encode(text, page) + QByteArrayLiteral("\r\n"));
}
