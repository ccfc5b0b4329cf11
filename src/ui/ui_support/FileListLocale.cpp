/*
 * Stands between the file model and the dialog's views, rewriting the display text of the size,
 * kind and date columns in the default QLocale and passing other requests on.
 */
#include "FileListLocale.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>
#include <QMimeDatabase>

namespace
{
// The columns of Qt's file list.
constexpr int SizeColumn = 1;
constexpr int KindColumn = 2;
constexpr int DateColumn = 3;
}

QVariant FileListLocale::data(const QModelIndex &index, int role) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    // Other roles, such as icons, and a source that is not a file system model pass through
    // unchanged.
    if (role != Qt::DisplayRole || !files || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    // The file model understands only its own indexes, so the proxy's index is mapped before it is
    // asked about the file.
    const QModelIndex file = mapToSource(index);
    const QLocale locale;
    switch (index.column()) {
    case SizeColumn:
        if (!files->isDir(file))
            return locale.formattedDataSize(files->size(file));
        break;
    case KindColumn:
        if (files->isDir(file))
            return QMimeDatabase().mimeTypeForName(QStringLiteral("inode/directory")).comment();
        break;
    case DateColumn: return locale.toString(files->lastModified(file), QLocale::ShortFormat);
    default: break;
    }
    return QIdentityProxyModel::data(index, role);
}

void FileListLocale::ShowIn(QFileDialog &dialog)
{
    // A proxy already installed is kept; a new one has the dialog as its parent, which deletes it.
    if (!dialog.proxyModel())
        dialog.setProxyModel(new FileListLocale(&dialog));
}
